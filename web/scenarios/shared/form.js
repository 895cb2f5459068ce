// The check form and the general settings, as the scenarios read, set and show them.

import { $, all, button, field, h } from "../../ui/dom.js";
import { choose, setField } from "../../ui/form/form.js";
import { paramFields } from "../../ui/form/request.js";
import { offerSymbol, offers } from "../../ui/form/symbols.js";
import { botFields, reqFields } from "../logic/fields.js";
import { borrow } from "./borrow.js";
import { card } from "./parts.js";
import { memoryOf, work } from "./state.js";
import { change, live } from "./view.js";

/** @typedef {import("../../ui/dom.js").Child} Child */

/** The fields of the settings line. */
const COND_IDS = ["exchange", "fee", "slip", "maxBars", "benchmark", "reportCcy"];

const conditions = () => COND_IDS.map((id) => field(id).value).join();
let startConditions = "";

/** @type {WeakSet<EventTarget>} The fields that the user has changed by hand during this visit. */
const edited = new WeakSet();

export function watchForm() {
  startConditions = conditions();
  for (const type of ["input", "change"]) {
    document.addEventListener(type, ({ isTrusted, target }) => isTrusted && target && edited.add(target), true);
  }
}

/**
 * Sets the fields that differ; a select only to a value that it offers.
 * @param {Partial<import("../logic/fields.js").Fields>} fields
 * @param {{keepEdits?: boolean}} [how] `keepEdits` passes over what the user changed by hand
 */
export function applyFields({ values, checks, params }, { keepEdits = false } = {}) {
  /** @param {HTMLInputElement | null} input */
  const isFree = (input) => input?.matches("input, select") && !(keepEdits && edited.has(input));
  for (const [id, value] of Object.entries({ ...values, ...checks })) {
    const input = field(id);
    if (!isFree(input) || value === (input.type === "checkbox" ? input.checked : input.value)) continue;
    if (input instanceof HTMLSelectElement) choose(id, value);
    else setField(id, value);
  }
  for (const input of paramFields().filter(isFree)) {
    const value = params?.[input.dataset.key ?? ""];
    if (Number.isFinite(value)) input.value = String(value);
  }
}

/** Selects an idea, and says whether it had to: selecting resets the idea's parameters. @param {string} key */
export function selectIdea(key) {
  const differs = field("strategy").value !== key;
  if (differs) work.setIdea(key);
  return differs;
}

/** The values that a request was made with, to be stored as `condVals`. @param {Record<string, any>} req */
export function conditionValues(req) {
  const { values, checks, params } = reqFields(req);
  return { ...values, ...checks, params };
}

/**
 * Puts back the conditions of the scenario's last run, once a visit: the form itself forgets them at a reload.
 * A hand edit wins, unless the scenario was opened in order to repeat another one's conditions.
 * @param {import("../logic/catalog.js").ActiveScenario} a
 */
export function restoreConditions(a) {
  const memory = memoryOf(a);
  if (memory.restored) return;
  memory.restored = true;
  const { params, ...values } = a.condVals ?? {};
  applyFields({ values, params }, { keepEdits: !a.from });
}

/** Puts a check, in the form that the journal records it in, into the page. @param {Record<string, any>} record */
export function applyReq(record) {
  const exchangeOk = !record.exchange || offers("exchange", record.exchange);
  if (record.strategy === "custom") work.setCustom(record.spec ?? record.params.spec);
  else selectIdea(record.strategy);
  applyFields(reqFields(record));
  applyFields(botFields(record));
  offerSymbol(record.symbol.split("/")[0]);
  work.setSymbol(record.symbol);
  work.setTf(record.tf);
  return { exchangeOk };
}

/**
 * What a request would add to the journal; null when its rules are unfinished or the layer's instance is missing.
 * @param {Record<string, any>} req
 */
export function attemptOf(req) {
  try {
    return work.attempt?.(req) ?? null;
  } catch {
    return null; // the step that runs the check shows the rule's message
  }
}

/** The attempt key of a request; null when its rules are unfinished or keys cannot be computed. @param {Record<string, any>} req */
export function keyOf(req) {
  try {
    return work.attemptKey?.(req) ?? null;
  } catch {
    return null; // the step that runs the check shows the rule's message
  }
}

/** Borrows the box of the grid or the carry, with its further settings unfolded. @param {string} bot */
export function borrowBotBox(bot) {
  all($(`${bot}Box`), "details")[0].setAttribute("open", "");
  return borrow(`${bot}Box`);
}

const changedTag = () => conditions() !== startConditions && h("span", { class: "badge b-mid" }, "изменено");

/**
 * The settings in one line, unfolding into their fields.
 * @param {import("../logic/catalog.js").ActiveScenario} a
 * @param {{tag?: () => Child, extra?: () => Child}} [parts] `extra` unfolds with the settings
 */
export function settingsCard(a, { tag = changedTag, extra } = {}) {
  const toggle = button(a.condOpen ? "Свернуть" : "Изменить", () => change({ condOpen: !a.condOpen }), "sec small");
  toggle.setAttribute("aria-expanded", String(Boolean(a.condOpen)));
  const line = live(() => h("span", { class: "plain" }, work.settingsLine(), " ", tag()));
  return card(h("div", { class: "scn-prompt" }, line, toggle), a.condOpen && [extra?.(), borrow("settingsBox")]);
}
