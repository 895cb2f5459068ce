// The calculation worker: gives the calculation layer its host and answers the window's requests.
// In the desktop program ("worker.js?desktop=1") records and exchange reads go to the shell through the window;
// in a browser they go to its database and its own network access.
import { buffersOf } from "./answer.js";
import { bridgeFetch, makeRpc } from "./bridge.js";
import { idbCommands } from "./idb-store.js";
import { loadLayer } from "./layer.js";
import { helpersFor, isScanPart, ScanHelpers } from "./scan-helpers.js";

const desktop = new URL(self.location.href).searchParams.has("desktop");
/** @type {(message: unknown, transfer?: Transferable[]) => void} */
const post = (message, transfer = []) => self.postMessage(message, { transfer });
const bridge = makeRpc(post);

/** @param {import("./bridge.js").Rpc} rpc @returns {import("./layer.js").Host["store"]} */
const storeOver = (rpc) => async (cmd, key, text) => {
  const answer = await rpc(cmd, cmd === "store_append" ? { key, line: text } : { key, text });
  return cmd === "store_snapshot" ? JSON.stringify(answer) : answer;
};

/** @type {import("./layer.js").Host["webFetch"]} */
async function webFetch(url, { timeoutMs, ...request }) {
  const response = await fetch(url, { ...request, signal: AbortSignal.timeout(timeoutMs) });
  return { status: response.status, body: await response.text() };
}

/** @type {import("./layer.js").Host["netFetch"]} */
const browserFetch = (url, timeoutMs) =>
  webFetch(url, { timeoutMs }).catch((error) => {
    throw new Error(`Нет связи с биржей: ${error.message}`);
  });

/** @type {import("./layer.js").Host} */
const host = {
  desktop,
  store: storeOver(desktop ? bridge.rpc : idbCommands()),
  netFetch: desktop ? bridgeFetch(bridge.rpc) : browserFetch,
  webFetch,
  deviceToken: async () => (desktop ? bridge.rpc("device_token") : null),
  emit: (event, state) => post({ event, state }),
};

const loaded = loadLayer();
const ready = loaded.then(async (layer) => {
  await layer.start(host);
  return layer;
});
// A scan's groups are worked out on other cores, where there are any, by helpers that start with a scan.
const helpers = loaded.then((layer) => {
  const count = typeof Worker === "function" ? helpersFor(navigator.hardwareConcurrency ?? 1) : 0;
  return count > 0 ? new ScanHelpers({ compiled: layer.compiled, desktop, outside: host, count }) : null;
});
ready.catch((error) => console.error("Облако:", error));

/** The data folder has no quota; a browser reports what it likes. */
async function storageUse() {
  const estimate = desktop ? null : await navigator.storage?.estimate?.();
  return { usage: estimate?.usage ?? null, quota: estimate?.quota ?? null };
}

/** A request is read as texts: a method or an address of any other type fits no route. */
const textOf = (/** @type {unknown} */ value) => (typeof value === "string" ? value : "");

/**
 * The worker's own answers are data; the layer's come packed, to be read in the window.
 * @param {{method: unknown, url: unknown, body: unknown, whole?: unknown}} request
 * @param {(progress: unknown) => void} onProgress
 */
async function answer({ method, url, body, whole }, onProgress) {
  // The page's own instance needs only the compiled module, not the store.
  if (method === "GET" && url === "device/code") return { data: (await loaded).compiled };
  const layer = await ready;
  if (method === "GET" && url === "device/storage") return { data: await storageUse() };
  if (method === "GET" && url === "device/started") return { data: true };
  if (isScanPart(textOf(url))) throw Object.assign(new Error("Не найдено"), { code: "unknownRoute" });
  const options = { whole: whole === true };
  const scans = method === "POST" && textOf(url).replace(/^\//, "") === "api/scan" && (await helpers);
  if (scans) return { packed: await scans.scan(layer, body, options) };
  return { packed: await layer.packedCall(textOf(method), textOf(url), body, onProgress, options) };
}

self.addEventListener("message", async ({ data: message }) => {
  if (bridge.reply(message)) return;
  try {
    const { id } = message;
    const answered = await answer(message, (progress) => post({ id, progress }));
    // A packed answer moves to the window instead of being copied.
    post({ id, ...answered }, answered.packed ? buffersOf(answered.packed) : []);
  } catch (error) {
    post({ id: message?.id, error: String(error?.message || error), ...(error?.code && { code: error.code }) });
  }
});
