// The outcome of a scan: its summary and its filtered table.

import { $, field, fill, h, list, numberIn, table } from "../dom.js";
import { fixed, pct, pct0 } from "../format.js";
import { sentences } from "../markup.js";
import { cell, folded, nothing, prose, toned } from "../widgets.js";
import { beats, filterRows } from "./filter.js";

const MOST_ROWS = 500;
const SHORT_TFS = { "1h": "1 ч", "4h": "4 ч", "1D": "1 д" };

/** @type {any} */
let scanData = null;

/** The combinations left out, by their reason: each line says how many it cost and where. */
function skippedByReason(skips) {
  /** @type {Map<string, {combos: number, places: string[]}>} */
  const reasons = new Map();
  for (const { symbol, tf, idea, reason, combos } of skips) {
    const lost = reasons.get(reason) ?? { combos: 0, places: [] };
    lost.combos += combos;
    lost.places.push(idea ? `${idea}, ${symbol} ${SHORT_TFS[tf] ?? tf}` : `${symbol} ${SHORT_TFS[tf] ?? tf}`);
    reasons.set(reason, lost);
  }
  return [...reasons].map(([reason, { combos, places }]) => `${reason} — комбинаций: ${combos} (${places.join(", ")})`);
}

/** What was left out of the plan; an answer without the plan's count has only its lines. */
function skippedPart({ combos, planned, skipped, skips }) {
  if (!Array.isArray(skips) || typeof planned !== "number")
    return skipped.length > 0 && folded(`Пропущено: ${skipped.length}`, list(skipped, "help"));
  return planned > combos && folded(`Пропущено комбинаций: ${planned - combos}`, list(skippedByReason(skips), "help"));
}

function summary(scan) {
  const { combos, planned, newAttempts, attempts, plankBefore, plank, report, rows, year } = scan;
  const count = (test) => rows.filter(test).length;
  const significant = count((row) => row.significant);
  const checked =
    typeof planned === "number" && planned > combos
      ? `Проверено комбинаций: ${combos} из ${planned}.`
      : `Проверено комбинаций: ${combos}.`;
  return [
    h(
      "p",
      { class: "sumline" },
      h("b", null, checked),
      " ",
      `Новых попыток в журнале: ${newAttempts}, всего ${attempts}. Планка значимости: было ${fixed(plankBefore, 2)} → стало ${fixed(plank, 2)}.`,
    ),
    h(
      "p",
      null,
      "Выше планки (t-статистика превышения над выбранным эталоном): ",
      h("b", { class: significant > 0 && "good" }, significant),
      ". ",
      `В плюсе за всю историю: ${count((row) => row.total > 0)}. Обогнали удержание BTC за всю историю: ${count((row) => beats(row.total, row.btcTotal))}. Результаты в ${report}.`,
    ),
    prose(
      year.rows > 0 &&
        `За последний год удержание BTC обогнали ${year.beat} из ${year.rows} строк (у остальных истории меньше года). Эти «победители» в среднем были в рынке ${pct0(year.beatExposure ?? 0)} времени, остальные — ${pct0(year.restExposure ?? 0)}; ${year.beatMostlyCash} из ${year.beat} провели в рынке меньше половины года. В падающем году обгон BTC чаще всего означает не умение угадывать, а сидение в кэше.`,
      "warn",
    ),
    skippedPart(scan),
    prose(
      "[[t-статистика|t-статистика]] показывает, насколько устойчиво идея обгоняла выбранный эталон (по умолчанию — [[Удержание (buy&hold)|удержание]] той же монеты) [[Японская свеча|свеча]] за [[Японская свеча|свечой]]. Строка выше [[Планка значимости|планки]] — это кандидат на отдельную проверку с полным разбором, а не найденный край: среди сотен комбинаций несколько высоких t появляются и случайно.",
      "help",
    ),
  ];
}

const scanRow = (row) => [
  [row.title, row.side === "short" && [", ", "шорт"]],
  row.symbol,
  SHORT_TFS[row.tf],
  toned(pct(row.year), beats(row.year, row.yearBtc)),
  pct(row.yearBtc),
  pct0(row.yearExposure),
  toned(row.ruined ? `${pct(row.total)} (разорение)` : pct(row.total), beats(row.total, row.btcTotal)),
  pct(row.btcTotal),
  pct(row.maxDrawdown),
  row.trades,
  fixed(row.tExcess, 2),
  cell({ class: row.significant && "good" }, row.significant ? "выше" : "ниже"),
];

export function scanFilter() {
  if (!scanData) return;
  const period = field("sfPeriod").value;
  const rows = filterRows(scanData.rows, {
    period,
    beat: field("sfBeat").value,
    trades: numberIn("sfTrades"),
    drawdownPct: field("sfDd").value === "" ? null : numberIn("sfDd"),
    plus: field("sfPlus").checked,
    sort: field("sfSort").value,
  });
  fill(
    $("sfCount"),
    sentences(
      `Показано строк: ${rows.length} из ${scanData.rows.length}.`,
      period === "year" &&
        "Для фильтров по году — только строки, у которых есть полный год истории (часовых свечей при коротком лимите истории может не хватить).",
      rows.length > MOST_ROWS && `В таблице первые ${MOST_ROWS}.`,
    ),
  );
  const head = [
    "Идея",
    "Монета",
    "Свеча",
    "За год",
    "BTC за год",
    "В рынке за год",
    "За всё время",
    "BTC за всё время",
    "Просадка",
    "Сделок",
    "t",
    `Планка ${fixed(scanData.plank, 2)}`,
  ];
  fill(
    $("scTable"),
    rows.length > 0
      ? table(head, rows.slice(0, MOST_ROWS).map(scanRow))
      : nothing("Под эти условия не подходит ни одна строка."),
  );
}

/** @param {any} answer */
export function renderScan(answer) {
  scanData = answer;
  fill($("scSummary"), summary(answer));
  scanFilter();
  $("scResult").hidden = false;
}
