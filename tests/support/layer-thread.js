// Dresses a Node thread as a web worker and runs the built worker.js in it, unchanged. See layer.js.
import { Worker as NodeWorker, parentPort, workerData } from "node:worker_threads";
import { dressClock } from "./thread-clock.js";

const { site, clock, cores } = workerData;
const workerUrl = new URL("worker.js?desktop=1", site);
const { makeRpc } = await import(new URL("bridge.js", site));

// Numbered apart from the worker's own bridge requests.
const web = makeRpc((message) => parentPort.postMessage({ ...message, bridge: -message.bridge }));
globalThis.fetch = async (url, { signal: _, ...request }) => {
  const { status, body } = await web.rpc("web_fetch", { url, request });
  return { status, text: async () => body };
};
await import("./file-fetch.js");

dressClock(clock);

/** A worker that the worker starts: a thread of its own, dressed by helper-thread.js. */
globalThis.Worker = class {
  #thread;
  #listeners = { message: [], error: [] };

  constructor(url) {
    const options = { workerData: { script: String(url), clock } };
    this.#thread = new NodeWorker(new URL("./helper-thread.js", import.meta.url), options);
    this.#thread.on("message", (data) => this.#tell("message", { data }));
    this.#thread.on("error", ({ message }) => this.#tell("error", { message }));
  }

  #tell(type, event) {
    for (const listener of this.#listeners[type]) listener(event);
  }

  postMessage(message, transfer) {
    this.#thread.postMessage(message, transfer);
  }

  addEventListener(type, listener) {
    this.#listeners[type]?.push(listener);
  }

  terminate() {
    this.#thread.terminate();
  }
};
globalThis.navigator = { hardwareConcurrency: cores };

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
