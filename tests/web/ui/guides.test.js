// The reasoning of the step wizard and of the quick check.
import assert from "node:assert/strict";
import { test } from "node:test";
import { conclusion, ideaGroups, symbolOf, wrapped } from "../../../web/ui/quick/report.js";
import { wizardState } from "../../../web/ui/wizard/steps.js";

const checkedOn = (...symbols) => symbols.map((symbol) => ({ strategy: "sma", symbol }));
const wizard = (facts) =>
  wizardState({
    picked: ["A"],
    coinYears: null,
    stateSeen: false,
    idea: "sma",
    journal: [],
    sessions: [],
    stage: "start",
    ...facts,
  });

test("the wizard's check is done on one picked coin, or on any three when the idea came first", () => {
  const cases = [
    [{ journal: checkedOn("B") }, false, "проверено на 0 монетах"],
    [{ journal: checkedOn("A", "A", "B") }, true, "проверено на 1 монете"],
    [{ path: "idea", journal: checkedOn("A", "B") }, false, "проверено на 2 монетах из 3 нужных"],
    [{ path: "idea", journal: checkedOn("A", "B", "C") }, true, "проверено на 3 монетах из 3 нужных"],
    [{ idea: null, journal: checkedOn("A") }, false, "сначала выберите идею"],
  ];
  for (const [facts, done, note] of cases)
    assert.deepEqual([wizard(facts).done[4], wizard(facts).note[4]], [done, note]);
});

test("the wizard shows the stage's step, else the first open one, and warns where it matters", () => {
  const coinYears = new Map([["A", 2.4]]);
  const cases = [
    [{ stage: "journal" }, { n: 2, pos: 2, next: 3, warnings: 0 }],
    [
      { stage: "coins", path: "idea" },
      { n: 1, pos: 0, next: 3, warnings: 1 },
    ],
    [{ stage: "test" }, { n: 4, pos: 4, next: 5, warnings: 1 }],
    [{ stage: "paper" }, { n: 5, pos: 5, next: null, warnings: 1 }],
    [
      { stateSeen: true, journal: checkedOn("A"), sessions: [{}] },
      { n: 5, pos: 5, next: null, warnings: 0 },
    ],
  ];
  for (const [facts, expected] of cases) {
    const { n, pos, next, warnings } = wizard({ coinYears, ...facts });
    assert.deepEqual({ n, pos, next, warnings: warnings.length }, expected);
  }
});

test("the quick check takes a ticker as typed or refuses it, and offers only what runs on USDT", () => {
  const typed = [" pepe ", "pepeUSDT", "", "PEPE-USDT", "пепе"];
  assert.deepEqual(
    typed.map((text) => symbolOf(text, "BTCUSDT")),
    ["PEPEUSDT", "PEPEUSDT", "BTCUSDT", null, null],
  );
  const groups = ideaGroups([{ kind: "b" }, { kind: "a", needsBtcPair: true }], { a: "А", b: "Б" });
  assert.deepEqual(
    groups.map(({ label }) => label),
    ["Б"],
  );
});

test("the quick report counts a draw as falling behind, and wraps any language", () => {
  const same = { total: 0, maxDrawdown: -0.25 };
  assert.equal(
    conclusion({ symbol: "BTCUSDT", tf: "4h", strategy: same, hold: same }, "Тренд"),
    "«Тренд» на BTCUSDT (4 ч) отстала от удержания монеты: +0.0 % против +0.0 %, самая глубокая просадка −25.0 % против −25.0 %.",
  );
  const idle = {
    symbol: "BTCUSDT",
    tf: "1D",
    strategy: { total: 0, maxDrawdown: 0 },
    hold: { total: -0.28, maxDrawdown: -0.4 },
  };
  assert.equal(
    conclusion({ ...idle, noTrades: true, historyTooShort: true }, "Тренд"),
    "«Тренд» на BTCUSDT (1 д) не совершила ни одной сделки: история слишком коротка для этих параметров, сравнивать с удержанием нечего.",
  );
  assert.match(conclusion({ ...idle, noTrades: true }, "Тренд"), /не совершила ни одной сделки: условия входа ни разу/);
  const fits = (line) => line.length <= 6;
  assert.deepEqual(wrapped("up 12 % in all", fits), ["up", "12 %", "in all"]);
  assert.deepEqual(wrapped("该想法跑赢了持有策略", fits), ["该想法跑赢了", "持有策略"]);
});
