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
    groups = [];
    constructor() {
      started.push(this);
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
      this.groups.push(group);
      if (group === lost) return this.#listeners.error({ message: "out of memory" });
      for (const [index, [cmd, args]] of questions.entries()) {
        const bridge = job * 100 + index;
        const answer = new Promise((resolve) => this.#waiting.set(bridge, resolve));
        this.#listeners.message({ data: { bridge, cmd, args } });
        questions[index].push(await answer);
      }
      this.#listeners.message({ data: { job, text: bytes(`"part${group}"`) } });
    }
    terminate() {
      this.terminated = true;
    }
  };
  return started;
}

test("a scan's groups go to its helpers, longest first, and a helper that stops leaves its group to the worker", async () => {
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
      asked.push(url === "device/scan/part" ? JSON.parse(text) : url);
      if (url === "device/scan/start") return { text: bytes('{"id":"s1","ticket":4,"groups":[10,null,30,20]}') };
      if (url === "device/scan/group") return { text: bytes(`"mine${JSON.parse(text).group}"`) };
      return { text: bytes(url === "device/scan/join" ? "joined" : "null") };
    },
  };
  const timers = [];
  const later = (action, ms) => timers.push({ action, ms });
  const options = { compiled: /** @type {any} */ (null), desktop: true, outside, count: 2, later, cancel: () => {} };
  const helpers = new ScanHelpers(options);
  const joined = new TextDecoder().decode((await helpers.scan(layer, { maxBars: 300 })).text);

  assert.equal(joined, "joined");
  // The helpers are kept for the next scan for a minute, then closed.
  assert.deepEqual(
    timers.map(({ ms }) => ms),
    [60_000],
  );
  timers[0].action();
  assert.deepEqual(
    started.map(({ terminated }) => terminated),
    [true, true],
  );
  // The longest groups first; the helper that stopped leaves its group, and the next one it took, to the worker.
  assert.deepEqual(
    started.map(({ groups }) => groups),
    [[2], [3]],
  );
  assert.deepEqual(
    asked.filter((each) => each === "device/scan/group"),
    ["device/scan/group", "device/scan/group"],
  );
  assert.deepEqual(asked.at(0), "device/scan/start");
  assert.deepEqual(asked.at(-1), "device/scan/join");
  assert.deepEqual(
    asked.filter((each) => each.part).sort((a, b) => a.group - b.group),
    [
      { ticket: 4, group: 0, part: "mine0" },
      { ticket: 4, group: 2, part: "part2" },
      { ticket: 4, group: 3, part: "mine3" },
    ],
  );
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

test("a scan of one group to work out is worked out by the worker's own instance", async () => {
  const started = fakeWorkers({ questions: [] });
  const asked = [];
  const layer = {
    async packedCallText(_method, url) {
      asked.push(url);
      const texts = { "device/scan/start": '{"id":"s2","ticket":1,"groups":[null,40]}', "device/scan/group": '"mine"' };
      return { text: bytes(texts[url] ?? "null") };
    },
  };
  const options = { compiled: /** @type {any} */ (null), desktop: false, count: 3, later: () => 0, cancel: () => {} };
  await new ScanHelpers({ ...options, outside: /** @type {any} */ ({}) }).scan(layer, {});
  assert.equal(started.length, 0);
  assert.deepEqual(asked, ["device/scan/start", "device/scan/group", "device/scan/part", "device/scan/join"]);
});
