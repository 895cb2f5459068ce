// The analysis's look at the future: the held-out stretch and the rolling walk-forward.

import { api } from "../api.js";
import { button, fill, h, labelled, options, runAction, table } from "../dom.js";
import { DASH, date, fixed, pct, plural } from "../format.js";
import { loadJournal } from "../journal/records.js";
import { sentences, termNode, tn } from "../markup.js";
import { variantInWords } from "../param-words.js";
import { prose } from "../widgets.js";

/** The windows chosen last; the next card offers them again. */
const wfSel = { isYears: 2, oosMonths: 6 };

const excuse = (block) => block?.unavailable ?? block?.message;
/** A period whose dates never break inside. */
const span = (from, to) =>
  h("span", null, h("span", { class: "whole" }, date(from)), " — ", h("span", { class: "whole" }, date(to)));

/** The most telling thing that the two checks have to say. @type {(walkForward: any, holdout: any) => string} */
export const futureVerdict = (walkForward, holdout) =>
  walkForward?.verdictText ?? holdout?.check?.verdict ?? excuse(walkForward) ?? excuse(holdout) ?? DASH;

/** @type {(walkForward: {windows: {isBase: boolean}[], changes: number}) => string} */
export function choiceNote({ windows, changes }) {
  const base = windows.filter((window) => window.isBase).length;
  const few = `Исходные параметры выбраны в ${base} из ${windows.length} окон, выбор менялся ${changes} раза.`;
  const other = `Исходные параметры выбраны в ${base} из ${windows.length} окон, выбор менялся ${changes} раз.`;
  return plural(changes, other, few, other);
}

function holdoutPart(holdout) {
  if (!holdout?.check) return prose(excuse(holdout) ?? DASH);
  const line = (name, period, part) => [
    name,
    period,
    ...[part.total, part.cagr, part.maxDrawdown].map(pct),
    fixed(part.tExcess, 2),
    pct(part.benchTotal),
    tn(part.verdict),
  ];
  return [
    table(
      ["Отрезок", "Период", "Идея", "Годовая доходность", "Просадка", "t", "Эталон", "Вердикт"],
      [
        line("Изучение (первые 70 %)", span(holdout.from, holdout.cut), holdout.learn),
        line("Проверка (последние 30 %)", span(holdout.cut, holdout.to), holdout.check),
      ],
    ),
    prose(holdout.explain, "help"),
    prose(holdout.seenText, "plain warn"),
    prose(
      "[[Песочница и отложенная выборка|Отложенный отрезок]] [[Планка значимости|планку]] не поднимает: это та же гипотеза, что и обычная проверка.",
      "help",
    ),
  ];
}

function windowRow(req, { isFrom, oosFrom, oosTo, label, params, isBase, isTotal, oosTotal, oosRefTotal }) {
  const shown = label === "исходные" ? label : variantInWords({ label, params }, req);
  const chosen = isBase && shown !== "исходные" ? `${shown} (исходные)` : shown;
  return [span(isFrom, oosFrom), span(oosFrom, oosTo), chosen, pct(isTotal), pct(oosTotal), pct(oosRefTotal)];
}

function walkForwardPart(block, req) {
  if (!block?.result) return prose(excuse(block) ?? DASH);
  const { result, explain } = block;
  const benchmark = result.benchmarks.find((row) => row.chosen);
  const glued = sentences(
    `Склеенная кривая [[Окно проверки|окон проверки]]: идея ${pct(result.strategy.total)} (${pct(result.strategy.cagr)} годовых), эталон «${result.benchmarkLabel}» ${pct(benchmark?.total)} (${pct(benchmark?.cagr)} годовых).`,
    `t = ${fixed(result.tExcess, 2)} при [[Планка значимости|планке]] ${fixed(result.plank, 2)}.`,
    result.verdict,
  );
  return [
    h("div", { class: "box measured plain" }, glued),
    prose(`[[Эффективность walk-forward]]: ${block.efficiency == null ? "нет" : fixed(block.efficiency, 2)}`),
    explain.slice(0, -1).map((line) => prose(line, "help")),
    prose(choiceNote(block)),
    prose(explain.at(-1), "help"),
    table(
      ["Изучение", "Проверка", "Выбранные параметры", "На изучении", "На проверке", "Эталон на проверке"],
      block.windows.map((window) => windowRow(req, window)),
    ),
    prose(
      block.repeat
        ? "Такой [[Walk-forward (скользящая проверка)|walk-forward]] уже был в журнале: [[Планка значимости|планка]] не изменилась."
        : `Записано в журнал одной попыткой; уникальных попыток теперь ${block.attempts}.`,
      "help",
    ),
  ];
}

function rememberWindows(block) {
  if (block?.isYears) Object.assign(wfSel, { isYears: block.isYears, oosMonths: block.oosMonths });
}

/** @type {(analysis: any, req: any) => HTMLElement} */
export function futureBox({ walkForward, holdout }, req) {
  const summary = h("summary");
  const resultPart = h("div");
  const show = (block) => {
    rememberWindows(block);
    fill(summary, "Проверка на будущем: ", termNode(futureVerdict(block, holdout), undefined, { plain: true }));
    fill(resultPart, walkForwardPart(block, req));
  };
  show(walkForward);
  const box = (...kids) => h("details", { id: "wfBox", class: "box dense" }, summary, kids);
  if (holdout?.unavailable) return box(prose(holdout.unavailable));

  const years = h(
    "select",
    { value: wfSel.isYears },
    options(["1 год", "2 года", "3 года", "4 года"].map((text, i) => [i + 1, text])),
  );
  const months = h(
    "select",
    { value: wfSel.oosMonths },
    options([3, 6, 9, 12].map((count) => [count, `${count} мес.`])),
  );
  const errorLine = h("p", { class: "err", role: "alert" });
  const recalculate = async (relabel) => {
    const windows = { isYears: Number(years.value), oosMonths: Number(months.value) };
    const onProgress = ({ done, total }) => relabel(`Считаю: окно ${done} из ${total}…`);
    show(await api("api/analysis/walkforward", { ...req, walkForward: windows }, { onProgress }));
    loadJournal();
  };
  const run = button(
    "Пересчитать walk-forward",
    () => runAction(run, { busy: "Считаю…", errorLine }, recalculate),
    "sec",
  );
  return box(
    h("h4", null, tn("[[Песочница и отложенная выборка|Отложенный отрезок]]")),
    holdoutPart(holdout),
    h("h4", null, tn("Скользящий [[Walk-forward (скользящая проверка)|walk-forward]]")),
    h("div", { class: "inline bottom" }, labelled("Окно изучения", years), labelled("Окно проверки", months), run),
    prose(
      "Каждый расчёт [[Walk-forward (скользящая проверка)|walk-forward]] с новыми окнами — новая попытка в журнале: перебор длин окон тоже подгонка.",
      "help",
    ),
    errorLine,
    resultPart,
  );
}
