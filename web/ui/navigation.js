// The two modes, the nine stages with their panes, and the side panel that switches them.

import { STAGES } from "./addresses.js";
import { $, all } from "./dom.js";
import { emit, on } from "./events.js";
import { readText, writeText } from "./storage.js";

const MODE_KEY = "quarvel.mode";

/** Older names of stages, which lessons and links may still use. */
const ALIAS = new Map([
  ["rates", ["coins"]],
  ["scan", ["test", "scan"]],
  ["ind", ["ref", "ind"]],
  ["cat", ["ref", "cat"]],
]);

const PANES = {
  test: { one: "onePane", scan: "scanPane" },
  ref: { cat: "refCat", ind: "refInd", plank: "refPlank" },
};

/** Stages with a button of their own, outside the numbered path. */
const ASIDE_STAGES = ["journal", "ref", "settings"];

const scenarios = () => window.quarvelScenarios;
const inToolsMode = () => document.body.dataset.scn === "tools";

export const toTop = () => window.scrollTo(0, 0);

/** The stage on display, or "" while a scenario hides them all. */
export const curStage = () => STAGES.find((stage) => !$(`tab-${stage}`).hidden) ?? "";

/** Whether the user is looking at this stage. @param {string} stage */
export const isShown = (stage) => document.body.dataset.mode === "work" && curStage() === stage;

/** @type {(stage: string, listener: () => unknown) => void} */
export const onStage = (stage, listener) => on("stage", (opened) => opened === stage && listener());

/** @param {"learn" | "work"} fallback */
export function storedMode(fallback) {
  const mode = readText(MODE_KEY);
  return mode === "learn" || mode === "work" ? mode : fallback;
}

/** @param {"learn" | "work"} mode */
export function setMode(mode) {
  document.body.dataset.mode = mode;
  $("learnArea").hidden = mode !== "learn";
  $("workArea").hidden = mode !== "work";
  writeText(MODE_KEY, mode);
  if (mode === "learn") window.initCourse?.();
  sideSync();
}

/** @param {string} id */
export function openLesson(id) {
  window.quarvelLesson?.(id);
  setMode("learn");
  toTop();
}

function mark(control, isOn) {
  control.classList.toggle("on", isOn);
  control.setAttribute("aria-current", String(isOn));
}

/** Marks the side panel's buttons after the mode or the stage changed. */
export function sideSync() {
  const atWork = document.body.dataset.mode !== "learn";
  const inScenario = !$("scenario").hidden;
  const stage = curStage();
  const side = $("side");
  mark(side.querySelector("[data-mode]"), !atWork);
  mark(side.querySelector("[data-side]"), atWork && (inScenario || !ASIDE_STAGES.includes(stage)));
  mark($("moreBtn"), atWork && !inScenario && (stage === "ref" || stage === "settings"));
  for (const tab of all(side, "[data-tab]")) mark(tab, atWork && tab.dataset.tab === stage);

  // On a phone the stages are a strip that scrolls sideways.
  const [current] = all($("nav"), ".on");
  if (current) $("nav").scrollLeft = current.offsetLeft - ($("nav").clientWidth - current.offsetWidth) / 2;
}

function selectPane(stage, pane) {
  if (!Object.hasOwn(PANES[stage] ?? {}, pane)) return;
  for (const tab of all($(`${stage}Mode`), "button")) mark(tab, tab.dataset.m === pane);
  for (const [name, id] of Object.entries(PANES[stage])) $(id).hidden = name !== pane;
}

/** @param {string} pane "one" or "scan" */
export function testMode(pane) {
  selectPane("test", pane);
  emit("stage", curStage());
}

/** @param {string} pane "cat", "ind" or "plank" */
export const refMode = (pane) => selectPane("ref", pane);

/** Shows a stage and lets it load what it needs. @type {(name: string, pane?: string) => void} */
export function showTab(name, pane) {
  scenarios()?.leave();
  const [stage, aliasPane] = ALIAS.get(name) ?? [name];
  for (const other of STAGES) $(`tab-${other}`).hidden = other !== stage;
  selectPane(stage, pane ?? aliasPane);
  sideSync();
  emit("stage", stage);
}

/** Opens a stage at its top, from either mode. @type {(name: string, pane?: string) => void} */
export function openStage(name, pane) {
  setMode("work");
  showTab(name, pane);
  $("side").classList.remove("open");
  toTop();
}

function openLearning() {
  setMode("learn");
  $("side").classList.remove("open");
  toTop();
}

function openWork() {
  if (scenarios() && !inToolsMode()) return inScenarios(() => scenarios()?.show());
  const stage = curStage();
  openStage(!stage || ASIDE_STAGES.includes(stage) ? "start" : stage);
}

function inScenarios(act) {
  if (!scenarios()) return;
  setMode("work");
  $("side").classList.remove("open");
  act();
  toTop();
}

const switchScenarioMode = () => inScenarios(() => scenarios()?.setMode(inToolsMode() ? "task" : "tools"));

function showMoreMenu(shown) {
  $("moreMenu").hidden = !shown;
  $("moreBtn").setAttribute("aria-expanded", String(shown));
}

export function initNavigation() {
  const onClick = (selector, act) => {
    for (const control of all(document, selector)) control.addEventListener("click", () => act(control.dataset));
  };
  onClick("#side [data-mode]", openLearning);
  onClick("#side [data-side]", openWork);
  const chooseTask = () => inScenarios(() => scenarios()?.setMode("task", "choose"));
  onClick("#side [data-scn=new]", chooseTask);
  onClick("#side [data-scn=tools]", switchScenarioMode);
  onClick("#side [data-tab]", ({ tab }) => openStage(tab));
  onClick("#sideMenu", () => $("side").classList.toggle("open"));
  onClick("#journalPill", () => openStage("ref", "plank"));
  const fromMore = { scn: switchScenarioMode, new: chooseTask };
  onClick("[data-more]", ({ more }) => (fromMore[more] ?? (() => openStage(more)))());
  onClick("[data-go]", ({ go }) => openStage(go));
  onClick("[data-open]", ({ open }) => openStage(open));
  onClick("#testMode button", ({ m }) => testMode(m));
  onClick("#refMode button", ({ m }) => refMode(m));
  document.addEventListener("click", (event) => {
    const path = event.composedPath();
    if (!path.includes($("langSel"))) showMoreMenu(path.includes($("moreBtn")) && $("moreMenu").hidden);
  });
  sideSync();
}
