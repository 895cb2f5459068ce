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

/** The module's exports: its memory, and the allocator that `heapInUse` sounds. */
let layer;
const { instantiate } = WebAssembly;
WebAssembly.instantiate = async (...args) => {
  const result = await instantiate(...args);
  // Node instantiates modules of its own too; the layer is the one that can start.
  const { exports } = result.instance ?? result;
  if (exports.mv_start) layer = exports;
  return result;
};

/**
 * The bytes of the module's memory that its heap holds, to 64 KiB: the memory less what the heap can still hand out
 * in blocks of that size before it has to grow. Sounding it grows the memory by one step.
 */
function heapInUse() {
  const size = layer.memory.buffer.byteLength;
  const blocks = [];
  while (layer.memory.buffer.byteLength === size && blocks.at(-1) !== 0) blocks.push(layer.malloc(65_536));
  for (const block of blocks) layer.free(block);
  return size - (blocks.length - 1) * 65_536;
}

const INSPECT = { memory: () => layer?.memory.buffer.byteLength, heap: heapInUse };

globalThis.self = {
  location: workerUrl,
  postMessage: (message, options) => parentPort.postMessage(message, options?.transfer),
  addEventListener: (_type, listener) =>
    parentPort.on("message", (data) => {
      if (data.inspect) parentPort.postMessage({ id: data.id, data: INSPECT[data.inspect]() });
      else if (data.bridge < 0) web.reply({ ...data, bridge: -data.bridge });
      else listener({ data });
    }),
};
await import(workerUrl);
