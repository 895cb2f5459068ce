// What the journal's records say: their settings, titles and rows.

import { isSynthetic } from "../form/notes.js";
import { DASH, date, dt, exchangeName, joined, plural } from "../format.js";
import { strategyTitle } from "../meta.js";
import { paramsInWords } from "../param-words.js";

/**
 * @typedef {import("./records.js").Attempt} Attempt
 * @typedef {{n: number, symbols: number, ideas: number, tfs: string, bestT: number, fresh: number}} ScanRun
 */

/** What an absent member of an old record stands for; the attempt key reads it the same way. */
const DEFAULTS = {
  exchange: "bybit",
  params: {},
  leverage: 1,
  carryPct: 0,
  fundingHistory: false,
  feePct: 0.1,
  slipPct: 0.05,
  benchmark: "coin",
  cashFlat: false,
  cashYieldPct: 0,
  maxBars: 5000,
  reportCcy: "USDT",
  positionPct: 100,
};

/** @type {(entry: Attempt) => Attempt} */
const withDefaults = (entry) => ({
  ...DEFAULTS,
  ...Object.fromEntries(Object.entries(entry).filter(([, value]) => value != null)),
});

function gridFields(grid) {
  return {
    gMarket: grid.market ?? "spot",
    gMode: grid.mode ?? "pct",
    gLowPct: grid.lowerPct ?? 15,
    gUpPct: grid.upperPct ?? 15,
    gLow: grid.lower ?? "",
    gUp: grid.upper ?? "",
    gLevels: grid.levels ?? 17,
    gSpacing: grid.spacing ?? "geom",
    gStop: grid.stopPx ?? 0,
    gTake: grid.takePx ?? 0,
    gIntrabar: grid.intrabar ?? "strict",
    gStartBuy: grid.startBuy !== false,
    gTrailing: Boolean(grid.trailing),
    ...(grid.market === "perp" && {
      gDir: grid.direction ?? "long",
      gLev: grid.leverage ?? 1,
      gPerpFee: grid.perpFeePct ?? 0.055,
      gMaint: grid.maintPct ?? 0.5,
    }),
  };
}

const carryFields = (carry) => ({
  cN: carry.payments ?? 9,
  cIn: carry.entryApr ?? 10.95,
  cOut: carry.exitApr ?? 3.29,
  cEm: carry.emergencyApr ?? -21.9,
  cPerpFee: carry.perpFeePct ?? 0.055,
  cHaircut: carry.haircut ?? 0.9,
});

/**
 * The form's values that repeat an attempt, by field id, in the order to set them: the symbols depend on the
 * exchange, and choosing an idea may change the fields after it.
 * @type {(record: Attempt) => Record<string, unknown>}
 */
export function formValues(record) {
  const entry = withDefaults(record);
  // A synthetic pair's costs are recorded doubled, and the next check doubles them again.
  const legs = isSynthetic(entry.symbol ?? "") ? 2 : 1;
  return {
    exchange: entry.exchange,
    strategy: entry.strategy,
    symbol: entry.symbol,
    tf: entry.tf,
    ...(entry.strategy === "grid" && gridFields(entry.params)),
    ...(entry.strategy === "carry" && carryFields(entry.params)),
    maxBars: entry.maxBars,
    fee: entry.feePct / legs,
    slip: entry.slipPct / legs,
    lev: entry.strategy === "grid" ? 1 : entry.leverage,
    carry: entry.carryPct,
    cashYield: entry.cashYieldPct,
    positionPct: entry.positionPct,
    reportCcy: entry.reportCcy,
    benchmark: entry.benchmark,
    cashFlat: entry.cashFlat,
    fundHist: entry.fundingHistory,
  };
}

function gridRange({ mode, lower = DASH, upper = DASH, lowerPct = DASH, upperPct = DASH }) {
  return mode === "price" ? `${lower}–${upper}` : `−${lowerPct}…+${upperPct} %`;
}

/** @param {Attempt} entry */
function subject({ strategy, params }) {
  const { entryApr = DASH, exitApr = DASH, payments = DASH, levels = DASH, intrabar } = params;
  if (strategy === "dca") return "DCA (покупка частями)";
  if (strategy === "carry") return `Carry: вход > ${entryApr} %, выход < ${exitApr} %, N=${payments}`;
  if (strategy === "grid") return joined(", ", `Сетка ${levels} ур.`, gridRange(params), intrabar === "one" && "мягко");
  return strategyTitle(strategy) ?? DASH;
}

/** What was checked, then each setting that differs from the plain check. @type {(record: Attempt) => string[]} */
export function attemptTitle(record) {
  const entry = withDefaults(record);
  return [
    subject(entry),
    entry.params.regimes && "по отрезкам 90 дн.",
    entry.wf && `walk-forward ${entry.wf.isYears ?? 2} г. / ${entry.wf.oosMonths ?? 6} мес.`,
    entry.side === "short" && "шорт",
    entry.leverage > 1 && `${entry.leverage}x`,
    entry.reportCcy === "BTC" && "в BTC",
    entry.positionPct < 100 && `доля ${entry.positionPct} %`,
    entry.fundingHistory && "фандинг по истории",
  ].filter(Boolean);
}

/** @param {Attempt} entry */
export const canReplay = ({ strategy, params, wf }) =>
  !(strategy === "carry" || strategy === "dca" || params?.regimes || wf);

/** @type {(run: Attempt[]) => ScanRun} */
function summarizeScan(run) {
  const distinct = (member) => [...new Set(run.map((record) => record[member]))];
  return {
    n: run.length,
    symbols: distinct("symbol").length,
    ideas: distinct("strategy").length,
    tfs: distinct("tf").join(", "),
    bestT: Math.max(...run.map((record) => record.tExcess ?? -Infinity)),
    fresh: run.filter((record) => !record.repeatOf).length,
  };
}

/** The newest rows; the consecutive records of one scan make a single row. @param {Attempt[]} records */
export function journalRows(records, limit = 50) {
  /** @type {{index: number, entry: Attempt, scan?: ScanRun}[]} */
  const rows = [];
  for (let end = records.length; end > 0 && rows.length < limit; ) {
    const { scan } = records[end - 1];
    let index = end - 1;
    while (scan && index > 0 && records[index - 1].scan === scan) index--;
    rows.push({ index, entry: records[index], scan: scan && summarizeScan(records.slice(index, end)) });
    end = index;
  }
  return rows;
}

/** @param {number} unique */
export const pillText = (unique) =>
  plural(
    unique,
    `Журнал: ${unique} попытка · планка`,
    `Журнал: ${unique} попытки · планка`,
    `Журнал: ${unique} попыток · планка`,
  );

function parametersText({ strategy, params }) {
  if (strategy === "grid") return `Уровней ${params.levels ?? DASH}, границы ${gridRange(params)}`;
  return paramsInWords(strategy, params);
}

/** The sentences of an attempt card's settings line. @type {(record: Attempt, result: any) => string[]} */
export function attemptSettings(record, result) {
  const { exchange, symbol, tf, feePct, slipPct, leverage, benchmark, reportCcy, strategy, params } =
    withDefaults(record);
  const parameters = parametersText({ strategy, params });
  return [
    ...(parameters ? [`Параметры: ${parameters}.`] : []),
    `Настройки: биржа ${exchangeName(exchange)}, ${symbol}, свеча ${tf}, история ${record.maxBars ?? DASH} свечей, комиссия ${feePct} %, проскальзывание ${slipPct} %, плечо ${leverage}x, эталон «${result.benchmarkLabel ?? benchmark}», валюта отчёта ${reportCcy}.`,
  ];
}

/** @param {Attempt} entry */
export const exchangeOf = (entry) => exchangeName(entry.exchange ?? DEFAULTS.exchange);

/** What an attempt card warns of when the replay did not run on the recorded candles. @type {(replay: {entry: Attempt, result: any, sameHistory: boolean}) => string | false} */
export function replayWarning({ entry, result, sameHistory }) {
  if (sameHistory) return false;
  if (entry.toT == null) {
    return "Это старая запись: дата последней [[Японская свеча|свечи]] не сохранялась, поэтому пересчёт сделан на нынешней истории — цифры могут отличаться от записанных.";
  }
  const when = entry.tf === "1D" ? date : dt;
  return `На этом устройстве история не та, на которой сделана запись ([[Японская свеча|свечей]] в записи: ${entry.bars ?? DASH}, последняя — ${when(entry.toT)}; здесь: ${result.bars}, последняя — ${when(result.to)}), поэтому цифры могут отличаться от записанных.`;
}
