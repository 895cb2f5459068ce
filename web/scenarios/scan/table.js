// The outcome of scenario F. Its table is built from the journal, so it outlives a reload.

import { button, h, row, table } from "../../ui/dom.js";
import { fixed, mn, pct, pct0 } from "../../ui/format.js";
import { sentences, tn } from "../../ui/markup.js";
import { loading, nothing, prose } from "../../ui/widgets.js";
import { A_TF, findIdea, ideaAllowed, short } from "../logic/catalog.js";
import { beatsHold, countCombos, decideF, rowsFromScan, scanSnapshot } from "../logic/scan.js";
import { openA } from "../open.js";
import { conditionValues } from "../shared/form.js";
import {
  actions,
  besideDecision,
  card,
  decisionCard,
  help,
  prompt,
  statusCell,
  toggles,
  versus,
} from "../shared/parts.js";
import { memoryOf, state, strategies, work } from "../shared/state.js";
import { toDecisionButton } from "../shared/step.js";
import { finish, go, redraw } from "../shared/view.js";
import { conditionKey, runScan } from "./run.js";

/**
 * @typedef {(a: import("../logic/catalog.js").ActiveScenario) => import("../shared/step.js").Step} StepOf
 * @typedef {import("../logic/scan.js").ScanTableRow} ScanTableRow
 */

const PAGE = 20;
const HEAD = ["Идея", "Монета и свеча", "Идея / удержание", "t / планка", ""];
/** @type {Record<string, string>} */
const STATUS_WORDS = { passed: "выше планки", below: "ниже планки", lost: "не обогнала" };

/** The scan's rows, or null while the journal is being read. @param {import("../logic/catalog.js").ActiveScenario} a */
const rowsOf = (a) => {
  const journal = work.journal();
  return journal && rowsFromScan(journal, a.scanId, work.plank(), strategies());
};
const readingJournal = () => loading("Читаю журнал…");
/** @param {ScanTableRow} row */
const isPassed = ({ status }) => status === "passed";

/** Leaves the scan in a way that the user can come back to it. @param {import("../logic/catalog.js").ActiveScenario} a @param {() => void} act */
function leaveFor(a, act) {
  state.lastF = scanSnapshot(a);
  act();
}

/** Checks a row step by step under the conditions of its record, so that no attempt is added. @param {import("../logic/catalog.js").ActiveScenario} a @param {ScanTableRow} row */
function openRow(a, { strategy, title, symbol, tf, entry }) {
  const check = { idea: strategy, ideaTitle: title, coins: [symbol], tf, condVals: conditionValues(entry) };
  leaveFor(a, () => openA({ ...check, step: 4, from: "F", run: true }));
}

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {ScanTableRow[]} rows */
function decisionBox(a, rows) {
  const decision = decideF(rows);
  /** @type {Record<string, [string, () => void]>} */
  const buttons = {
    top: ["Проверить верхнюю строку по шагам", () => openRow(a, decision.top)],
    edit: ["Изменить скан", () => go(1)],
    oneIdea: ["Проверить одну идею по шагам", () => leaveFor(a, openA)],
    finish: ["Закончить", () => leaveFor(a, finish)],
    rescan: ["Сканировать заново", () => runScan(a)],
  };
  return decisionCard(
    decision,
    (action) => buttons[action],
    help(decision.actions.includes("finish") && "Записи остаются в журнале."),
  );
}

/** @param {import("./run.js").ScanSummary} summary as the scenario stored it @param {ScanTableRow[]} rows */
function summaryCard({ combos, newAttempts, plankBefore, plank, year, skipped }, rows) {
  return card(
    h(
      "p",
      { class: "plain" },
      sentences(
        combos && `Проверено комбинаций: ${combos}.`,
        combos &&
          `Новых попыток в журнале: ${newAttempts}. [[Планка значимости|Планка]]: было ${fixed(plankBefore, 2)} → стало ${fixed(plank, 2)}.`,
      ),
    ),
    h(
      "p",
      { class: "verdict" },
      tn(`Выше [[Планка значимости|планки]] сейчас: ${rows.filter(isPassed).length} из ${rows.length}.`),
    ),
    help(
      year?.rows > 0 &&
        `За последний год удержание BTC обогнали ${year.beat} из ${year.rows} строк. Эти строки в среднем были в рынке ${pct0(year.beatExposure)} времени, остальные — ${pct0(year.restExposure)}. В падающем году обгон BTC чаще всего означает не умение угадывать, а сидение в кэше.`,
    ),
    help(skipped > 0 && `Пропущено комбинаций: ${skipped}.`),
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {ScanTableRow} line */
function scanRow(a, line) {
  const { strategy, title, symbol, tf, total, hold, tExcess, status } = line;
  const opens = ideaAllowed(findIdea(strategies(), strategy));
  return row(
    [
      opens ? h("button", { type: "button", class: "rowlink" }, title) : title,
      `${short(symbol)} · ${A_TF.get(tf)}`,
      versus(mn(pct(total)), mn(pct(hold))),
      versus(mn(fixed(tExcess, 2)), fixed(work.plank(), 2)),
      statusCell(status, STATUS_WORDS[status]),
    ],
    opens ? { class: "opens", onclick: () => openRow(a, line) } : {},
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {ScanTableRow[]} rows */
function filteredTable(a, rows) {
  /** @type {Record<string, ScanTableRow[]>} */
  const groups = { above: rows.filter(isPassed), beat: rows.filter(beatsHold), all: rows };
  const { filter, limit } = memoryOf(a).table ?? { filter: groups.above.length > 0 ? "above" : "all", limit: PAGE };
  const showRows = (/** @type {object} */ changes) => {
    memoryOf(a).table = { filter, limit: PAGE, ...changes };
    redraw();
  };
  const filters = [
    ["above", `Выше планки (${groups.above.length})`],
    ["beat", `Обогнали удержание (${groups.beat.length})`],
    ["all", `Все (${rows.length})`],
  ];
  const shown = groups[filter].slice(0, limit);
  return [
    toggles(filters, filter, (picked) => showRows({ filter: picked })),
    shown.length > 0
      ? table(
          HEAD,
          shown.map((line) => scanRow(a, line)),
        )
      : nothing("В этом фильтре строк нет."),
    groups[filter].length > limit && button("Показать ещё 20", () => showRows({ limit: limit + PAGE }), "sec small"),
    help(
      "Нажмите на строку — откроется подробная проверка этой идеи на монете: график, [[Японская свеча|свечи]] со сделками, полный разбор. Повтор попытку не добавляет.",
    ),
  ];
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function failureCard(a) {
  const showPrevious = () => {
    memoryOf(a).error = null;
    redraw();
  };
  return card(
    prose("Скан не удался", "verdict"),
    h("p", { class: "err", role: "alert" }, memoryOf(a).error),
    help(a.scanId && "Таблица прежнего скана осталась: журнал не менялся."),
    actions(
      button("Попробовать снова", () => runScan(a)),
      a.scanId && button("Показать прежнюю таблицу", showPrevious, "sec"),
    ),
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const progressCard = (a) =>
  card(
    loading(`Сканирую комбинаций: ${countCombos(a, strategies())}…`),
    prose(
      "Не закрывайте страницу. Первый скан скачивает [[Японская свеча|свечи]] и может идти несколько минут.",
      "help scn-centred",
    ),
  );

/** @type {StepOf} */
export const decisionStep = (a) => {
  const rows = rowsOf(a);
  return { body: rows ? decisionBox(a, rows) : readingJournal() };
};

/** @type {StepOf} */
export function tableStep(a) {
  if (memoryOf(a).scanning) return { body: progressCard(a) };
  if (memoryOf(a).error) return { body: failureCard(a) };
  const rows = rowsOf(a);
  if (!rows) return { body: readingJournal() };
  if (rows.length === 0) return decisionStep(a);
  const stale =
    a.cond !== conditionKey() &&
    prompt("⚠ Условия изменились после скана — цифры посчитаны при прежних.", "Сканировать заново", () => runScan(a));
  return {
    wide: true,
    body: besideDecision([summaryCard(a.summary ?? {}, rows), stale, filteredTable(a, rows)], decisionBox(a, rows)),
    foot: () => ({ main: toDecisionButton(a) }),
  };
}
