import { compound, last, rng, sum, times } from "../../sim/maths.js";
import { drawdowns } from "../../sim/ruin.js";
import { byIndex, C, card, cards, chart, columns, figure, note, pct, signedPct, ticksAt } from "../draw.js";

const courseMap = () =>
  figure(
    "Схема двух режимов программы",
    "Два режима связаны: урок объясняет, рабочий режим даёт проверить самому.",
    cards(
      [
        card(
          "book",
          C.blue,
          "Учебный режим",
          "уроки, схемы и симуляторы",
          "вопросы для самопроверки",
          "словарь терминов",
        ),
        card(
          "chart",
          C.green,
          "Рабочий режим",
          "проверка идей на истории",
          "журнал попыток",
          "учебная торговля без денег",
        ),
      ],
      { to: "попробовать", back: "что это?" },
    ),
  );

/** Heads per person. One stream serves everyone, so a larger crowd starts with the same people. @param {number} n */
export function coinFlipCounts(n, flips = 10, seed = 7) {
  const random = rng(seed);
  return times(n, () => sum(times(flips, () => Number(random() < 0.5))));
}

function coinFlips({ n = 10, seed = 7 } = {}) {
  const counts = coinFlipCounts(n, 10, seed);
  const best = Math.max(...counts);
  const people = times(11, (heads) => counts.filter((count) => count === heads).length);
  const groups = people.map((count, heads) => ({
    label: String(heads),
    bars: [
      {
        size: (150 * count) / Math.max(...people),
        value: count ? String(count) : "",
        color: heads === best ? C.gold : C.blue,
      },
    ],
  }));
  return figure(
    "Сколько орлов выпало у участников",
    `Участников: ${n}, каждый бросает монету 10 раз. Лучший результат: ${best} из 10.`,
    columns(groups, { height: 150 }),
    note("Под столбцом — число орлов, над столбцом — сколько человек его получили."),
  );
}

function equityDrawdown({ seed = 3, days = 300 } = {}) {
  const random = rng(seed);
  const eq = compound(times(days, () => 1 + (random() - 0.48) * 0.06));
  const { dd, worst } = drawdowns(eq);
  const trough = dd.indexOf(worst);
  const peak = dd.lastIndexOf(0, trough);
  return figure(
    "Кривая капитала и её худшая просадка",
    `Итог за весь срок: ${signedPct(last(eq) - 1)}. Но по дороге счёт падал от вершины на ${pct(-worst)}.`,
    chart([{ pts: byIndex(eq.map((value) => 100 * value)), label: "капитал, старт = 100" }], {
      xlab: "дни",
      xticks: ticksAt(times(7, (i) => Math.round((i * days) / 6))),
      bands: [{ x1: peak, x2: trough, color: C.red }],
      keys: [{ label: "худшая просадка", color: C.red, shape: "band" }],
      marks: [
        { x: peak, y: 100 * eq[peak], color: C.green, label: "вершина", anchor: "middle", dx: 0, dy: -10 },
        { x: trough, y: 100 * eq[trough], color: C.red, label: pct(worst), dy: 14 },
      ],
    }),
  );
}

export default { courseMap, coinFlips, equityDrawdown };
