// The built worker with the shipped WebAssembly, running in a Node thread in its desktop mode. This file plays the
// window and the shell: the data folder is a map, and the network is the stand-in.
import { availableParallelism } from "node:os";
import { Worker } from "node:worker_threads";
import { startStandIn } from "./standin.js";

export const SITE_URL = new URL("../../build/site/", import.meta.url);
const { unpack } = await import(new URL("answer.js", SITE_URL).href);

const isSmallRecord = (key) => /^([^/]+|cache\/(funding|pairs)_.*)\.json$/.test(key);
/** As the shell's snapshot: the whole journal is read on demand. */
const isSnapshot = (key) => isSmallRecord(key) && key !== "journal.json";

/** The journal as its record and its log hold it, oldest first. */
export const journalOf = (files) => [
  ...JSON.parse(files.get("journal.json") ?? "[]"),
  ...(files.get("journal-log.jsonl") ?? "")
    .split("\n")
    .filter(Boolean)
    .map((line) => JSON.parse(line)),
];

function shellCommands(files, standIn, token) {
  const write = ({ key, text }) => void files.set(key, text);
  return {
    store_snapshot: () => Object.fromEntries([...files].filter(([key]) => isSnapshot(key))),
    store_set: write,
    store_save: write,
    store_load: ({ key }) => files.get(key) ?? null,
    store_append: ({ key, line }) => write({ key, text: `${files.get(key) ?? ""}${line}\n` }),
    store_clear_candles() {
      for (const key of files.keys()) if (key.startsWith("cache/") && !isSmallRecord(key)) files.delete(key);
    },
    net_get: ({ url }) => standIn.fetch(url).catch((error) => Promise.reject(`Нет связи с биржей: ${error.message}`)),
    device_token: () => token,
    // Not the shell's: the thread's `fetch` comes this way too.
    web_fetch: ({ url, request }) => standIn.fetch(url, request),
  };
}

/** The worker's failure as the page's `api` gives it: its message, and its code when it has one. */
const failureOf = ({ error, code }) => Object.assign(new Error(error), code ? { code } : {});

/**
 * @param {object} [options]
 * @param {Map<string, string>} [options.files] the data folder; pass an earlier layer's to "restart" it
 * @param {number} [options.now] stops the clock of layer and exchanges at this unix time; `setNow` moves it
 * @param {boolean} [options.real] real history instead of synthetic series
 * @param {Awaited<ReturnType<typeof startStandIn>>} [options.standIn] one to share, which the caller closes
 * @param {string | null} [options.token] the device token
 * @param {number} [options.cores] the logical cores that the worker is told of, which its helpers of a scan follow
 */
export async function startLayer({ files = new Map(), now, real, standIn: shared, token = null, cores } = {}) {
  const clock = new Float64Array(new SharedArrayBuffer(8)).fill(now ?? 0);
  const standIn = shared ?? (await startStandIn({ real, now: () => clock[0] || Date.now() / 1000 }));
  const commands = shellCommands(files, standIn, token);
  const worker = new Worker(new URL("./layer-thread.js", import.meta.url), {
    workerData: { site: SITE_URL.href, clock, cores: cores ?? availableParallelism() },
  });
  const waiting = new Map();
  const events = [];
  let lastId = 0;

  async function serve({ bridge, cmd, args }) {
    try {
      worker.postMessage({ bridge, data: (await commands[cmd](args)) ?? null });
    } catch (error) {
      worker.postMessage({ bridge, error: error?.message ?? error });
    }
  }

  worker.on("message", (message) => {
    if (message.bridge != null) return serve(message);
    if (message.event) return events.push(message);
    const { resolve, reject, onProgress } = waiting.get(message.id);
    if (message.progress) return onProgress?.(message.progress);
    waiting.delete(message.id);
    if ("error" in message) return reject(failureOf(message));
    return resolve(message.packed ? unpack(message.packed) : message.data);
  });
  worker.on("error", (error) => {
    for (const { reject } of waiting.values()) reject(error);
  });

  const request = (message, onProgress) =>
    new Promise((resolve, reject) => {
      waiting.set(++lastId, { resolve, reject, onProgress });
      worker.postMessage({ id: lastId, ...message });
    });

  return {
    /**
     * The page's request function: GET without a body, POST with one. The chart's columns arrive as the page has
     * them, as `Float64Array`s, unless the answer is asked for `whole`, with every array in its JSON text.
     */
    api: (url, body, { onProgress, whole } = {}) =>
      request({ method: body ? "POST" : "GET", url, body, ...(whole && { whole }) }, onProgress),
    /** The size of the module's memory in bytes. */
    memory: () => request({ inspect: "memory" }),
    /** The bytes that the module's heap holds, to 64 KiB. Each call grows the memory by a step. */
    heapInUse: () => request({ inspect: "heap" }),
    record: (key) => (files.has(key) ? JSON.parse(files.get(key)) : undefined),
    /** The journal as the program reads it: its record and the log not yet folded into it. */
    journal: () => journalOf(files),
    setNow: (unixSec) => clock.fill(unixSec),
    files,
    events,
    standIn,
    /** The shell's commands; replace one to make it fail. */
    commands,
    async close() {
      await worker.terminate();
      if (!shared) standIn.close();
    },
  };
}
