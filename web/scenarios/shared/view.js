// The box that the guided mode draws in: which screen it shows, and how a screen keeps up with changes.

import { STAGES } from "../../ui/addresses.js";
import { $, all, fill, h, keepingFocus } from "../../ui/dom.js";
import { toTop } from "../../ui/navigation.js";
import { entry } from "../logic/progress.js";
import { giveBack, moveIn } from "./borrow.js";
import { memoryOf, save, state, work } from "./state.js";

/**
 * @typedef {import("../../ui/dom.js").Child} Child
 * @typedef {import("../logic/catalog.js").ActiveScenario} ActiveScenario
 * @typedef {"choose" | "continue" | "step"} Screen
 */

/** @type {Record<Screen, () => Child>} */
let screens;

/** @type {Screen | null} Null while a stage is shown instead. */
let screen = null;

/** @type {(() => void)[]} How to update each live part of the screen on display. A new drawing has a new list. */
let liveParts = [];

/** @param {typeof screens} drawings */
export function initView(drawings) {
  screens = drawings;
  $("scenario").addEventListener("input", refresh);
}

/**
 * A part of the screen that follows edits and answers without the screen being drawn again, so that a field keeps its
 * caret. It is replaced only when it would look different, or a button could vanish under a click.
 * @param {() => Child} content must not borrow
 */
export function live(content) {
  const part = h("div", { class: "scn-live" });
  let drawn = "";
  const update = () => {
    const fresh = h("div", null, content());
    if (fresh.innerHTML === drawn) return;
    drawn = fresh.innerHTML;
    keepingFocus(part, () => fill(part, [...fresh.childNodes]));
  };
  update();
  liveParts.push(update);
  return part;
}

export function refresh() {
  for (const update of liveParts) update();
}

/** Guards what follows an answer: it is done only if the present drawing is still on display. @param {() => void} act */
export function whileShown(act) {
  const drawing = liveParts;
  return () => drawing === liveParts && act();
}

function clear() {
  giveBack();
  liveParts = [];
  $("scenario").classList.remove("wide");
}

/** Draws the screen again, with the scroll position and the keyboard's place as they were. */
export function redraw() {
  if (!screen) return;
  const draw = screens[screen];
  const { scrollY } = window;
  keepingFocus($("scenario"), () => {
    clear();
    fill($("scenario"), draw());
    moveIn();
  });
  window.scrollTo(0, scrollY);
}

/** @param {ActiveScenario} active */
export const isOnScreen = (active) => screen === "step" && state.active === active;

/** Drops what holds only while the user stays on a step: its notice, and a run that still waits for its turn. */
function dropPending() {
  if (!state.active) return;
  delete state.active.run;
  delete memoryOf(state.active).notice;
}

/** @param {Screen} next */
function enter(next) {
  screen = next;
  for (const stage of STAGES) $(`tab-${stage}`).hidden = true;
  $("wizard").hidden = true;
  $("scenario").hidden = false;
  Object.assign(document.body.dataset, { scn: "task", scr: next });
  redraw();
  work.sideSync();
  toTop();
  all($("scenario"), "h2")[0]?.focus({ preventScroll: true });
}

/** Without a screen named, shows the one that suits what the user has done so far. @param {Screen} [to] */
export function show(to) {
  if (to !== "step") dropPending();
  const counts = { journalCount: work.recent().records, sessionCount: work.sessions().length };
  // The guided mode never answers with the tools.
  const next = to ?? /** @type {Screen} */ (entry({ mode: "task", hasActive: Boolean(state.active), ...counts }));
  try {
    enter(next);
  } catch (failure) {
    // A stored scenario that is damaged past repair must not lock the user out of the guided mode.
    console.error("scenarios show:", failure);
    state.active = null;
    enter("choose");
  }
  save();
}

/** Hands the work area over to the stages. */
export function leave() {
  if (!screen) return;
  dropPending();
  delete state.active?.fromLink;
  save();
  screen = null;
  clear();
  fill($("scenario"));
  $("scenario").hidden = true;
  delete document.body.dataset.scr;
  work.sideSync();
}

/** Opens a scenario in place of the present one. @param {ActiveScenario} active */
export function start(active) {
  state.active = active;
  show("step");
}

export function finish() {
  state.active = null;
  show("continue");
}

/**
 * Moves the open scenario to a step.
 * @param {number} step
 * @param {object} [changes] of the scenario's members
 * @param {string} [notice] a warning to show until the step is left
 */
export function go(step, changes, notice) {
  const active = /** @type {ActiveScenario} */ (state.active);
  dropPending();
  memoryOf(active).notice = notice;
  start(Object.assign(active, { fromLink: undefined }, changes, { step }));
}

/**
 * Changes members of the open scenario and shows the outcome.
 * @param {object} changes
 * @param {() => void} [update] `refresh` where the changed control should stay in place
 */
export function change(changes, update = redraw) {
  Object.assign(/** @type {ActiveScenario} */ (state.active), changes);
  save();
  update();
}
