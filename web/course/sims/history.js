// Simulators over the stored price history. Their figures name the source of the prices themselves.

import algorithms from "../figures/algorithms.js";
import charts from "../figures/charts.js";
import risk from "../figures/risk.js";
import strategies from "../figures/strategies.js";
import testing from "../figures/testing.js";
import { checkBox, choice, coinChoice, drawing, feeChoice, numbered, remark, reseed, simulator } from "./widgets.js";

const YEARS = [2018, 2019, 2020, 2021, 2022, 2023];

export function chart() {
  const controls = {
    coin: coinChoice(),
    years: choice(
      "период",
      [
        [1, "1 год"],
        [3, "3 года"],
        [0, "вся история"],
      ],
      3,
    ),
    sma50: checkBox("SMA 50"),
    sma200: checkBox("SMA 200", true),
    bb: checkBox("Боллинджер"),
    dc: checkBox("Дончиан"),
    showRsi: checkBox("RSI"),
  };
  return simulator("График с индикаторами", controls, (args) => drawing(charts.priceChart(args))).box;
}

export function dca() {
  const controls = {
    startYear: choice("начать в", numbered([...YEARS, 2024]), 2021),
    months: choice(
      "покупать в течение",
      [
        [12, "1 года"],
        [24, "2 лет"],
        [36, "3 лет"],
      ],
      24,
    ),
  };
  return simulator("DCA или всё сразу", controls, (args) => [
    drawing(strategies.dcaVsLump(args)),
    remark(
      "Сравнивается одна и та же сумма: DCA вкладывает её частями, «всё сразу» — в первый день. Стоимость показана на последний день периода покупок.",
    ),
  ]).box;
}

/** @type {[string, string][]} */
const RULES = [
  ["smaTrend", "тренд: цена выше SMA 200"],
  ["donchian", "черепахи: пробой 20, выход 10"],
  ["rsiRevert", "возврат: RSI < 30, выход RSI > 55"],
];

export function strategyLab({ rule = "smaTrend" } = {}) {
  return simulator(
    "Три механики на истории BTC",
    { rule: choice("правило", RULES, rule), fee: feeChoice() },
    (args) => [
      drawing(strategies.strategyOnBtc(args)),
      remark(
        "Иллюстрация, а не проверка: одна монета, одни параметры, без планки значимости и отложенных данных. Честная проверка — в рабочем режиме.",
      ),
    ],
  ).box;
}

export function lever() {
  const controls = { year: choice("с начала", numbered(YEARS), 2020) };
  return simulator("Плечо на истории BTC", controls, ({ year }) =>
    drawing(risk.leverHistory({ from: `${year}-01-01` })),
  ).box;
}

export function monkeys() {
  const controls = {
    coin: coinChoice(),
    count: choice("сколько обезьян", numbered([20, 100, 500, 2000]), 500),
    fee: feeChoice(),
    seed: reseed("Новые обезьяны"),
  };
  return simulator("500 обезьян", controls, (args) => [
    drawing(testing.monkeysChart(args)),
    drawing(testing.monkeysSplit(args)),
  ]).box;
}

export function overfit() {
  return simulator("Подгонка параметра", { coin: coinChoice() }, (args) => [
    drawing(testing.paramOverfit(args)),
    remark(
      "Песочница — первые 70 % истории монеты, отложенные данные — последние 30 %. Комиссия 0,1 % за смену позиции.",
    ),
  ]).box;
}

export function ml() {
  const controls = {
    coin: coinChoice(),
    model: choice("модель", [
      ["logit", "логистическая регрессия"],
      ["knn", "k ближайших соседей"],
    ]),
    k: choice("k (для соседей)", numbered([1, 5, 15, 50]), 15),
    lags: choice(
      "признаки",
      [
        [1, "доходность за 1 день"],
        [5, "за 5 дней"],
        [20, "за 20 дней"],
      ],
      5,
    ),
    train: choice(
      "окно обучения",
      [
        [365, "1 год"],
        [730, "2 года"],
      ],
      730,
    ),
  };
  return simulator("Модель на ценах: проверка вперёд", controls, (args) => {
    controls.k.node.hidden = args.model !== "knn";
    return [
      drawing(algorithms.mlWalk(args)),
      remark(
        "Модель переобучается каждые 30 дней только на прошлом. В рынке — когда вероятность роста больше 50 %, комиссия 0,1 % за смену позиции. Расчёт занимает до секунды.",
      ),
    ];
  }).box;
}
