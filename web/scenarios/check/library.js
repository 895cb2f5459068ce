// The user's saved rule sets: the list to choose from, and the form that saves one.

import { ruleSentences } from "../../ui/builder/spec.js";
import { button, h, labelled, runAction, verbatim } from "../../ui/dom.js";
import { sentences } from "../../ui/markup.js";
import { T } from "../../ui/translate.js";
import { nothing, sentenceWithName } from "../../ui/widgets.js";
import { normalForm, OWN_TITLE } from "../logic/rules.js";
import { card, help } from "../shared/parts.js";
import { keyedRequest, shownOutcome } from "../shared/request.js";
import { memoryOf, save, work } from "../shared/state.js";
import { redraw } from "../shared/view.js";

/**
 * @typedef {import("../logic/catalog.js").ActiveScenario} ActiveScenario
 * @typedef {import("../../ui/dom.js").Child} Child
 * @typedef {import("../../answers.js").ListedRules} RuleSet
 */

const NAME_LENGTH = 60;
const UNSAVED = { savedAs: null, source: "empty", ideaTitle: OWN_TITLE };

/** The library, loaded once for a scenario and again after every change to it. @param {ActiveScenario} a */
function library(a) {
  memoryOf(a).library ??= keyedRequest(() => work.api("api/rules"), redraw);
  return memoryOf(a).library({});
}

/** @type {(a: ActiveScenario) => RuleSet | undefined} */
const savedSet = (a) => library(a).answer?.find((/** @type {RuleSet} */ set) => set.id === a.savedAs && !set.broken);

/** Whether the rules were edited since they were loaded or saved. @param {ActiveScenario} a */
export const changed = (a) => normalForm(a.spec) !== a.base;

/** @param {ActiveScenario} a */
export const unsaved = (a) => !a.savedAs || changed(a) || Boolean(library(a).answer && !savedSet(a));

/** A set that was deleted, here or on another device, leaves its rules with the scenario. @param {ActiveScenario} a */
export function forgetDeletedSet(a) {
  if (!a.savedAs || !library(a).answer || savedSet(a)) return;
  Object.assign(a, UNSAVED);
  save();
}

/**
 * A button that changes the library: `write` gives what follows from that for the scenario.
 * @param {ActiveScenario} a @param {Child} label @param {HTMLElement} errorLine
 * @param {() => Promise<object | false | undefined>} write
 */
function writeButton(a, label, errorLine, write, cls = "small") {
  const act = async () => {
    Object.assign(a, await write());
    save();
    Object.assign(memoryOf(a), { saving: false, renaming: null });
    library(a).retry();
  };
  const control = button(label, () => runAction(control, { errorLine }, act), cls);
  return control;
}

/** A button that opens or closes one of the library's forms. @param {ActiveScenario} a @param {string} label @param {object} forms */
const formButton = (a, label, forms) =>
  button(
    label,
    () => {
      Object.assign(memoryOf(a), forms);
      redraw();
    },
    "sec small",
  );

const nameInput = (/** @type {string} */ value) =>
  h("input", { value, maxlength: NAME_LENGTH, "aria-label": "Название" });
const newErrorLine = () => h("p", { class: "err", role: "alert" });

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function proposedName(a) {
  if (a.source.startsWith("idea:")) return T(a.ideaTitle).slice(0, NAME_LENGTH);
  return savedSet(a)?.name ?? T(`Мои правила ${(library(a).answer?.length ?? 0) + 1}`);
}

/** The button with this label or, once it was pressed, the form. @type {(a: ActiveScenario, label: string) => Child} */
export function saveControl(a, label) {
  if (!memoryOf(a).saving) return formButton(a, label, { saving: true });
  const [input, errorLine, set] = [nameInput(proposedName(a)), newErrorLine(), savedSet(a)];
  /** @param {string} [replacedId] */
  const saveAs = (replacedId) => async () => {
    const saved = work.api("api/rules/save", { id: replacedId, name: input.value, spec: a.spec });
    const { id, name } = await saved.catch((failure) => {
      throw new Error(failure?.message || "Не удалось сохранить");
    });
    return { savedAs: id, source: `mine:${id}`, base: normalForm(a.spec), ideaTitle: name };
  };
  return h(
    "div",
    { class: "box scn-save" },
    labelled("Название", input),
    h(
      "div",
      { class: "inline spaced-top" },
      set &&
        writeButton(
          a,
          sentenceWithName((name) => `Обновить «${name}»`, set.name),
          errorLine,
          saveAs(set.id),
        ),
      writeButton(a, set ? "Сохранить как новый" : "Сохранить", errorLine, saveAs(), set ? "sec small" : "small"),
      formButton(a, "Отмена", { saving: false }),
    ),
    errorLine,
  );
}

/** @param {ActiveScenario} a @param {RuleSet} set @param {HTMLElement} errorLine */
function renameControls(a, { id, name }, errorLine) {
  const input = nameInput(name);
  const rename = async () => {
    await work.api("api/rules/rename", { id, name: input.value });
    return id === a.savedAs && { ideaTitle: input.value.trim() };
  };
  return [input, writeButton(a, "Сохранить", errorLine, rename), formButton(a, "Отмена", { renaming: null })];
}

/** @type {(a: ActiveScenario, set: RuleSet, pick: (set: RuleSet) => void) => Child} */
function setCard(a, set, pick) {
  const errorLine = newErrorLine();
  const remove = async () =>
    confirm(T("Удалить набор правил?")) && void (await work.api("api/rules/delete", { id: set.id }));
  const controls = [
    !set.broken && [button("Выбрать", () => pick(set), "small"), formButton(a, "Переименовать", { renaming: set.id })],
    writeButton(a, "Удалить", errorLine, remove, "danger small"),
  ];
  return card(
    h(
      "div",
      { class: "titled" },
      h("b", null, verbatim(set.name)),
      h("span", { class: "tag" }, set.updated?.slice(0, 10)),
    ),
    set.broken
      ? help("Правила повреждены: выбрать нельзя, можно удалить.")
      : h(
          "p",
          { class: "help" },
          sentences(...ruleSentences(/** @type {object} a set that is not broken */ (set.spec))),
        ),
    h("div", { class: "inline" }, memoryOf(a).renaming === set.id ? renameControls(a, set, errorLine) : controls),
    errorLine,
  );
}

/** @type {(a: ActiveScenario, pick: (set: RuleSet) => void) => Child} */
export function libraryList(a, pick) {
  const outcome = library(a);
  const error = outcome.error && `Не удалось загрузить «Мои правила»: ${outcome.error}`;
  return shownOutcome({ ...outcome, error }, "Загружаю…", (sets) =>
    sets.length > 0
      ? sets.map((/** @type {RuleSet} */ set) => setCard(a, set, pick))
      : nothing("Здесь появятся правила, которые вы сохраните кнопкой «Сохранить как…»."),
  );
}
