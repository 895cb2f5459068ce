// The outcome of scenario D: each variant's figures, how far they move with its preset, and the worst start.

import { lineChart } from "../../ui/charts/lines.js";
import { h, row, table } from "../../ui/dom.js";
import { DASH, date, fixed, mn, orDash, pct0 } from "../../ui/format.js";
import { stripTerms, tn } from "../../ui/markup.js";
import { cell, prose } from "../../ui/widgets.js";
import { short } from "../logic/catalog.js";
import { D_LESSONS, D_TITLES, dPhrase, dRange } from "../logic/holding.js";
import { help, lessonLinks } from "../shared/parts.js";

/** @typedef {{v: string, index?: number, preset?: any, label?: string}} Variant Holding has no preset. */

const HEAD = ["Вариант", "Итог", "Годовых", "Наибольшее падение", "Худший год", "Дней до восстановления", "Сделок"];
/** @type {Record<string, string>} */
const COLORS = { hold: "--mut", share: "--acc", sma: "--fig-blue", dca: "--good", ladder: "--fig-violet" };

const pct = orDash((x) => mn(pct0(x).replace(/^(?!-)/, "+")));
const figure = (/** @type {string} */ text) => cell({ class: "nowrap" }, text);

/** A variant's part of an answer's member, at its preset. @type {(byVariant: any, variant: Variant) => any} */
const partOf = (byVariant, { v, index }) => (index === undefined ? byVariant[v] : byVariant[v][index]);

/** @param {Variant} variant */
const nameOf = ({ v, label = "" }) => [h("b", null, tn(D_TITLES[v])), label && [" (", label, ")"]];

/** @param {Variant} variant @param {import("../../answers.js").HoldingVariant} run */
function figuresRow(variant, { total, cagr, maxDrawdown, worstYear, recoveryDays, trades }) {
  const year = worstYear ? `${worstYear.year}: ${pct(worstYear.ret)}` : DASH;
  const figures = [pct(total), pct(cagr), pct(maxDrawdown), year].map(figure);
  return row([nameOf(variant), ...figures, recoveryDays ?? "не восстановился", trades], {
    class: variant.preset && "scn-joined",
  });
}

/** @type {(variant: Variant, run: import("../../answers.js").HoldingVariant, variants: any) => HTMLTableRowElement} */
function rangeRow({ v, preset }, run, variants) {
  const { total, mdd } = dRange(variants[v]);
  const place = total[1] > total[0] ? (run.total - total[0]) / (total[1] - total[0]) : 0.5;
  const line = [
    h("span", { class: "scn-range", "aria-hidden": "true" }, h("i", { style: `left: ${place * 100}%` })),
    `при всех трёх значениях: итог от ${pct(total[0])} до ${pct(total[1])}, падение от ${pct(mdd[0])} до ${pct(mdd[1])} · против удержания: ${dPhrase(run, variants.hold)}`,
    v === "ladder" &&
      run.trades === 1 &&
      h("div", null, `продаж не было: цена не выросла на +${preset.step} % от входа`),
  ];
  return row([cell({ colspan: HEAD.length, class: "help" }, line)], { class: "scn-sequel" });
}

/** @param {import("../../answers.js").HoldingComparison["series"]} series @param {Variant[]} shown */
function chart(series, shown) {
  /** @param {unknown} _ @param {number} i */
  const point = (_, i) =>
    Object.fromEntries(shown.map((variant) => [variant.v, Math.log10(partOf(series, variant)[i])]));
  const curves = shown.map(({ v }) => ({ key: v, color: COLORS[v], label: stripTerms(D_TITLES[v]) }));
  return [
    h("p", { class: "tag" }, "Капитал (логарифмическая шкала), 1 = старт"),
    lineChart(series.t.map(point), curves, { logarithmic: true }),
  ];
}

/** @param {import("../../answers.js").HoldingComparison} answer @param {Variant[]} shown */
function fromPeak({ peak, peakT }, shown) {
  const line = (/** @type {Variant} */ variant) => [
    nameOf(variant),
    pct(partOf(peak, variant).total),
    pct(partOf(peak, variant).maxDrawdown),
  ];
  return [
    h("h3", null, `Если бы начали на вершине ${date(peakT)}`),
    help(
      "Начало — максимум [[Удержание (buy&hold)|удержания]] перед его наибольшим падением: худший момент для покупки на этой истории.",
    ),
    table(["Вариант", "Итог", "Наибольшее падение"], shown.map(line)),
  ];
}

/** @type {(answer: import("../../answers.js").HoldingComparison, shown: Variant[]) => import("../../ui/dom.js").Child} */
export function comparisonView(r, shown) {
  const rows = shown.flatMap((variant) => {
    const run = partOf(r.variants, variant);
    return [figuresRow(variant, run), ...(variant.preset ? [rangeRow(variant, run, r.variants)] : [])];
  });
  return [
    h(
      "p",
      { class: "tag" },
      `${short(r.symbol)} · ${date(r.from)} — ${date(r.to)} · ${fixed(r.years, 1)} лет · дневные свечи`,
    ),
    table(HEAD, rows),
    chart(r.series, shown),
    r.peak && fromPeak(r, shown),
    prose(
      "Меньше падение — меньше и рост: спокойные варианты покупают меньший риск ценой меньшей доходности. Это сравнение на прошлых данных, а не совет и не прогноз.",
      "box measured plain",
    ),
    lessonLinks(D_LESSONS),
  ];
}
