import assert from "node:assert/strict";
import { test } from "node:test";
import { helpersFor, isScanPart, ScanHelpers } from "../../web/scan-helpers.js";

const bytes = (text) => new TextEncoder().encode(text).buffer;

/** Helpers that work a group out as `part<index>`, asking their questions first; the one named `lost` stops. */
function fakeWorkers({ questions, lost }) {
  const started = [];
  globalThis.Worker = class {
    #listeners = {};
    #waiting = new Map();
    constructor() {
      this.number = started.push(this) - 1;
    }
    addEventListener(type, listener) {
      this.#listeners[type] = listener;
    }
    postMessage(message) {
      if (message.bridge != null) return this.#waiting.get(message.bridge)(message);
      if (!message.job) return;
      queueMicrotask(() => this.#work(message));
    }
    async #work({ job, text }) {
      const { group } = JSON.parse(text);
      if (group === lost) return this.#listeners.error({ message: "out of memory" });
      for (const [index, [cmd, args]] of questions.entries()) {
        const bridge = job * 100 + index;
        const answer = new Promise((resolve) => this.#waiting.set(bridge, resolve));
        this.#listeners.message({ data: { bridge, cmd, args } });
        questions[index].push(await answer);
      }
      this.#listeners.message({ data: { job, text: bytes(`"part${group}"`) } });
    }
    terminate() {}
  };
  return started;
}

test("a scan's groups go to its helpers and come back in their order, and a stopped helper leaves its group", async () => {
  const outside = {
    store: async (cmd, key) => `${cmd} ${key}`,
    netFetch: async (url) => ({ status: 200, body: url }),
  };
  const questions = [
    ["store", { cmd: "store_snapshot", key: "", text: "" }],
    ["store", { cmd: "store_load", key: "cache/bybit_SOLUSDT_1D.json", text: "" }],
    ["store", { cmd: "store_load", key: "journal.json", text: "" }],
    ["store", { cmd: "store_set", key: "cache/bybit_SOLUSDT_1D.json", text: "{}" }],
    ["netFetch", { url: "https://api.bybit.com/v5/market/kline", timeoutMs: 1000 }],
  ];
  const started = fakeWorkers({ questions, lost: 3 });
  const asked = [];
  const layer = {
    async packedCallText(_method, url, text) {
      asked.push(url);
      if (url === "device/scan/start") return { text: bytes('{"id":"s1","groups":[10,{"skipped":["x"]},30,20]}') };
      if (url === "device/scan/group") return { text: bytes(`"mine${JSON.parse(text).group}"`) };
      return { text: bytes(text) };
    },
  };
  const helpers = new ScanHelpers({ compiled: /** @type {any} */ (null), desktop: true, outside, count: 2 });
  const joined = JSON.parse(new TextDecoder().decode((await helpers.scan(layer, { maxBars: 300 })).text));

  assert.equal(started.length, 2);
  assert.deepEqual(joined, {
    request: { maxBars: 300 },
    id: "s1",
    groups: ["part0", { skipped: ["x"] }, "part2", "mine3"],
  });
  // The group of the helper that stopped is left to the worker's own instance.
  assert.deepEqual(asked, ["device/scan/start", "device/scan/group", "device/scan/join"]);
  assert.deepEqual(
    questions.map(([, , answer]) => answer.error ?? answer.data),
    [
      "{}",
      "store_load cache/bybit_SOLUSDT_1D.json",
      "Помощнику скана это не дано: store store_load journal.json",
      "Помощнику скана это не дано: store store_set cache/bybit_SOLUSDT_1D.json",
      { status: 200, body: "https://api.bybit.com/v5/market/kline" },
    ],
  );
});

test("a machine gets a helper for each core but one, up to six, and the page none of the scan's routes", () => {
  assert.deepEqual([0, 1, 2, 4, 7, 16].map(helpersFor), [0, 0, 1, 3, 6, 6]);
  assert.deepEqual(["device/scan/join", "/device/scan/group", "api/scan", "device/clear"].map(isScanPart), [
    true,
    true,
    false,
    false,
  ]);
});
