// What narrow and touch screens need: tables that turn into cards, and tips in place of hover titles.

import { $, h } from "./dom.js";
import { T } from "./translate.js";

const TIP_MS = 6000;

/** Gives every cell the name of its column, which the card layout shows beside it. @param {HTMLTableElement} table */
function labelCells(table) {
  const head = [...table.rows].find((row) => row.querySelector(":scope > th"));
  if (!head) return;
  const labels = [...head.cells].flatMap((cell) => Array(cell.colSpan).fill(T(cell.textContent ?? "")));
  head.classList.add("head");
  table.classList.add("cards");
  for (const row of table.rows) {
    if (row === head) continue;
    let column = 0;
    for (const cell of row.cells) {
      cell.dataset.label = cell.colSpan > 1 ? "" : (labels[column] ?? "");
      column += cell.colSpan;
    }
  }
}

/** @param {Node} node */
function tablesToLabel(node) {
  if (!(node instanceof Element)) return [];
  const own = node.matches("tr, table:not(.cards)") ? [node.closest("table")] : [];
  return [...own, ...node.querySelectorAll("table:not(.cards)")];
}

/** @param {MouseEvent} event */
function showTip(event) {
  const target = /** @type {HTMLElement} */ (event.target);
  document.querySelector(".tipbox")?.remove();
  const title = /** @type {HTMLElement | null} */ (target.closest("[title]"))?.title;
  if (!title || target.closest("button, a, input, select")) return;
  const tip = h("div", { class: "tipbox", role: "status" }, title);
  document.body.append(tip);
  setTimeout(() => tip.remove(), TIP_MS);
}

export function initPhoneSupport() {
  new MutationObserver((records) => {
    const tables = new Set(records.flatMap((record) => [...record.addedNodes].flatMap(tablesToLabel)));
    for (const table of tables) if (table instanceof HTMLTableElement) labelCells(table);
  }).observe($("workArea"), { childList: true, subtree: true });
  if (matchMedia("(pointer: coarse)").matches) document.addEventListener("click", showTip);
}
