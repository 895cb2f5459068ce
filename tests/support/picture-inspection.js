// Runs in the page: draws the course's pictures into the learning area and lists what a reader would see as wrong.

import { svg, txt } from "/course/draw.js";
import { FIGURES } from "/course/figures.js";
import { MODULES } from "/course/index.js";
import { picture } from "/course/picture.js";
import { SIMS } from "/course/sims.js";
import { VIDEOS } from "/course/videos.js";

const TOLERANCE = 1;

/** A label's box without the empty room that the font keeps above and below its letters. */
function inkOf(label) {
  const { left, right, top, bottom, height } = label.getBoundingClientRect();
  return { text: label.textContent, left, right, top: top + height / 5, bottom: bottom - height / 5 };
}

const overlap = (a, b) =>
  Math.min(a.right, b.right) - Math.max(a.left, b.left) > TOLERANCE &&
  Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > TOLERANCE;

const sticksOut = (inner, outer) =>
  Math.max(outer.left - inner.left, inner.right - outer.right, outer.top - inner.top, inner.bottom - outer.bottom) >
  TOLERANCE;

function faultsOfPicture(drawing) {
  const labels = [...drawing.querySelectorAll("text")].filter((label) => label.textContent).map(inkOf);
  const cards = [...drawing.querySelectorAll('rect[rx="8"][stroke]')].map((frame) => frame.getBoundingClientRect());
  return labels.flatMap((label, i) => [
    ...(sticksOut(label, drawing.getBoundingClientRect()) ? [`outside the picture: ${label.text}`] : []),
    ...(cards.some((card) => overlap(label, card) && sticksOut(label, card))
      ? [`across a card's edge: ${label.text}`]
      : []),
    ...labels
      .slice(i + 1)
      .filter((other) => overlap(label, other))
      .map((other) => `collide: ${label.text} | ${other.text}`),
  ]);
}

/** @param {HTMLElement} root @returns {string[]} */
function faultsIn(root) {
  const broken = root.innerHTML.match(/.{0,40}(NaN|undefined|Infinity|\bnull\b|\[object).{0,20}/);
  const untranslated = document.documentElement.lang !== "ru" && root.textContent.match(/.{0,30}[А-яЁё].{0,30}/);
  return [
    ...(broken ? [`not a value: ${broken[0]}`] : []),
    ...(untranslated ? [`untranslated: ${untranslated[0]}`] : []),
    ...(root.scrollWidth > root.clientWidth ? ["wider than the lesson"] : []),
    ...[...root.querySelectorAll("svg")].flatMap(faultsOfPicture),
  ];
}

const lesson = Object.assign(document.createElement("div"), { className: "card lesson" });
document.getElementById("learnArea").replaceChildren(lesson);

/** The page translates a change at once and fits its labels in the next task. */
async function inspect(name) {
  await Promise.resolve();
  await new Promise((next) => setTimeout(next));
  lesson.getBoundingClientRect();
  await document.fonts.ready;
  return faultsIn(lesson).map((fault) => `${name}: ${fault}`);
}

/** Every figure as it is by default, and with all the arguments that lessons and video scripts give it. */
export async function figureFaults() {
  const blocks = MODULES.flatMap((module) => module.lessons).flatMap(({ blocks }) => blocks);
  const uses = [...blocks, ...Object.values(VIDEOS).flatMap(({ scenes }) => scenes)].filter(({ fig }) => fig);
  const frames = uses.flatMap(({ fig, args, steps = [{ args }] }) => steps.map((step) => [fig, step.args ?? {}]));
  const faults = [];
  for (const frame of new Set([...Object.keys(FIGURES).map((fig) => [fig, {}]), ...frames].map(JSON.stringify))) {
    const [fig, args] = JSON.parse(frame);
    lesson.replaceChildren(picture(FIGURES[fig](args)));
    faults.push(...(await inspect(frame)));
  }
  return faults;
}

function extremesOf(control) {
  if (control.type === "select-one") return [...control.options].map(({ value }) => ({ value }));
  if (control.type === "checkbox") return [{ checked: !control.checked }];
  const values = {
    range: [control.min, control.max],
    number: ["", "0", "-5", "0.0001", "1000000000"],
    text: ["", "<b>"],
  };
  return values[control.type].map((value) => ({ value }));
}

/** Each control in turn is put to each of its extremes; a choice is left on its last one for those that follow. */
export async function simulatorFaults() {
  const faults = [];
  for (const [name, build] of Object.entries(SIMS)) {
    lesson.replaceChildren(build());
    faults.push(...(await inspect(name)));
    for (const [i, control] of lesson.querySelectorAll("input, select").entries()) {
      const usual = control.type === "number" ? [{ value: control.value }] : [];
      for (const state of [...extremesOf(control), ...usual]) {
        Object.assign(control, state).dispatchEvent(new Event("input", { bubbles: true }));
        faults.push(...(await inspect(`${name}, control ${i} at ${JSON.stringify(state)}`)));
      }
    }
  }
  return faults;
}

export async function fittingFaults() {
  const labels = [
    txt(190, 20, "short"),
    txt(5, 40, "short", { anchor: "end" }),
    txt(100, 60, "long ".repeat(20), { anchor: "middle" }),
  ];
  lesson.replaceChildren(picture(svg(200, 70, labels.join(""), "labels")));
  const faults = await inspect("first fitting");
  const fitted = lesson.innerHTML;
  lesson.append("");
  await inspect("second fitting");
  return lesson.innerHTML === fitted ? faults : [...faults, "the second fitting moved a label"];
}
