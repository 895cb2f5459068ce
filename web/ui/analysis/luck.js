// The analysis's three random experiments: random entries, reordered trades and resampled trades.

import { button, h, list, table } from "../dom.js";
import { DASH, fixed, joined, pct, pct0 } from "../format.js";
import { sentences, stripTerms, tn } from "../markup.js";
import { openLesson } from "../navigation.js";
import { T } from "../translate.js";
import { prose } from "../widgets.js";

/** Where the caption of the idea's bin stands, in percent of the width; it keeps clear of the edges' own captions. */
export const markPosition = ({ markBin, counts }) =>
  Math.max(15, Math.min(85, ((markBin + 0.5) / counts.length) * 100));

/**
 * The height of a bin, in percent of the tallest. The bins are equal steps of the final capital, so the counts rise
 * and fall as a hump and plain heights show its shape; a bin that holds any run keeps a sliver, and its count stands
 * above it.
 */
export const binHeight = (count, tallest) => (count > 0 ? Math.max(2, (count / Math.max(1, tallest)) * 100) : 0);

/** How many times the final capital grows from one bin's start to the next, when the bins have a width. */
export function capitalStep(edges) {
  const step = (1 + edges[edges.length - 1]) / (1 + edges[edges.length - 2]);
  return Number.isFinite(step) && step > 1 ? step : null;
}

function histogramOf({ histogram, text }) {
  const { counts, edges, markBin } = histogram;
  const tallest = Math.max(1, ...counts);
  const bars = counts.map((count, bin) => {
    const range = `${pct0(edges[bin])} … ${pct0(edges[bin + 1])}: ${count}`;
    const own = bin === markBin;
    return h(
      "div",
      {
        class: own ? "on" : "",
        title: own ? `${range} (итог идеи)` : range,
        style: `height: ${binHeight(count, tallest)}%`,
      },
      count > 0 && h("span", { class: "mccount" }, String(count)),
    );
  });
  const lo = edges[0];
  const hi = edges[edges.length - 1];
  const step = capitalStep(edges);
  const mark = h("span", { class: "mcmark", style: `left: ${markPosition(histogram)}%` }, "▲ итог идеи");
  return [
    h("div", { class: "mchist", role: "img", "aria-label": stripTerms(T(text)) }, bars),
    h("div", { class: "mcaxis" }, h("span", null, pct0(lo)), mark, h("span", null, pct0(hi))),
    h(
      "p",
      { class: "mcscale" },
      "Ось логарифмическая по итоговому капиталу: каждый шаг — рост в одно и то же число раз",
    ),
    prose(
      joined(
        " ",
        `По горизонтали — итог случайного варианта, ${counts.length} столбиков от ${pct0(lo)} до ${pct0(hi)}.`,
        step && `Итоговый капитал у каждого следующего столбика в ${fixed(step, 2)} раза больше, чем у предыдущего.`,
        "По вертикали — число вариантов в столбике (подписано над ним).",
      ),
      "help mcnote",
    ),
  ];
}

function experiments({ random, permutation, bootstrap, notes }) {
  const drawdowns = [permutation.actual, permutation.median, permutation.p5, permutation.worst].map(pct);
  return [
    h("h4", null, "Случайные входы"),
    prose(
      "Те же сделки — столько же, той же длины, с тем же [[Плечо|плечом]] и издержками — в случайные моменты истории. Столбики показывают, сколько случайных вариантов дали такой итог.",
      "help",
    ),
    random
      ? [
          histogramOf(random),
          h(
            "p",
            { class: "plain" },
            sentences(random.text, "Это [[Эмпирическое p-значение|доля случайных входов не хуже]] идеи."),
          ),
        ]
      : prose("Случайные сделки той же длины не помещаются в историю"),
    button("Подробнее в уроке", () => openLesson("m11-3"), "sec small"),
    h("h4", null, "Перестановка сделок"),
    table(["Фактическая", "Медиана", "Хуже только 5 % вариантов", "Самая плохая"], [drawdowns]),
    prose(permutation.text),
    prose(
      "Фактическая [[Просадка|просадка]] здесь посчитана по цепочке сделок без времени вне рынка, поэтому может отличаться от [[Просадка|просадки]] кривой капитала выше.",
      "help",
    ),
    h("h4", null, tn("[[Бутстреп]] сделок")),
    prose(bootstrap.text),
    list(notes.map(tn), "help"),
  ];
}

/** @param {any} monteCarlo */
export function luckBox(monteCarlo) {
  const verdict = monteCarlo?.verdictText ?? monteCarlo?.message ?? monteCarlo?.unavailable ?? DASH;
  return h(
    "details",
    { id: "mcBox", class: "box" },
    h("summary", null, "Удача или закономерность: ", verdict),
    monteCarlo?.verdict ? experiments(monteCarlo) : prose(verdict),
  );
}
