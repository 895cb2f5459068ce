import { last, times } from "../../sim/maths.js";
import { inSample, walkForward } from "../../sim/ml.js";
import { DATA } from "../data.js";
import {
  arrow,
  bars,
  byIndex,
  C,
  card,
  cards,
  columns,
  figure,
  fmt,
  LEFT,
  legend,
  loopBack,
  multiple,
  note,
  panel,
  pct,
  RIGHT,
  rect,
  short,
  txt,
  withRisk,
} from "../draw.js";
import { ML_MODELS } from "../price-data.js";
import { GROWTH, history, historyChart, holdingSeries, runCache, sourceNote, stretch } from "./prices.js";

const botLoop = () =>
  figure(
    "Цикл торгового бота",
    "Бот повторяет пять действий по кругу, и сломаться может каждое.",
    loopBack(
      cards(
        [
          withRisk(card("eye", C.blue, "Данные"), "пропуски и задержки"),
          withRisk(card("chart", C.blue, "Сигнал"), "ошибка в правиле"),
          withRisk(card("shield", C.blue, "Риск"), "нет лимита потерь"),
          withRisk(card("swap", C.blue, "Заявка"), "отказ или повтор"),
          withRisk(card("document", C.blue, "Учёт"), "позиция не сходится"),
        ],
        "→",
      ),
      "следующая свеча — следующий круг",
    ),
  );

const LATENCIES = [
  { label: "сервер рядом с биржей", ms: 0.3, color: C.green },
  { label: "облако в том же регионе", ms: 5, color: C.blue },
  { label: "домашний компьютер", ms: 120, color: C.gold },
  { label: "человек с телефоном", ms: 1500, color: C.red },
];

function latency() {
  const rows = LATENCIES.map(({ ms, ...row }) => ({
    ...row,
    size: Math.max(3, (330 * Math.log10(10 * ms)) / Math.log10(15000)),
    value: `${short(ms)} мс`,
  }));
  return figure(
    "Задержка от сигнала до заявки",
    "Там, где решает скорость, частный трейдер опаздывает в сотни и тысячи раз.",
    bars(rows, 160),
    note("Порядок величин для примера, шкала логарифмическая."),
  );
}

function walkScheme() {
  const [x0, unit, rowHeight] = [LEFT + 22, 68, 26];
  const windows = times(5, (i) => [
    txt(LEFT + 4, i * rowHeight + 14, String(i + 1), { size: 12, color: C.dim }),
    rect(x0 + i * unit, i * rowHeight, 3 * unit - 2, 20, { fill: C.blue, opacity: 0.4, radius: 3 }),
    rect(x0 + (i + 3) * unit, i * rowHeight, unit - 2, 20, { fill: C.gold, opacity: 0.5, radius: 3 }),
  ]);
  const axis = 5 * rowHeight + 6;
  return figure(
    "Окна проверки вперёд",
    "Модель учится на прошлом и отвечает за следующий отрезок. Затем окно сдвигается.",
    legend([
      { label: "обучение", color: C.blue, shape: "band" },
      { label: "проверка на новых днях", color: C.gold, shape: "band" },
    ]),
    panel(
      axis + 18,
      windows.flat(),
      arrow(x0, axis, RIGHT, axis, { width: 1.2 }),
      txt(RIGHT, axis + 18, "время", { size: 11, color: C.dim, anchor: "end" }),
    ),
    note("В итог идут только отрезки проверки, склеенные один за другим."),
  );
}

/** Rows of [label, model options, accuracy in sample, accuracy walk-forward] for BTC with five lagged returns. */
export const ML_SUMMARY = ML_MODELS.map(
  ([label, options], i) => /** @type {const} */ ([label, options, DATA.mlAccuracy[i][0], DATA.mlAccuracy[i][1]]),
);

function mlInVsOut() {
  const height = 160;
  /** @param {number} accuracy @param {string} color */
  const bar = (accuracy, color) => ({ size: height * accuracy, value: pct(accuracy, 1), color });
  const groups = ML_SUMMARY.map(([label, , seen, unseen]) => ({
    label,
    bars: [bar(seen, C.blue), bar(unseen, C.gold)],
  }));
  return figure(
    "Точность моделей на знакомых и новых днях",
    "Доля угаданных дней BTC: выучить прошлое легко, а на новых днях выходит почти монетка.",
    legend([
      { label: "на данных обучения", color: C.blue },
      { label: "проверка вперёд", color: C.gold },
      { label: "монетка: 50 %", color: C.dim, shape: "dash" },
    ]),
    columns(groups, { height, level: height / 2 }),
    sourceNote(),
  );
}

/** @type {ReturnType<typeof runCache<ReturnType<typeof walkForward>>>} */
const cachedRun = runCache(40);

/** @typedef {{model: string, k: number, lags: number, train?: number, last?: number}} RunOptions */

function mlWalk({ coin = "btc", model = "logit", k = 15, lags = 5, train = 730 } = {}) {
  /**
   * @param {string} kind
   * @param {(c: number[], options: RunOptions) => ReturnType<typeof walkForward>} method
   * @param {RunOptions} options
   */
  const run = (kind, method, options) =>
    cachedRun(kind + JSON.stringify({ coin, ...options }), () => method(history(coin).c, options));
  const { preds, eq, hold, n, acc, ic, upShare } = run("wf", walkForward, { model, k, lags, train });
  const seen = run("is", inSample, { model, k, lags, last: train });
  const series = [holdingSeries(hold), { pts: byIndex(eq), width: 1.6, label: "модель" }];
  return figure(
    "Модель против удержания при проверке вперёд",
    `Дней проверки: ${fmt(n)}. Точность ${pct(acc, 1)} при доле дней роста ${pct(upShare, 1)}, IC = ${fmt(ic, 3)}. На данных обучения точность была бы ${pct(seen.acc, 1)}.`,
    historyChart(stretch(history(coin), preds[0].i), series, GROWTH),
    note(
      `Итог модели: ${multiple(last(eq))}, удержания: ${multiple(last(hold))}. IC — корреляция прогноза с доходностью следующего дня.`,
    ),
    sourceNote(coin),
  );
}

const llmRoles = () =>
  figure(
    "Где языковая модель помогает, а где нет",
    "Языковой модели стоит поручать то, что вы сможете проверить.",
    cards([
      card(
        "check",
        C.green,
        "Помогает",
        "объяснить термин",
        "записать идею точными правилами",
        "написать и разобрать код",
        "найти слабые места проверки",
      ),
      card(
        "alert",
        C.red,
        "Не помогает",
        "предсказать цену",
        "помнить числа без источника",
        "проверить идею на прошлом, о котором она читала",
        "отвечать за ваши деньги",
      ),
    ]),
  );

export default { botLoop, latency, walkScheme, mlInVsOut, mlWalk, llmRoles };
