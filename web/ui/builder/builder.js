// The rule builder: the form of the strategy "custom".

import { $, button, fill, h, keepingFocus, labelled, options } from "../dom.js";
import { sentences } from "../markup.js";
import { indicatorOf, meta } from "../meta.js";
import { paramInput, prose } from "../widgets.js";
import {
  CAL_VALUES,
  calendarOptions,
  completed,
  EXIT_LABELS,
  emptySpec,
  freshName,
  levelOptions,
  outputOptions,
  repair,
  ruleSentences,
} from "./spec.js";

/** @typedef {import("./spec.js").Spec} Spec */

const NUMBER = "__num__";

/** @type {Spec | null} */
let custom = null;
/** @type {((spec: Spec | null) => void) | null} */
let listener = null;
let indSeq = 1;

export const getCustom = () => structuredClone(custom);

/** Takes a completed copy of the rules, without drawing. @param {object | null | undefined} spec */
export function replaceCustom(spec) {
  custom = spec ? completed(spec) : null;
}

/** Sets the one function that hears of every change of the rules. @param {any} fn */
export function onBuilder(fn) {
  listener = typeof fn === "function" ? fn : null;
}

function builderChanged() {
  fill($("ruleWords"), sentences(...ruleSentences(custom ?? {})));
  listener?.(getCustom());
}

/** A handler that changes the rules' structure, and so draws the builder again. @param {(value: string) => unknown} change */
const restructure =
  (change) =>
  ({ target }) => {
    change(target.value);
    renderBuilder();
  };

/** A handler for a value that nothing else depends on; the fields stay in place, and with them the focus. */
const store =
  (owner, member, read = /** @type {(text: string) => unknown} */ (Number)) =>
  ({ target }) => {
    owner[member] = read(target.value);
    builderChanged();
  };

const select = (label, choices, value, onchange) => h("select", { "aria-label": label, value, onchange }, choices);
const box = (title, ...kids) => h("div", { class: "box" }, h("h4", null, title), kids);
const removeButton = (items, item) =>
  button(
    "Убрать",
    restructure(() => items.splice(items.indexOf(item), 1)),
    "sec small",
  );

/** @param {Spec} spec */
function sideBox(spec) {
  const sides = options([
    ["long", "Покупка (лонг): зарабатываем на росте"],
    ["short", "Шорт: зарабатываем на падении"],
  ]);
  return box(
    "Направление сделок",
    select(
      "Направление сделок",
      sides,
      spec.side,
      restructure((side) => Object.assign(spec, { side })),
    ),
    prose(
      spec.side === "short"
        ? "[[Шорт|Шорт]]: «вход» открывает [[Шорт|шорт]] (продаём в долг), «выход» закрывает (выкупаем). [[Стоп-лосс|Стоп-лосс]] стоит ВЫШЕ цены входа, цель — ниже, скользящий [[Стоп-лосс|стоп]] идёт сверху за минимумом. Убыток при росте цены теоретически не ограничен."
        : "Покупка: «вход» покупает, «выход» продаёт. [[Стоп-лосс|Стоп-лосс]] стоит ниже цены входа, цель выше.",
      "help",
    ),
  );
}

/** @type {(spec: Spec, use: import("./spec.js").IndicatorUse) => HTMLElement} */
function indicatorRow(spec, use) {
  const indicator = indicatorOf(use.id);
  const rename = ({ target }) => {
    use.name = target.value.trim();
    drawRules(spec);
  };
  const params = indicator?.params.map((def) =>
    labelled(
      def.label.split(",")[0],
      paramInput(def, { value: use.params[def.key] ?? def.def, onchange: store(use.params, def.key) }),
    ),
  );
  return h(
    "div",
    { class: "indicator" },
    h(
      "div",
      { class: "inline" },
      labelled("Имя", h("input", { type: "text", value: use.name, spellcheck: "false", oninput: rename })),
      h("b", null, indicator?.title ?? use.id),
      params,
      removeButton(spec.indicators, use),
    ),
    h("details", null, h("summary", null, "Что это простыми словами"), prose(indicator?.plain)),
  );
}

/** @param {Spec} spec */
function indicatorsBox(spec) {
  const choice = select("Индикатор", options(meta.indicators.map(({ id, title }) => [id, title])));
  const add = () =>
    spec.indicators.push({ name: freshName(spec, choice.value, () => indSeq++), id: choice.value, params: {} });
  return box(
    "1. Индикаторы",
    prose(
      "Добавьте один или несколько. Каждому можно задать период и другие параметры. Подробное описание — раздел «Индикаторы» в справке.",
      "help",
    ),
    spec.indicators.map((use) => indicatorRow(spec, use)),
    h("div", { class: "inline" }, choice, button("Добавить индикатор", restructure(add), "sec")),
  );
}

/** @type {(spec: Spec, condition: import("./spec.js").Condition, side: "left" | "right") => HTMLElement} */
function operandFields(spec, condition, side) {
  const value = condition[side];
  const isNumber = typeof value === "number";
  const choices = [
    options(levelOptions(spec)),
    h("optgroup", { label: "Календарь" }, options(calendarOptions())),
    options([[NUMBER, "число…"]]),
  ];
  const pick = restructure((name) => Object.assign(condition, { [side]: name === NUMBER ? 0 : name }));
  const names = CAL_VALUES.get(condition[side === "left" ? "right" : "left"]);
  const number = names
    ? select("Число", options(names.map((name, i) => [i + 1, `${name} (${i + 1})`])), value, store(condition, side))
    : h("input", { type: "number", step: "any", "aria-label": "Число", value, onchange: store(condition, side) });
  const label = side === "left" ? "Что сравниваем" : "С чем сравниваем";
  return h("div", { class: "operand" }, select(label, choices, isNumber ? NUMBER : value, pick), isNumber && number);
}

function conditionRow(spec, block, condition) {
  const byWeekday = condition.left === "dow" || condition.right === "dow";
  return [
    h(
      "div",
      { class: "inline condition" },
      operandFields(spec, condition, "left"),
      select("Сравнение", options(Object.entries(meta.ops)), condition.op, store(condition, "op", String)),
      operandFields(spec, condition, "right"),
      removeButton(block.conditions, condition),
    ),
    prose(
      byWeekday &&
        "Чтобы войти в четверг, укажите среду (3): вход идёт на открытии следующей [[Японская свеча|свечи]].",
      "help",
    ),
  ];
}

function conditionsBox(spec, block, title, hint) {
  const matches = options([
    ["all", "всё сразу (И)"],
    ["any", "хотя бы одно (ИЛИ)"],
  ]);
  const match = select("Выполняется:", matches, block.match, store(block, "match", String));
  const add = () => block.conditions.push({ left: "close", op: ">", right: outputOptions(spec)[0]?.[0] ?? 0 });
  return box(
    title,
    prose(hint, "help"),
    block.conditions.length > 1 && h("div", { class: "inline" }, h("span", { class: "tag" }, "Выполняется:"), match),
    block.conditions.map((condition) => conditionRow(spec, block, condition)),
    button("Добавить условие", restructure(add), "sec"),
  );
}

/** @param {Spec} spec */
function protectionBox(spec) {
  const number = (member, caption) =>
    labelled(
      caption,
      h("input", { type: "number", min: 0, step: "any", value: spec[member], onchange: store(spec, member) }),
    );
  const level = (member, caption) => {
    const choices = options([["", "— выключено —"], ...levelOptions(spec)]);
    return labelled(
      caption,
      select(
        null,
        choices,
        spec[member] ?? "",
        store(spec, member, (name) => name || null),
      ),
    );
  };
  return box(
    "4. Защита и время (0 — выключено)",
    h(
      "div",
      { class: "row" },
      number("stopAtr", EXIT_LABELS.stopAtr),
      number("takeAtr", EXIT_LABELS.takeAtr),
      number("trailAtr", EXIT_LABELS.trailAtr),
      number("maxBars", "Продать через N свечей"),
    ),
    prose(
      "Уровни вместо [[ATR|ATR]]: [[Стоп-лосс|стоп]] и цель берутся со [[Японская свеча|свечи]] сигнала и больше не двигаются. Цель в [[R (риск сделки)|R]] считается от расстояния до [[Стоп-лосс|стопа]]; [[Безубыток|безубыток]] переносит [[Стоп-лосс|стоп]] на цену входа, когда цена прошла столько R в нашу сторону.",
      "help",
    ),
    h(
      "div",
      { class: "row" },
      level("stopLevel", spec.side === "short" ? "Стоп от уровня (выше входа)" : "Стоп от уровня (ниже входа)"),
      number("stopOffsetAtr", EXIT_LABELS.stopOffsetAtr),
      level("takeLevel", "Цель от уровня"),
      number("takeR", EXIT_LABELS.takeR),
      number("breakevenR", EXIT_LABELS.breakevenR),
    ),
  );
}

/** Draws the boxes that use the indicators' names, leaving the name being typed in place. @param {Spec} spec */
function drawRules(spec) {
  repair(spec);
  fill(
    $("ruleBoxes"),
    conditionsBox(
      spec,
      spec.entry,
      "2. Когда покупать (условия входа)",
      "Например: цена закрытия больше [[EMA|EMA]], а [[RSI|RSI]] меньше 60.",
    ),
    conditionsBox(
      spec,
      spec.exit,
      "3. Когда продавать (условия выхода, необязательно)",
      "Можно оставить пустым и использовать [[Стоп-лосс|стоп]], цель или выход по времени.",
    ),
    protectionBox(spec),
    h("div", { class: "box measured" }, h("h4", null, "Правила словами"), h("p", { id: "ruleWords", class: "plain" })),
  );
  builderChanged();
}

export function renderBuilder() {
  custom ??= emptySpec();
  const spec = custom;
  keepingFocus($("builder"), () => {
    fill($("builder"), sideBox(spec), indicatorsBox(spec), h("div", { id: "ruleBoxes" }));
    drawRules(spec);
  });
}
