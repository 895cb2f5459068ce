// Dresses a Node thread as a web worker and runs the built worker.js in it, unchanged. See layer.js.
import { parentPort, workerData } from "node:worker_threads";

const { site, clock } = workerData;
const workerUrl = new URL("worker.js?desktop=1", site);
const { makeRpc } = await import(new URL("bridge.js", site));

// Numbered apart from the worker's own bridge requests.
const web = makeRpc((message) => parentPort.postMessage({ ...message, bridge: -message.bridge }));
globalThis.fetch = async (url, { signal: _, ...request }) => {
  const { status, body } = await web.rpc("web_fetch", { url, request });
  return { status, text: async () => body };
};
await import("./file-fetch.js");

const realNow = Date.now;
Date.now = () => clock[0] * 1000 || realNow();

// Pauses between pages and before retries pass at once; the long timers of cloud sync keep their length.
const realSetTimeout = setTimeout;
globalThis.setTimeout = (action, ms) => realSetTimeout(action, ms <= 10_000 ? 0 : ms);

let memory;
const { instantiate } = WebAssembly;
WebAssembly.instantiate = async (...args) => {
  const result = await instantiate(...args);
  // Node instantiates modules of its own too.
  const { exports } = result.instance ?? result;
  if (exports.mv_start) memory = exports.memory;
  return result;
};

globalThis.self = {
  location: workerUrl,
  postMessage: (message) => parentPort.postMessage(message),
  addEventListener: (_type, listener) =>
    parentPort.on("message", (data) => {
      if (data.inspect) parentPort.postMessage({ id: data.id, data: memory?.buffer.byteLength });
      else if (data.bridge < 0) web.reply({ ...data, bridge: -data.bridge });
      else listener({ data });
    }),
};
await import(workerUrl);
