// Dresses a Node thread as a web worker that the layer's worker started (the `Worker` of layer-thread.js), and runs
// the built script in it, unchanged, on the same clock.
import { parentPort, workerData } from "node:worker_threads";
import { dressClock } from "./thread-clock.js";

const { script, clock } = workerData;
dressClock(clock);

globalThis.self = {
  location: new URL(script),
  postMessage: (message, options) => parentPort.postMessage(message, options?.transfer),
  addEventListener: (_type, listener) => parentPort.on("message", (data) => listener({ data })),
};
await import(script);
