// A helper of the calculation worker: an instance of the layer of its own, which works out the groups of a scan that
// the worker hands it (scan-helpers.js). It keeps no records: the candles it reads and downloads, it asks the worker
// for, and the worker records the scan.
import { makeRpc } from "./bridge.js";
import { loadLayer } from "./layer.js";

const worker = makeRpc((message) => self.postMessage(message));

/** @type {Promise<Awaited<ReturnType<typeof loadLayer>>> | undefined} */
let started;

/** @param {{compiled: WebAssembly.Module, desktop: boolean}} start */
async function start({ compiled, desktop }) {
  const layer = await loadLayer(compiled);
  await layer.start({
    desktop,
    store: (cmd, key, text) => worker.rpc("store", { cmd, key, text }),
    netFetch: (url, timeoutMs) => worker.rpc("netFetch", { url, timeoutMs }),
    webFetch: (url) => Promise.reject(new Error(`Помощнику скана это не дано: ${url}`)),
    deviceToken: async () => null,
    emit: () => {},
  });
  return layer;
}

self.addEventListener("message", async ({ data: message }) => {
  if (worker.reply(message)) return;
  if (message.start) {
    started = start(message.start);
    return;
  }
  const { job, url, text } = message;
  try {
    // The worker starts a helper before it hands it anything.
    const layer = await /** @type {NonNullable<typeof started>} */ (started);
    const packed = await layer.packedCallText("POST", url, text, { whole: true });
    self.postMessage({ job, text: packed.text }, { transfer: [packed.text] });
  } catch (error) {
    self.postMessage({ job, error: String(error?.message || error), ...(error?.code && { code: error.code }) });
  }
});
