import assert from "node:assert/strict";
import { test } from "node:test";
import { cPhrase, dcaError, detailedReq } from "../../../web/scenarios/logic/bots.js";
import { bestRow, coinsAdvice, decide, decideB, preview } from "../../../web/scenarios/logic/check.js";
import { botFields, dcaAmount, reqFields, withSide } from "../../../web/scenarios/logic/fields.js";
import { dPhrase, dToReq } from "../../../web/scenarios/logic/holding.js";
import { paperChoices, paperVerdict, sessionReq } from "../../../web/scenarios/logic/paper.js";
import { countCombos, decideF, rowsFromScan } from "../../../web/scenarios/logic/scan.js";
import { stripTerms } from "../../../web/ui/markup.js";

const STRATEGIES = [
  { key: "sma", title: "Средняя" },
  { key: "share", weights: true },
  { key: "alt", needsBtcPair: true },
];
const PASSED = { tExcess: 3, plank: 2, beat: true };
const BELOW = { ...PASSED, tExcess: 2 };
const LOST = { tExcess: 4, plank: 2, beat: false };
const IDLE = { tExcess: 3, plank: 2, beat: null, noTrades: true };

test("the decision counts the coins that have figures, and names the benchmark that was used", () => {
  const rival = "кэш в USDT";
  const cases = [
    [[{ error: "нет сети" }, { skipped: true }], "Ни одна монета не проверена.", "otherCoins"],
    [[{ ...PASSED, beat: null }, { error: "нет сети" }], "Прошла планку на 1 из 1 монеты", "deep"],
    [[PASSED, ...Array(20).fill(LOST)], "Прошла планку на 1 из 21 монеты", "deep"],
    [[BELOW, ...Array(10).fill(LOST)], "Обогнала удержание на 1 из 11 монет, планку не прошла", "deep"],
    [[{ ...BELOW, rival }], "Обогнала эталон «кэш в USDT» на 1 из 1 монеты, планку не прошла", "deep"],
    [[LOST], "Не обогнала удержание ни на одной монете", "otherCoins"],
    [[{ ...LOST, rival }], "Не обогнала эталон «кэш в USDT» ни на одной монете", "otherCoins"],
    [[IDLE, IDLE], "Ни одной сделки ни на одной монете", "otherCoins"],
    [[IDLE, BELOW], "Обогнала удержание на 1 из 2 монет, планку не прошла", "deep"],
  ];
  for (const [rows, phrase, first] of cases) {
    assert.deepEqual([stripTerms(decide(rows).phrase), decide(rows).actions[0]], [phrase, first]);
  }
  assert.deepEqual(decideB([LOST]).actions, ["editRules", "otherCoins", "shelve"]);
  assert.deepEqual(decideB([IDLE]).actions, ["editRules", "otherCoins", "shelve"]);
  assert.equal(bestRow([LOST, { ...BELOW, tExcess: 1 }, BELOW, { error: "нет сети" }]), BELOW);
});

test("a run is announced with its new attempts only, and few or young coins with a warning", () => {
  const journal = [{ key: "BTC" }, { key: "BTC", repeatOf: 1 }, { key: "XRP" }];
  const run = { coins: ["BTC", "ETH"], baseReq: {}, journal, keyFor: (req) => req.symbol, plankOf: (n) => n * 10 };
  assert.deepEqual(preview(run), { newAttempts: 1, plankAfter: 30 });

  const { warnings } = coinsAdvice({ coins: ["SUIUSDT", "NEWUSDT"], years: new Map([["SUIUSDT", 2.9]]) });
  assert.match(warnings.join("\n"), /^Отмечено меньше 3.*\nУ SUI история меньше 3 лет/);
});

test("a record goes back into the form with the values that it was made with", () => {
  const typed = {
    strategy: "sma",
    symbol: "SOLUSDT/BTCUSDT",
    feePct: 0.1,
    slipPct: 0.05,
    cashFlat: false,
    params: { n: 5 },
  };
  const record = withSide(typed, STRATEGIES);
  assert.equal(record.feePct, 0.2);
  assert.deepEqual(reqFields(record), {
    values: { fee: "0.1", slip: "0.05" },
    checks: { cashFlat: false },
    params: { n: 5 },
  });
  assert.equal(withSide({ strategy: "share", positionPct: 40 }, STRATEGIES).positionPct, 100);
  assert.deepEqual(Object.entries(botFields({ strategy: "grid", grid: { levels: 9 } }).values), [
    ["gMarket", "spot"],
    ["gLevels", "9"],
  ]);
});

test("a budget is spent in exactly the planned number of purchases", () => {
  for (const budget of [10, 1000, 1000.1, 12_345.67]) {
    for (let buys = 1; buys <= 400; buys++) {
      assert.equal(Math.ceil(budget / dcaAmount(budget, buys) - 1e-12 * buys), buys, `${budget} / ${buys}`);
    }
  }
  const entry = dToReq({ v: "dca", preset: { months: 6 }, symbol: "BTCUSDT", exchange: "okx", dcaBuys: { 6: 27 } });
  assert.deepEqual(sessionReq(entry, { feePct: 0.2, tf: "1h", strategy: "grid", grid: {}, params: {} }, 1000), {
    feePct: 0.2,
    strategy: "dca",
    symbol: "BTCUSDT",
    tf: "1D",
    capital: 1000,
    dca: { amount: 37.037038, every: 7 },
  });
});

test("a bot's check goes without the general leverage, and a faulty plan of purchases is named", () => {
  const dca = { budget: 1000, buys: 13, every: 7 };
  assert.equal(detailedReq({ bot: "grid" }, { leverage: 3 }).leverage, 1);
  assert.deepEqual(detailedReq({ bot: "dca", dca }, {}).dca, { amount: 76.923077, every: 7 });
  const faults = [{}, { budget: 9, buys: 0 }, { buys: 1.5 }, { every: 1001 }];
  assert.deepEqual(
    faults.map((fault) => dcaError({ ...dca, ...fault }).split(" ")[0]),
    ["", "Бюджет", "Покупок", "Раз"],
  );
});

test("comparisons with holding say which way they differ", () => {
  const hold = { maxDrawdown: -0.8, cagr: 0.3 };
  assert.equal(
    dPhrase({ maxDrawdown: -0.5, cagr: 0.34 }, hold),
    "падение меньше на 30 п. п., годовых больше на 4 п. п.",
  );
  assert.equal(cPhrase(-0.126, "up"), "в отрезках роста — в среднем на 13 п. п. меньше удержания");
  assert.equal(cPhrase(null, "flat"), "в отрезках боковика — отрезков такого рынка не было");
});

test("paper trading offers each setting once, the passed first, and doubts the others", () => {
  const entry = (key, tExcess, more) => ({ key, tExcess, strategy: "sma", ...more });
  const journal = [
    entry("passed", 3),
    entry("below", 2.5),
    entry("lost", -1),
    entry("below", 1, { repeatOf: 2 }),
    entry("wf", 9, { wf: {} }),
    entry("grid", 9, { strategy: "grid" }),
  ];
  assert.deepEqual(
    paperChoices(journal, 2.8, STRATEGIES).map(({ status }) => status),
    ["passed", "lost", "below"],
  );
  assert.equal(
    paperChoices(
      Array.from({ length: 30 }, (_, i) => entry(`${i}`, 1)),
      2,
      STRATEGIES,
    ).length,
    20,
  );

  const reason = (key) => paperVerdict({ key, journal, plank: 2.8, symbol: "SOLUSDT", strategy: "sma" }).reason;
  assert.equal(reason("passed"), undefined);
  assert.equal(reason("below"), "Идея не прошла планку на SOL: лучшее t = 2,50 при планке 2,80.");
  assert.equal(reason("lost"), "Идея не обогнала эталон на SOL.");
  assert.match(reason(null), /ещё не проверялась/);
});

test("a scan's table comes from its own records, judged against the bar as it stands now", () => {
  const record = (symbol, tExcess, strategyTotal, scan = "s") => ({
    strategy: "sma",
    tf: "1D",
    holdTotal: 1,
    symbol,
    tExcess,
    strategyTotal,
    scan,
  });
  const journal = [
    record("A", 1, 2),
    record("B", 0, 0),
    record("B", 2.5, 0),
    record("C", 0, null),
    record("D", 9, 9, "other"),
  ];
  const rows = (plank) => rowsFromScan(journal, "s", plank, STRATEGIES);
  assert.deepEqual(
    rows(2).map(({ symbol, status }) => `${symbol} ${status}`),
    ["B passed", "A below", "C lost"],
  );
  assert.deepEqual([decideF(rows(2)).top.symbol, decideF(rows(3)).kind, decideF([]).kind], ["B", "none", "empty"]);
  assert.equal(
    countCombos({ ideas: ["sma", "sma", "alt"], coins: ["A", "B", "A"], tfs: ["1h", "1D", "2h"] }, STRATEGIES),
    4,
  );
});
