// The sentences that explain the form's settings while they are being typed. They are rough guides for choosing
// values; their figures, like every figure of a result, come from the calculation layer, through the page's own
// instance of it (`formulas`). Until that has loaded, or when it could not be, a figure is a dash.

import { exchangeName, fixed, joined } from "../format.js";

/**
 * @typedef {import("./request.js").GridParams} GridParams
 * @typedef {Pick<import("../../calc.js").Calc, "liquidationDistance" | "gridStep"> | null | undefined} Formulas
 */

/** @param {string} symbol */
export const isSynthetic = (symbol) => symbol.includes("/");

/** @param {string} symbol */
export const isBtcPair = (symbol) => isSynthetic(symbol) || symbol.endsWith("BTC");

/** @param {string} symbol */
export function pairNote(symbol) {
  if (isSynthetic(symbol)) {
    return "Синтетика: соотношение двух пар к USDT в одни и те же моменты. Цены открытия и закрытия точные, а максимумы и минимумы внутри [[Японская свеча|свечи]] неизвестны: [[Стоп-лосс|стопы]] и цели проверяются по закрытию, [[Ликвидация|ликвидация]] — по грубым границам, [[Комиссия|комиссия]] удвоена (переход через USDT — две сделки).";
  }
  return isBtcPair(symbol)
    ? "Настоящая пара к BTC: цена монеты в биткоинах, сделки за BTC. Результат в котируемой валюте — BTC; «вне рынка» значит «в BTC»."
    : "";
}

/** @type {(direction: string | undefined, x: number) => string} */
function gridLeverageNote(direction, x) {
  if (direction === "long") {
    return `С [[Плечо|плечом]] ${x}x круг приносит в ${x} раза больше от вложения, и во столько же раз быстрее растёт убыток, когда цена уходит вниз из диапазона.`;
  }
  if (direction === "short") {
    return `С [[Плечо|плечом]] ${x}x круг приносит в ${x} раза больше от вложения, и во столько же раз быстрее растёт убыток, когда цена уходит вверх из диапазона.`;
  }
  return `С [[Плечо|плечом]] ${x}x круг приносит в ${x} раза больше от вложения, и во столько же раз быстрее растёт убыток, когда цена уходит из диапазона в любую сторону.`;
}

/** @type {(grid: GridParams, spotFeePct: number, formulas: Formulas) => string[]} */
export function gridNote(grid, spotFeePct, formulas) {
  const [lo, hi] = grid.mode === "pct" ? [1 - grid.lowerPct / 100, 1 + grid.upperPct / 100] : [grid.lower, grid.upper];
  if (!(lo > 0 && hi > lo && grid.levels >= 3))
    return ["Задайте границы (нижняя меньше верхней) и не меньше 3 уровней."];

  const cells = grid.levels - 1;
  const geometric = grid.spacing === "geom";
  const step = formulas ? formulas.gridStep(grid) : Number.NaN;
  const fee = grid.perpFeePct ?? spotFeePct;
  const net = step - 2 * fee;
  const loses = net <= 0; // a step not known yet claims no loss
  const note = [
    geometric
      ? `Ячеек: ${cells}, шаг ≈ ${fixed(step, 2)} %.`
      : `Ячеек: ${cells}, шаг у нижней границы ≈ ${fixed(step, 2)} %.`,
    loses
      ? `Один круг после [[Комиссия|комиссии]] (${fee} % с каждой стороны) приносит примерно ${fixed(net, 2)} % от доли ячейки — то есть убыток: шаг меньше двух [[Комиссия|комиссий]].`
      : `Один круг после [[Комиссия|комиссии]] (${fee} % с каждой стороны) приносит примерно ${fixed(net, 2)} % от доли ячейки.`,
  ];
  if (grid.intrabar === "one") {
    note.push(
      "Выбран мягкий режим: круги внутри одной [[Японская свеча|свечи]] засчитываются, это завышает результат.",
    );
  }
  if (grid.market === "perp") {
    note.push(gridLeverageNote(grid.direction, Math.max(1, grid.leverage ?? 1)));
    if (grid.direction !== "neutral") note.push("Цена [[Ликвидация|ликвидации]] на старте видна в результате.");
  }
  return note;
}

/** @type {(req: {leverage: number, maintPct: number, positionPct: number}, formulas: Formulas) => string[]} */
export function leverageNote({ leverage, maintPct, positionPct }, formulas) {
  if (leverage <= 1) return ["Без плеча ликвидация возможна только у шорта и только если цена вырастет почти вдвое."];
  const distance = formulas ? formulas.liquidationDistance({ leverage, maintPct }) : Number.NaN;
  return [
    `При плече ${leverage}x ликвидация наступит, если цена пойдёт против позиции примерно на ${fixed(100 * distance, 1)} % от цены входа.`,
    positionPct < 100
      ? `В позиции лежит ${positionPct} % счёта: ликвидация теряет эту часть, остальное остаётся в кэше и торговля продолжается.`
      : "Все деньги счёта лежат в одной позиции, поэтому ликвидация означает потерю всего учебного счёта.",
  ];
}

/** @type {(req: any, benchmarkLabel: string) => string} */
export const settingsNote = ({ exchange, feePct, slipPct, reportCcy, maxBars, cashYieldPct }, benchmarkLabel) =>
  joined(
    " · ",
    `Общие настройки: ${exchangeName(exchange)} · комиссия ${feePct} % · проскальзывание ${slipPct} % · отчёт в ${reportCcy} · до ${maxBars} свечей · эталон: ${benchmarkLabel}`,
    cashYieldPct > 0 && `кэш ${cashYieldPct} %`,
  );

/** @param {GridParams} grid */
export const gridSummary = (grid) =>
  joined(
    " · ",
    grid.spacing === "geom" ? "Ещё настройки сетки: шаг одинаковый в %" : "Ещё настройки сетки: шаг одинаковый в цене",
    grid.stopPx || grid.takePx ? `стоп ${grid.stopPx}, тейк ${grid.takePx}` : "без стопа и тейка",
    grid.intrabar === "one" ? "круги внутри свечи мягко" : "круги внутри свечи строго",
    !grid.startBuy && "без стартовой позиции",
    grid.trailing && "трейлинг",
    grid.market === "perp" && `комиссия фьючерса ${grid.perpFeePct} %, маржа ${grid.maintPct} %`,
  );

/** @type {(carry: {emergencyApr: number, perpFeePct: number, haircut: number}) => string} */
export const carrySummary = ({ emergencyApr, perpFeePct, haircut }) =>
  `Ещё настройки carry: аварийный выход ниже ${emergencyApr} % · комиссия фьючерса ${perpFeePct} % · залог спота ${haircut}`;

/** @type {(req: {leverage: number, fundingHistory: boolean}, share: string) => string} */
export const advancedSummary = ({ leverage, fundingHistory }, share) =>
  joined(
    " · ",
    `Дополнительно: доля в позиции ${share} · плечо ${leverage || 1}x`,
    fundingHistory && "фандинг по истории",
  );
