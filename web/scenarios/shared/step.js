// The frame of a step: the scenario's title, the step bar, the chips, the question and the foot.

import { $, button, h } from "../../ui/dom.js";
import { exchangeName } from "../../ui/format.js";
import { scenario, stepsFor } from "../logic/catalog.js";
import { reachableStep, stepState } from "../logic/progress.js";
import { plain, warning } from "./parts.js";
import { memoryOf, work } from "./state.js";
import { go, live } from "./view.js";

/**
 * @typedef {import("../../ui/dom.js").Child} Child
 * @typedef {import("../logic/catalog.js").ActiveScenario} ActiveScenario
 *
 * @typedef {object} Foot
 * @property {Child} [note]
 * @property {unknown[]} [warnings] texts; what is not a text is skipped
 * @property {Child} [main] the button that leads on
 *
 * @typedef {object} Step
 * @property {string} [ask] the heading, when it is not the step's title
 * @property {Child} body
 * @property {() => Foot} [foot] asked again at every refresh
 * @property {boolean} [wide]
 *
 * @typedef {object} Flow How one scenario is drawn.
 * @property {Record<string, (a: ActiveScenario) => Step>} steps by step id
 * @property {import("../logic/chips.js").ChipsOf} chips
 * @property {(a: ActiveScenario) => void} [prepare] completes the scenario and brings the form into line with it
 * @property {(a: ActiveScenario) => boolean} [underWay] its calculation was asked for and has no outcome yet
 * @property {(a: ActiveScenario) => boolean} [busy] its calculation is running, so the step cannot be left
 */

/** @type {(label: Child, act: () => unknown, enabled?: boolean) => HTMLButtonElement} */
export const mainButton = (label, act, enabled = true) =>
  h("button", { type: "button", class: "main", disabled: !enabled, onclick: () => act() }, label);

/** The button to the following step. @type {(a: ActiveScenario, enabled: unknown, act?: () => unknown) => HTMLButtonElement} */
export function nextButton(a, enabled, act = () => go(a.step + 1)) {
  return mainButton(`Далее: ${stepsFor(a)[a.step].title} →`, act, Boolean(enabled));
}

/** On a phone the decision card has no room beside the table, and is a step of its own. @param {ActiveScenario} a */
export function toDecisionButton(a) {
  const next = nextButton(a, true);
  next.classList.add("phone");
  return next;
}

/** @type {(a: ActiveScenario, flow: Flow) => Child} */
function navigation(a, flow) {
  const steps = stepsFor(a);
  const { done, open } = stepState(a, flow.underWay?.(a));
  /** @param {number} n @param {Child} label @param {Record<string, unknown>} [attrs] */
  const link = (n, label, attrs) =>
    h("button", { type: "button", disabled: !open[n] || flow.busy?.(a), onclick: () => go(n), ...attrs }, label);
  /** @param {import("../logic/catalog.js").ScenarioStep} step */
  const pill = ({ n, title }) => {
    if (n === a.step)
      return link(n, [`${n} `, title], { class: "on", "aria-current": "step", disabled: false, onclick: null });
    return link(n, [done[n] ? "✓ " : `${n} `, title], { class: done[n] && "done" });
  };
  const { exchange, feePct } = work.currentReq();
  const chips = flow.chips({ ...a, exchangeName: exchangeName(exchange), fee: feePct });
  return [
    h(
      "nav",
      { class: "scn-steps", "aria-label": "Шаги задачи" },
      steps.map((step) => [step.n > 1 && h("span", { class: "ar", "aria-hidden": "true" }, "›"), pill(step)]),
      link(a.step - 1, "‹", { class: "phone", "aria-label": "Предыдущий шаг" }),
      h("span", { class: "phone" }, `Шаг ${a.step} из ${steps.length} · ${steps[a.step - 1].title}`),
      link(a.step + 1, "›", { class: "phone", "aria-label": "Следующий шаг" }),
    ),
    h(
      "div",
      { class: "scn-chips" },
      chips.map(({ step, text }) => link(step, text.includes("[[") ? plain(text) : text)),
    ),
  ];
}

/** @type {(a: ActiveScenario, flow: Flow, foot?: Foot) => Child} */
function footer(a, flow, { note, warnings = [], main } = {}) {
  const back = button("← Назад", () => go(a.step - 1), "sec");
  back.disabled = Boolean(flow.busy?.(a));
  return h(
    "div",
    { class: "scn-foot" },
    h("div", { class: "scn-warns" }, warnings.map(warning)),
    a.step > 1 && !a.created && back,
    h("span", { class: "grow" }, note),
    main,
  );
}

/** @type {(a: ActiveScenario, flow: Flow) => Child} */
export function stepScreen(a, flow) {
  flow.prepare?.(a);
  a.step = reachableStep(stepState(a, flow.underWay?.(a)), a.step);
  const { id, title } = stepsFor(a)[a.step - 1];
  const { ask = title, body, foot, wide = false } = flow.steps[id](a);
  $("scenario").classList.toggle("wide", wide);
  return [
    h("div", { class: "scn-kicker" }, scenario(a.id)?.title),
    live(() => navigation(a, flow)),
    warning(memoryOf(a).notice),
    h("h2", { class: "scn-ask", tabindex: -1 }, ask),
    body,
    live(() => footer(a, flow, foot?.())),
  ];
}
