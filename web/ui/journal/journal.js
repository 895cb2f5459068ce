// The journal's stage, and its pill in the side panel.

import { failureText } from "../../desktop.js";
import { newestOnly } from "../api.js";
import { $, fill, h, row, table } from "../dom.js";
import { on } from "../events.js";
import { DASH, fixed, isoMinute, joined, localNumber, pct } from "../format.js";
import { isShown, onStage } from "../navigation.js";
import { cell, nothing } from "../widgets.js";
import { openAttempt } from "./attempt.js";
import { attemptTitle, canReplay, exchangeOf, listedRows, pillText } from "./entries.js";
import { loadJournal, newestEntries, plankNow, recent } from "./records.js";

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

/** @param {{entry: Attempt, index: number}} line @param {number} from */
function recordRow({ entry, index }, from) {
  return attemptRow(entry, from + index, {
    leading: [from + index + 1, isoMinute(entry.time), exchangeOf(entry)],
    trailing: nowrap(entry.repeatOf ? `повтор №${entry.repeatOf}` : "новая"),
    cls: entry.repeatOf && "tag",
  });
}

/** @param {{entry: Attempt, index: number}} line @param {ScanRun} scan @param {Attempt[]} records @param {number} from */
function scanRow({ entry, index }, scan, records, from) {
  const toggle = opener(`Скан: ${scan.n} комбинаций (${scan.ideas} идей × свечи ${scan.tfs})`);
  toggle.setAttribute("aria-expanded", "false");
  /** @type {HTMLElement[]} */
  let members = [];
  const bestRows = () =>
    records
      .slice(index, index + scan.n)
      .map((member, offset) => ({ member, at: from + index + offset }))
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
      nowrap(scan.n > 1 ? `${from + index + 1}–${from + index + scan.n}` : from + index + 1),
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

const beginList = newestOnly();

/** The stage's list; only the stage on screen has one, and it is drawn anew each time the journal is loaded. */
async function renderList() {
  const isNewest = beginList();
  try {
    const { entries, from, rows } = await listedRows(newestEntries);
    if (!isNewest()) return;
    const drawn = rows.map((line) => (line.scan ? scanRow(line, line.scan, entries, from) : recordRow(line, from)));
    const head = ["#", "Дата", "Биржа", "Монета", "Идея", "t", "Идея / удержание", "Попытка"];
    fill(
      $("journal"),
      drawn.length > 0 ? table(head, drawn) : nothing("Записей пока нет: первая появится после первой проверки."),
    );
  } catch (failure) {
    if (isNewest()) fill($("journalError"), failureText(failure));
  }
}

function renderJournal() {
  const { records, attempts } = recent;
  fill($("journalPill"), pillText(attempts), " ", h("b", null, localNumber(plankNow, 2)));
  fill(
    $("journalSummary"),
    `Записей ${records}, уникальных попыток ${attempts}. Планка считается по уникальным: повтор той же настройки (та же биржа, монета, свеча, идея, параметры, плечо, издержки, эталон и длина истории) — не новая гипотеза, даже если за это время добавились свечи и цифры сдвинулись.`,
  );
  if (isShown("journal")) renderList();
}

export function initJournal() {
  on("journal", renderJournal);
  onStage("journal", loadJournal);
}
