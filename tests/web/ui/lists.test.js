import assert from "node:assert/strict";
import { test } from "node:test";
import {
  attemptSettings,
  attemptTitle,
  canReplay,
  formValues,
  journalRows,
  replayWarning,
} from "../../../web/ui/journal/entries.js";
import { addCoin, coinStore, pickCoin, picked, removeCoin, restoreCoins } from "../../../web/ui/market/coin-list.js";
import { askInBatches } from "../../../web/ui/market/coin-rows.js";
import { filterRows } from "../../../web/ui/scan/filter.js";
import { writeText } from "../../../web/ui/storage.js";
import { useMeta } from "./meta-fixture.js";

useMeta();

test("the journal lists its newest fifty rows, a scan as one", () => {
  const scanned = (symbol, tf, tExcess, repeatOf) => ({ scan: "a", strategy: "x", symbol, tf, tExcess, repeatOf });
  const records = [
    ...Array(60).fill({}),
    scanned("A", "1h", -1),
    scanned("B", "4h", 2, 7),
    scanned("B", "1h"),
    { scan: "b" },
    {},
  ];
  const rows = journalRows(records);
  assert.deepEqual([rows.length, ...rows.slice(0, 4).map(({ index }) => index)], [50, 64, 63, 60, 59]);
  assert.deepEqual(rows[2].scan, { n: 3, symbols: 2, ideas: 1, tfs: "1h, 4h", bestT: 2, fresh: 2 });
});

test("an attempt's title names what sets it apart, and only some attempts open", () => {
  const cases = [
    [{ strategy: "sma_trend", side: "short", leverage: 2, positionPct: 50 }, "Тренд, шорт, 2x, доля 50 %", true],
    [{ strategy: "retired", reportCcy: "BTC" }, "retired, в BTC", true],
    [{ strategy: "sma_trend", wf: { isYears: 3 } }, "Тренд, walk-forward 3 г. / 6 мес.", false],
    [
      { strategy: "grid", params: { levels: 9, mode: "price", lower: 1, upper: 2, intrabar: "one" } },
      "Сетка 9 ур., 1–2, мягко",
      true,
    ],
    [{ strategy: "dca", params: { regimes: 90 } }, "DCA (покупка частями), по отрезкам 90 дн.", false],
    [{ strategy: "carry" }, "Carry: вход > — %, выход < — %, N=—", false],
  ];
  for (const [entry, title, opens] of cases)
    assert.deepEqual([attemptTitle(entry).join(", "), canReplay(entry)], [title, opens]);
  assert.deepEqual(attemptSettings({ strategy: "sma_trend", symbol: "X", tf: "1D" }, {}), [
    "Параметры: Период: 200.",
    "Настройки: биржа Bybit, X, свеча 1D, история — свечей, комиссия 0.1 %, проскальзывание 0.05 %, плечо 1x, эталон «coin», валюта отчёта USDT.",
  ]);
});

test("an attempt card says why its replay may differ from the record, and only when it does", () => {
  const day = { tf: "1D", bars: 600, toT: 1749859200 };
  const cases = [
    [{ entry: day, result: { bars: 600, to: 1749859200 }, sameHistory: true }, /^$/],
    [{ entry: { tf: "1D", bars: 599 }, result: { bars: 600, to: 1749859200 }, sameHistory: false }, /не сохранялась/],
    [
      { entry: day, result: { bars: 420, to: 1749859200 }, sameHistory: false },
      /^На этом устройстве .*в записи: 600, последняя — 2025-06-14; здесь: 420, последняя — 2025-06-14\)/,
    ],
    [
      { entry: { tf: "4h", bars: 500, toT: 1749974400 }, result: { bars: 500, to: 1749960000 }, sameHistory: false },
      /в записи: 500, последняя — 2025-06-15 08:00; здесь: 500, последняя — 2025-06-15 04:00\)/,
    ],
  ];
  for (const [replay, expected] of cases) assert.match(replayWarning(replay) || "", expected);
});

test("repeating an attempt sets every field that enters its key", () => {
  const cases = [
    [
      { strategy: "sma_trend", symbol: "BTCUSDT" },
      { exchange: "bybit", fee: 0.1, lev: 1, maxBars: 5000, positionPct: 100, benchmark: "coin", fundHist: false },
    ],
    [
      { strategy: "sma_trend", symbol: "SOLUSDT/BTCUSDT", feePct: 0.2, slipPct: 0.1 },
      { fee: 0.1, slip: 0.05 },
    ],
    [
      { strategy: "grid", leverage: 5, params: { market: "perp", leverage: 5 } },
      { lev: 1, gLev: 5, gStartBuy: true, gLevels: 17 },
    ],
    [
      { strategy: "carry", params: { payments: 3, entryApr: 0 } },
      { cN: 3, cIn: 0, cHaircut: 0.9 },
    ],
  ];
  for (const [entry, expected] of cases) {
    const values = formValues(entry);
    assert.deepEqual(values, { ...values, ...expected });
  }
});

test("coins are added, picked and removed, whatever was stored", () => {
  writeText("quarvel.coins", '{"extra": ["TONUSDT", 7, "<b>", "BTCUSDT"], "picked": "all"}');
  restoreCoins();
  assert.deepEqual(picked(), ["BTCUSDT", "ETHUSDT", "TONUSDT"]);
  pickCoin("ETHUSDT", false);
  assert.deepEqual([" sui-usdt", "sui", "A"].map(addCoin), [
    { symbol: "SUIUSDT" },
    { error: "SUIUSDT уже в списке" },
    { error: "Тикер монеты к USDT, например SUI или SUIUSDT" },
  ]);
  removeCoin("TONUSDT");
  assert.deepEqual(coinStore(), { picked: ["BTCUSDT", "SUIUSDT"], extra: ["SUIUSDT"], funding: false });
});

test("more coins than one answer holds are asked in batches", async () => {
  const symbols = Array.from({ length: 61 }, (_, i) => `C${i}USDT`);
  const service = async (_, body) => ({ rows: body.symbols.slice(0, 30) });
  assert.deepEqual(await askInBatches("api/coins", { symbols }, service), symbols);
});

test("a scan's rows are filtered by the chosen period", () => {
  const rows = [
    { id: "a", tExcess: 1, year: 0.2, yearBtc: 0.1, total: -0.1, btcTotal: -0.2, trades: 5, maxDrawdown: -0.3 },
    { id: "b", tExcess: 3, year: null, yearBtc: null, total: 2, btcTotal: null, trades: 50, maxDrawdown: -0.6 },
    { id: "c", tExcess: 2, year: -0.1, yearBtc: 0.1, total: 1, btcTotal: 3, trades: 9, maxDrawdown: 0 },
  ];
  const open = { period: "all", beat: "", trades: 0, drawdownPct: null, plus: false, sort: "t" };
  const cases = [
    [{}, "bca"],
    [{ period: "year" }, "ca"],
    [{ sort: "year" }, "acb"],
    [{ beat: "btc" }, "a"],
    [{ plus: true }, "bc"],
    [{ period: "year", plus: true }, "a"],
    [{ trades: 9 }, "bc"],
    [{ drawdownPct: 30 }, "ca"],
    [{ drawdownPct: 0 }, "c"],
  ];
  for (const [filter, ids] of cases)
    assert.equal(
      filterRows(rows, { ...open, ...filter })
        .map(({ id }) => id)
        .join(""),
      ids,
    );
});
