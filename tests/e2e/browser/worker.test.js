import assert from "node:assert/strict";
import { test } from "node:test";
import { startBrowser } from "../../support/browser.js";

/** Starts a worker of its own in the page, after running `prelude` in it, and asks it one request. */
const askWorker = (page, url, prelude = "") =>
  page.evaluate(
    async ([url, prelude]) => {
      const source = `${prelude}; await import("${location.origin}/worker.js"); postMessage("listening");`;
      const worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })), {
        type: "module",
      });
      // A layer's answer comes packed, and is read here as the page reads it.
      const { unpack } = await import(`${location.origin}/answer.js`);
      const read = ({ packed, ...message }) => (packed ? { ...message, data: unpack(packed) } : message);
      return new Promise((resolve) => {
        worker.onmessage = ({ data }) =>
          data.id ? resolve(read(data)) : worker.postMessage({ id: 1, method: "GET", url });
      });
    },
    [url, prelude],
  );

const ABORT_WRITES = `const { put } = IDBObjectStore.prototype;
  IDBObjectStore.prototype.put = function (...args) { put.apply(this, args).onsuccess = () => this.transaction.abort(); }`;

test("the browser's worker keeps records in its database and reports a write that was lost", async (t) => {
  const browser = await startBrowser();
  t.after(() => browser.close());
  const page = await browser.open({ path: "/version.json" });

  assert.equal((await askWorker(page, "api/pairs", ABORT_WRITES)).error, "Браузер не сохранил запись");

  const { data: pairs } = await askWorker(page, "api/pairs");
  assert.deepEqual(pairs.bybit, ["ETHBTC", "SOLBTC", "XRPBTC"]);
  assert.match(pairs.binance.error, /^Binance не отдаёт данные браузеру/);

  browser.standIn.requests.length = 0;
  assert.deepEqual((await askWorker(page, "api/pairs")).data, pairs);
  assert.deepEqual(browser.standIn.requests, []);
});
