// The market state's stage: where each picked coin stands now, and how often that happened before.

import { $, fill, h, table } from "../dom.js";
import { emit, on } from "../events.js";
import { DASH, date, exchangeName, fixed, joined, pct, pct0, plural } from "../format.js";
import { isShown, onStage } from "../navigation.js";
import { cell, nothing, tone } from "../widgets.js";
import { picked } from "./coin-list.js";
import { coinRowsLoader, DOWNLOAD_NOTE, latest } from "./coin-rows.js";

const HEAD = [
  "Монета",
  "Относительно средней 200",
  "Прошлые такие периоды",
  "Дольше продлились",
  "Размах за 30 дней",
  "Чистота движения",
  "Сжатие полос",
  "Что было дальше (30 дней)",
];

/** Whether the table on screen belongs to the chosen exchange. */
let loaded = false;

/** @type {(trend: {pastCount: number, pastMedian: number}) => string} */
export function pastPeriods({ pastCount: count, pastMedian }) {
  if (!count) return "раньше не было";
  const days = Math.round(pastMedian);
  const usual = `${count} раз, обычно ${days} дн.`;
  return plural(count, usual, `${count} раза, обычно ${days} дн.`, usual);
}

/** @typedef {import("../../answers.js").CoinState} CoinState */

const ranked = (/** @type {string} */ title, /** @type {number | null} */ rank) => ({
  title: joined(", ", title, rank != null && `${Math.round(rank * 100)}-й процентиль`),
});

/** @param {CoinState} state */
function stateCells({ trend, vol, clean, bands, forward }) {
  return [
    cell(
      { title: `с ${date(trend.since)}; пересечений средней за последний год: ${trend.switchesYear}` },
      h("b", { class: tone(trend.above) }, trend.above ? "выше" : "ниже"),
      " ",
      `на ${pct0(Math.abs(trend.gapPct))}, ${trend.age} дн.`,
    ),
    pastPeriods(trend),
    trend.longer == null ? DASH : `${pct0(trend.longer)} из ${trend.reached}`,
    cell(ranked("годовая волатильность за 30 дней", vol.pct), joined(": ", pct0(vol.value), vol.level)),
    cell(ranked("коэффициент эффективности за 30 дней", clean.pct), joined(": ", fixed(clean.value, 2), clean.level)),
    cell(
      ranked(`ширина полос ${pct(bands.value)}`, bands.pct),
      bands.squeeze ? h("b", { class: "warn" }, "сжатие") : "нет",
    ),
    cell(
      {
        title: `медиана через ${forward.horizon} дней: ${pct0(forward.medSame)} против ${pct0(forward.medAll)}; дней в том же положении: ${forward.nSame}, независимых наблюдений ≈ ${forward.independent}`,
      },
      forward.upSame == null ? DASH : `рост в ${pct0(forward.upSame)} случаев против ${pct0(forward.upAll)} во все дни`,
    ),
  ];
}

const stateRow = (/** @type {import("../../answers.js").MarketState["rows"][number]} */ coin) => [
  h("b", null, coin.symbol),
  ...(coin.error ? [cell({ class: "err", colspan: 7 }, coin.error)] : stateCells(/** @type {CoinState} */ (coin))),
];

/** @param {import("../../answers.js").MarketState["rows"]} rows @param {string} exchange */
function renderState(rows, exchange) {
  loaded = rows.length > 0;
  if (!loaded) return fill($("stTable"), nothing("Ни одна монета не отмечена. Отметьте их на этапе 1."));
  const anyState = rows.some((coin) => !coin.error);
  const note = `${exchangeName(exchange)}, дневные свечи по ${date(latest(rows, "t"))} включительно. Наведите на ячейку, чтобы увидеть подробности.`;
  fill($("stTable"), table(HEAD, rows.map(stateRow)), anyState && h("p", { class: "help" }, note));
  if (anyState && isShown("state")) emit("stateSeen");
}

const load = coinRowsLoader({
  route: "api/state",
  ids: { table: "stTable", refresh: "stRefresh", error: "stError" },
  render: renderState,
});

function loadState(refresh = false) {
  const symbols = picked();
  fill($("stCoins"), `Монеты с этапа 1: ${symbols.length}`);
  load({ symbols, refresh }, loaded ? null : DOWNLOAD_NOTE);
}

export function initState() {
  $("stRefresh").addEventListener("click", () => loadState(true));
  onStage("state", () => loadState());
  on("exchange", () => {
    loaded = false;
    if (isShown("state")) loadState();
  });
}
