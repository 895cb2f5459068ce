// The journal's stage, and its pill in the side panel.

import { $, fill, h, row, table } from "../dom.js";
import { on } from "../events.js";
import { DASH, fixed, isoMinute, joined, pct } from "../format.js";
import { onStage } from "../navigation.js";
import { language } from "../translate.js";
import { cell, nothing } from "../widgets.js";
import { openAttempt } from "./attempt.js";
import { attemptTitle, canReplay, exchangeOf, journalRows, pillText } from "./entries.js";
import { journal, loadJournal, plankNow, uniqueAttempts } from "./records.js";

/**
 * @typedef {import("./records.js").Attempt} Attempt
 * @typedef {import("./entries.js").ScanRun} ScanRun
 * @typedef {import("../dom.js").Child} Child
 */

const BEST_OF_SCAN = 20;

const nowrap = (/** @type {Child} */ text) => cell({ class: "nowrap" }, text);

/** The keyboard's way into a row: its click goes up to the row's own handler. */
const opener = (/** @type {Child[]} */ ...label) => h("button", { type: "button", class: "rowlink" }, label);

/** @param {Attempt} entry @param {number} index @param {{leading: Child[], trailing: Child, cls: unknown}} look */
function attemptRow(entry, index, { leading, trailing, cls }) {
  const title = attemptTitle(entry).map((part, i) => (i ? [", ", part] : part));
  const opens = canReplay(entry);
  const cells = [
    joined(" ", entry.symbol, entry.tf),
    opens ? opener(title) : title,
    fixed(entry.tExcess, 2),
    nowrap(`${pct(entry.strategyTotal)} / ${pct(entry.holdTotal)}`),
  ];
  const onclick = opens && (() => openAttempt(index, entry.time, entry.key));
  return row([...leading, ...cells, trailing], { class: joined(" ", cls, opens && "opens"), onclick });
}

/** @param {{entry: Attempt, index: number}} line */
function recordRow({ entry, index }) {
  return attemptRow(entry, index, {
    leading: [index + 1, isoMinute(entry.time), exchangeOf(entry)],
    trailing: nowrap(entry.repeatOf ? `повтор №${entry.repeatOf}` : "новая"),
    cls: entry.repeatOf && "tag",
  });
}

/** @param {{entry: Attempt, index: number}} line @param {ScanRun} scan @param {Attempt[]} records */
function scanRow({ entry, index }, scan, records) {
  const toggle = opener(`Скан: ${scan.n} комбинаций (${scan.ideas} идей × свечи ${scan.tfs})`);
  toggle.setAttribute("aria-expanded", "false");
  /** @type {HTMLElement[]} */
  let members = [];
  const bestRows = () =>
    records
      .slice(index, index + scan.n)
      .map((member, offset) => ({ member, at: index + offset }))
      .sort((a, b) => b.member.tExcess - a.member.tExcess)
      .slice(0, BEST_OF_SCAN)
      .map(({ member, at }) => attemptRow(member, at, { leading: ["", "", ""], trailing: "", cls: "member" }));
  const toggleScan = (/** @type {{currentTarget: HTMLElement}} */ { currentTarget }) => {
    for (const member of members) member.remove();
    members = members.length > 0 ? [] : bestRows();
    currentTarget.after(...members);
    toggle.setAttribute("aria-expanded", String(members.length > 0));
  };
  return row(
    [
      nowrap(scan.n > 1 ? `${index + 1}–${index + scan.n}` : index + 1),
      isoMinute(entry.time),
      exchangeOf(entry),
      `${scan.symbols} монет`,
      toggle,
      `лучшее ${fixed(scan.bestT, 2)}`,
      DASH,
      `новых ${scan.fresh}`,
    ],
    { class: "tag opens", onclick: toggleScan },
  );
}

function renderJournal() {
  const unique = uniqueAttempts(journal);
  // The pill writes the bar with a decimal comma in Russian, and with the point the rest of the page uses elsewhere.
  const bar = fixed(plankNow, 2);
  fill($("journalPill"), pillText(unique), " ", h("b", null, language() === "ru" ? bar.replace(".", ",") : bar));
  fill(
    $("journalSummary"),
    `Записей ${journal.length}, уникальных попыток ${unique}. Планка считается по уникальным: повтор той же настройки (та же биржа, монета, свеча, идея, параметры, плечо, издержки, эталон и длина истории) — не новая гипотеза, даже если за это время добавились свечи и цифры сдвинулись.`,
  );
  const rows = journalRows(journal).map((line) => (line.scan ? scanRow(line, line.scan, journal) : recordRow(line)));
  const head = ["#", "Дата", "Биржа", "Монета", "Идея", "t", "Идея / удержание", "Попытка"];
  fill(
    $("journal"),
    rows.length > 0 ? table(head, rows) : nothing("Записей пока нет: первая появится после первой проверки."),
  );
}

export function initJournal() {
  on("journal", renderJournal);
  onStage("journal", loadJournal);
}
