// Small pieces that the steps of several scenarios draw alike.

import { button, h } from "../../ui/dom.js";
import { termNode, tn } from "../../ui/markup.js";
import { openLesson } from "../../ui/navigation.js";
import { T } from "../../ui/translate.js";
import { cell, prose } from "../../ui/widgets.js";
import { A_TF } from "../logic/catalog.js";
import { work } from "./state.js";
import { redraw } from "./view.js";

/**
 * @typedef {import("../../ui/dom.js").Child} Child
 * @typedef {import("../logic/catalog.js").ScenarioDecision} ScenarioDecision
 */

const STATUS_TONES = { passed: "good", below: "warn", lost: "bad", idle: "bad", error: "bad" };

/** A text with glossary markup, for a place where a term cannot be a button. @param {string} text */
export const plain = (text) => termNode(text, T, { plain: true });

/** @param {string | false | null | undefined} text */
export const help = (text) => prose(text, "help");

/** Nothing for what is not a text. @type {(text: unknown) => Child} */
export const warning = (text) => typeof text === "string" && h("p", { class: "plain warn" }, "⚠ ", tn(text));

/** @type {(...kids: Child[]) => HTMLElement} */
export const card = (...kids) => h("div", { class: "card" }, kids);

/** @type {(...buttons: Child[]) => HTMLElement} */
export const actions = (...buttons) => h("div", { class: "inline actions" }, buttons);

/** @type {(label: string, act: () => unknown) => HTMLButtonElement} */
export const link = (label, act) => button(label, act, "linkbtn");

/** A message with the button that answers it. @type {(message: Child, label: string, act: () => unknown, cls?: string) => HTMLElement} */
export const prompt = (message, label, act, cls = "plain warn") =>
  h("div", { class: "box scn-prompt" }, h("span", { class: cls }, message), button(label, act, "sec small"));

/** @type {(message: string, retry: () => unknown) => HTMLElement} */
export const errorLine = (message, retry) => prompt(h("span", { role: "alert" }, message), "Повторить", retry, "err");

/** @type {(kids: Child[], cls?: string) => HTMLElement} */
export const tiles = (kids, cls = "") => h("div", { class: `scn-tiles ${cls}` }, kids);

/** @param {{title: string, text?: string, act: () => unknown, on?: boolean, disabled?: boolean, cls?: string, extra?: Child}} content */
export function tile({ title, text, act, on, disabled, cls = "", extra }) {
  return h(
    "button",
    {
      type: "button",
      class: `scn-tile ${cls} ${on ? "on" : ""}`,
      "aria-pressed": on?.toString(),
      disabled,
      onclick: () => act(),
    },
    h("b", null, plain(title)),
    text ? plain(text) : null,
    extra,
  );
}

/** A tile with controls of its own inside; its title is the keyboard's way to pick it. @type {(choice: {title: string, on: boolean, act: () => unknown}, ...kids: Child[]) => HTMLElement} */
export function richTile({ title, on, act }, ...kids) {
  const onclick = ({ target }) => target.closest("details, select, .term, .termpop") || act();
  return h(
    "div",
    { class: on ? "scn-tile on" : "scn-tile", onclick },
    h("button", { type: "button", class: "rowlink", "aria-pressed": String(on) }, h("b", null, title)),
    kids,
  );
}

/** A row of buttons of which one is chosen. @type {(choices: any[], chosen: unknown, pick: (value: any) => unknown) => HTMLElement} */
export function toggles(choices, chosen, pick) {
  const toggle = ([value, label]) =>
    h(
      "button",
      {
        type: "button",
        class: "sec small",
        "aria-pressed": String(value === chosen),
        onclick: () => value === chosen || pick(value),
      },
      label,
    );
  return h("div", { class: "inline scn-toggles", role: "group" }, [...choices].map(toggle));
}

/** @type {(tfs: string[], chosen: string, pick: (tf: string) => unknown) => Child} */
export const candleToggles = (tfs, chosen, pick) => [
  h("div", { class: "scn-kicker scn-caption" }, "Свеча"),
  toggles(
    tfs.map((tf) => [tf, A_TF.get(tf)]),
    chosen,
    pick,
  ),
];

/** The approaches that these ideas belong to, as pairs of a key and a title. @param {string[]} keys */
export const approachesOf = (keys) =>
  work.APPROACHES.filter(({ key }) => keys.some((idea) => work.approachOf(idea) === key)).map(({ key, title }) => [
    key,
    title,
  ]);

/** Ideas as tiles under a filter by approach. @type {(ideas: import("../logic/catalog.js").Idea[], memory: {approach?: string}, tileOf: (idea: any) => Child, ...more: Child[]) => Child} */
export function ideaTiles(ideas, memory, tileOf, ...more) {
  const { approach = "" } = memory;
  const pick = (picked) => {
    memory.approach = picked;
    redraw();
  };
  const shown = ideas.filter((idea) => !approach || work.approachOf(idea.key) === approach);
  return [
    toggles([["", "Все"], ...approachesOf(ideas.map((idea) => idea.key))], approach, pick),
    tiles([shown.map(tileOf), more]),
  ];
}

/** @param {string} lesson */
export const lessonLink = (lesson, label = "Урок →") => link(label, () => openLesson(lesson));

/** @param {string[][]} lessons pairs of an id and a title */
export const lessonLinks = (lessons) =>
  h(
    "p",
    { class: "help" },
    "Уроки: ",
    lessons.map(([id, title], i) => [i > 0 && " · ", lessonLink(id, title)]),
  );

/** @type {(summary: string, attrs: object, ...kids: Child[]) => HTMLElement} */
export const more = (summary, attrs, ...kids) =>
  h("details", { class: "scn-more", ...attrs }, h("summary", null, summary), kids);

/** @type {(status: string, text: Child) => HTMLTableCellElement} */
export const statusCell = (status, text) => cell({ class: STATUS_TONES[status] }, text);

/** Two figures that are read against each other. @type {(own: string, other: string) => HTMLTableCellElement} */
export const versus = (own, other) =>
  cell({}, h("span", { class: "scn-figure" }, own), " ", h("span", { class: "scn-figure help" }, `/ ${other}`));

/** @type {(decision: ScenarioDecision) => Child} */
export const verdict = ({ phrase, note }) => [prose(phrase, "verdict"), help(note)];

/** @type {(decision: ScenarioDecision, buttonOf: (action: string) => [label: string, act: () => unknown], ...extra: Child[]) => HTMLElement} */
export function decisionCard(decision, buttonOf, ...extra) {
  return h(
    "div",
    { class: "card scn-decide" },
    h("div", { class: "scn-kicker" }, "Что дальше"),
    verdict(decision),
    decision.actions.map((action, i) => button(...buttonOf(action), i > 0 ? "sec" : undefined)),
    extra,
  );
}

/** @type {(content: Child, decision: Child) => HTMLElement} */
export const besideDecision = (content, decision) =>
  h("div", { class: "scn-two" }, h("div", { class: "scn-res" }, content), decision);
