// The page's one road to the calculation layer: a worker of this window or, for a page that a local calculation
// server hands out, that server.

import { unpack } from "../answer.js";
import { isDesktop, serveWorker } from "../desktop.js";

/**
 * whole: an answer with every array in its JSON text, for a caller that passes it on as text. Otherwise the long
 * numeric columns (a chart's candles) arrive as `Float64Array`s, which `JSON.stringify` writes as objects.
 * @typedef {{onProgress?: (progress: {done: number, total: number}) => void, whole?: boolean}} CallOptions
 */
/** @typedef {import("../answers.js").Answers} Answers */
/**
 * What a route answers.
 * @template {string} U
 * @typedef {U extends keyof Answers ? Answers[U] : unknown} AnswerOf
 */

/**
 * How long a page without the desktop program waits for its worker before it settles for the course. The desktop
 * program always has its worker, which may take longer than that to read a large data folder: it waits for it.
 */
export const START_TIMEOUT_MS = 8000;

/** @type {Worker | null} */
let worker = null;
let localServer = false;
let workerSeq = 0;
/** @type {Map<number, CallOptions & {ok: (data: unknown) => void, fail: (error: Error) => void}>} */
const workerWaiting = new Map();

/** What the layer's `code` beside a failure's message says: the request names a route that it does not know. */
export const UNKNOWN_ROUTE = "unknownRoute";

/**
 * A failure as the layer sends it: its message for the user, and the code that a view may act on.
 * @param {string} message
 * @param {string} [code]
 */
const failureOf = (message, code) => Object.assign(new Error(message), code ? { code } : {});

/**
 * A local server that predates the codes says only in words that it does not know a route.
 * @param {{error: string, code?: string}} answer
 */
const serverCode = ({ error, code }) => code ?? (error === "Не найдено" ? UNKNOWN_ROUTE : undefined);

/**
 * Asks a route of the calculation layer; a body makes it a POST. A failure's message is meant for the user; a
 * failure that a view acts on carries a `code` too.
 * @template {string} U
 * @param {U} url the route without a leading slash, such as "api/test"
 * @param {unknown} [body]
 * @param {CallOptions} [opts]
 * @returns {Promise<AnswerOf<U>>}
 */
export function api(url, body, opts) {
  if (localServer) return askServer(url, body);
  return new Promise((/** @type {(data: any) => void} */ ok, fail) => {
    if (!worker) throw new Error("Рабочий режим здесь пока недоступен");
    const id = ++workerSeq;
    worker.postMessage({ id, method: body == null ? "GET" : "POST", url, body, ...(opts?.whole && { whole: true }) });
    workerWaiting.set(id, { ok, fail, onProgress: opts?.onProgress });
  });
}

/** @param {string} url @param {unknown} [body] */
async function askServer(url, body) {
  const response = await fetch(url, body == null ? {} : { method: "POST", body: JSON.stringify(body) });
  const answer = await response.json();
  if (answer?.error) throw failureOf(answer.error, serverCode(answer));
  return answer;
}

/** The meta payload of a local server, or null when the page came from a plain static one. */
async function findLocalServer() {
  const meta = isDesktop ? null : await askServer("api/meta").catch(() => null);
  localServer = Array.isArray(meta?.strategies);
  return localServer ? meta : null;
}

/** Whether the calculation layer runs in a worker of this window. */
export const hasWorker = () => worker !== null;

/** A browser tab that calculates by itself (the web edition): an exchange that serves no browser is out of its reach. */
export const calculatesInTab = () => hasWorker() && !isDesktop;

/** @param {MessageEvent} event what the worker posts: an answer, a failure, progress or news of the cloud copy */
function onMessage({ data: message }) {
  if (message.event === "cloud") window.dispatchEvent(new CustomEvent("quarvel-cloud", { detail: message.state }));
  const call = workerWaiting.get(message.id);
  if (!call) return;
  if (message.progress) return call.onProgress?.(message.progress);
  workerWaiting.delete(message.id);
  if ("error" in message) call.fail(failureOf(message.error, message.code));
  else call.ok(message.packed ? unpack(message.packed) : message.data);
}

/** @param {string} [reason] */
function failWaiting(reason) {
  for (const call of workerWaiting.values()) call.fail(new Error(`Рабочий поток остановился: ${reason || "ошибка"}`));
  workerWaiting.clear();
}

function startWorker() {
  worker = new Worker(isDesktop ? "worker.js?desktop=1" : "worker.js", { type: "module" });
  if (isDesktop) serveWorker(worker);
  worker.addEventListener("message", onMessage);
  worker.addEventListener("error", (event) => failWaiting(event.message));
}

/**
 * The layer's answer to "GET api/meta", which the build has stored beside the page: its catalogues take the layer
 * longer to write out than all the rest of its start. The layer is asked when the file cannot be read.
 */
const storedMeta = () =>
  fetch("meta.json")
    .then((response) => response.json())
    .catch(() => api("api/meta"));

/**
 * Starts the worker and gives the meta payload; gives null, and leaves no worker, when it stops or, outside the
 * desktop program, when it does not start in time.
 */
async function connectWorker() {
  const timer = isDesktop ? undefined : setTimeout(() => failWaiting("нет ответа"), START_TIMEOUT_MS);
  try {
    startWorker();
    const [meta] = await Promise.all([storedMeta(), api("device/started")]);
    return { ...meta, codeChanged: false };
  } catch (failure) {
    console.warn("calculation layer:", failure.message);
    worker?.terminate();
    worker = null;
    return null;
  } finally {
    clearTimeout(timer);
  }
}

/** @type {Promise<any> | undefined} */
let connecting;

/**
 * Finds the calculation layer and gives its meta payload, or null when there is none to be had. The page asks as
 * it begins to load (connect.js) and again once its interface is there; both get the one connection.
 */
export const connect = () => (connecting ??= findLocalServer().then((meta) => meta ?? connectWorker()));

/**
 * For requests that supersede one another. Each call of the result begins a request and gives a test of whether
 * that request is still the newest.
 */
export function newestOnly() {
  let newest = 0;
  return () => {
    const mine = ++newest;
    return () => mine === newest;
  };
}
