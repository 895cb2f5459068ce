import assert from "node:assert/strict";
import { test } from "node:test";
import { courseRoute, entry, reachableStep, stepState } from "../../../web/scenarios/logic/progress.js";
import { restoreState } from "../../../web/scenarios/logic/stored.js";
import { emptySpec } from "../../../web/ui/builder/spec.js";

const STRATEGIES = [
  { key: "sma", title: "Средняя" },
  { key: "alt", title: "Альт", needsBtcPair: true },
];
const RULES = { indicators: [], entry: { conditions: [{ left: "close", op: ">", right: 0 }] } };
const RESULTS = [{ symbol: "BTCUSDT" }];

test("the first screen offers to continue only when there is something to continue", () => {
  const blank = { mode: "task", journalCount: 0, sessionCount: 0, hasActive: false };
  const facts = [{}, { sessionCount: 1 }, { journalCount: 1 }, { hasActive: true }, { mode: "tools", hasActive: true }];
  assert.deepEqual(
    facts.map((fact) => entry({ ...blank, ...fact })),
    ["choose", "continue", "continue", "continue", "tools"],
  );
});

test("steps open in order", () => {
  const a = { id: "A", idea: "sma", coins: ["BTCUSDT"] };
  const f = { id: "F", ideas: ["sma"], coins: ["BTCUSDT"], tfs: ["1D"] };
  // A step reads "+" when done, "o" when open and "-" when closed.
  const cases = [
    ["o----", { id: "A", coins: ["BTCUSDT"] }],
    ["+o---", { ...a, coins: [], results: RESULTS }],
    ["++o--", { ...a, results: [] }],
    ["+++o-", a, true],
    ["++oo-", { ...a, fromLink: true }],
    ["++++o", { ...a, results: RESULTS }],
    ["o----", { ...a, id: "B", spec: emptySpec() }],
    ["++o--", { id: "B", spec: RULES, coins: ["BTCUSDT"] }],
    ["++o---", { id: "C", branch: "know", bot: "grid", symbol: "BTCUSDT", tf: "1h", ran: true }],
    ["+o--", { id: "C", branch: "compare", ran: true }],
    ["+++o", { id: "C", branch: "compare", symbol: "BTCUSDT", ran: true }],
    ["+++o", { id: "D", symbol: "BTCUSDT", ran: true }],
    ["+o-", { id: "E", entry: {} }],
    ["++o-", f, true],
    ["+++o", { ...f, scanId: "s" }],
    ["o---", { ...f, coins: Array(1001), scanId: "s" }],
  ];
  for (const [expected, active, underWay] of cases) {
    const { done, open } = stepState(active, underWay);
    const marks = Object.keys(open).map((n) => (done[n] && "+") || (open[n] ? "o" : "-"));
    assert.equal(marks.join(""), expected, JSON.stringify(active));
  }
  assert.equal(reachableStep(stepState(a), 5), 3);
});

test("a lesson's button leads to the scenario that can do what it asks", () => {
  const idea = { idea: "sma", ideaTitle: "Средняя" };
  const cases = [
    [{ stage: "paper", strategy: "grid" }, { to: "E" }],
    [
      { stage: "idea", strategy: "grid" },
      { to: "C", bot: "grid", symbol: "BTCUSDT" },
    ],
    [
      { stage: "test", symbol: "SOLUSDT" },
      { to: "A", opts: { step: 1, coins: ["SOLUSDT"] } },
    ],
    [
      { stage: "test", sub: "one", strategy: "sma", tf: "4h" },
      { to: "A", opts: { ...idea, tf: "4h", step: 3 } },
    ],
    [
      { stage: "test", strategy: "sma", tf: "2h", scn: "a4" },
      { to: "A", opts: { ...idea, step: 4, fromLink: true } },
    ],
    [{ stage: "test", sub: "scan", strategy: "grid" }, { to: "tools" }],
    [{ stage: "coins" }, { to: "tools" }],
    ...["alt", "custom", "gone"].map((strategy) => [{ stage: "test", strategy }, { to: "tools" }]),
  ];
  for (const [target, route] of cases) assert.deepEqual(courseRoute(target, STRATEGIES), route);
});

test("a stored scenario keeps what is sound and loses the rest", () => {
  const sound = { id: "A", step: 4, idea: "sma", ranCoins: ["BTCUSDT", "SOLUSDT"] };
  const interrupted = { symbol: "SOLUSDT", skipped: true, interrupted: true };
  const cases = [
    [{ id: "A", step: 9 }, null],
    [{ id: "C", branch: "compare", step: 5 }, null],
    [{ id: "constructor", step: 1 }, null],
    ["A", null],
    [
      { ...sound, run: true, results: [...RESULTS] },
      { ...sound, results: [...RESULTS, interrupted] },
    ],
    [{ ...sound, results: [null], tf: "2h" }, sound],
    [
      { ...sound, idea: "alt", results: RESULTS, coins: ["X", "X", 5] },
      { id: "A", step: 4, coins: ["X"] },
    ],
    [
      { id: "C", step: 5, branch: "know", bot: "dca", tf: "1h", symbol: "SOLBTC", ran: true },
      { id: "C", step: 5, branch: "know", bot: "dca" },
    ],
    [{ id: "C", step: 3, branch: "compare", symbol: "BTCUSDT", ran: true }, "the same"],
    [
      { id: "D", step: 3, ran: true, choice: { on: {} } },
      { id: "D", step: 3 },
    ],
    [
      { id: "E", step: 3, entry: { strategy: "dca", symbol: "X" }, created: { name: "n" } },
      { id: "E", step: 3 },
    ],
    [{ id: "E", step: 2, entry: { strategy: "custom", symbol: "X", spec: RULES } }, "the same"],
    [
      {
        id: "F",
        step: 3,
        ideas: ["sma", "alt", "gone"],
        coins: 3,
        tfs: ["1D", "2h"],
        preset: "x",
        scanId: 1,
        cond: "c",
      },
      { id: "F", step: 3, ideas: ["sma"], coins: [], tfs: ["1D"], preset: null, pick: {} },
    ],
  ];
  for (const [active, expected] of cases) {
    const restored = restoreState({ mode: "x", active: structuredClone(active), lastF: { scanId: 7 } }, STRATEGIES);
    assert.deepEqual(restored, { mode: "task", active: expected === "the same" ? active : expected });
  }

  const broken = { id: "B", step: 4, spec: { ...RULES, indicators: [null] }, source: "mine:1", results: RESULTS };
  const { spec, source, results } = restoreState({ active: broken }, STRATEGIES).active;
  assert.deepEqual([spec, source, results], [emptySpec(), "empty", undefined]);
});
