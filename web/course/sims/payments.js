import { arrive, METHODS, ONRAMP_CHECKED } from "../../sim/onramp.js";
import { dollars, fmt, shownDate } from "../draw.js";
import agents from "../figures/agents.js";
import taxes, { METHOD_NAMES } from "../figures/taxes.js";
import { choice, drawing, numbered, numberField, remark, reseed, result, simulator } from "./widgets.js";

export function agentLimits() {
  const controls = {
    attackRate: choice(
      "поддельные счета",
      [
        [0.05, "редко (5 % дней)"],
        [0.1, "иногда (10 % дней)"],
        [0.3, "часто (30 % дней)"],
      ],
      0.1,
    ),
    perTx: choice("лимит на платёж", numbered([1, 2, 5, 50], dollars), 2),
    daily: choice("лимит на день", numbered([3, 10, 30], dollars), 10),
    allowlist: choice("белый список получателей", [
      [true, "включён"],
      [false, "выключен"],
    ]),
    seed: reseed("Другой месяц"),
  };
  return simulator("Лимиты кошелька агента", controls, (args) => [
    drawing(agents.limitsChart(args)),
    remark(
      "Учебная модель: $500 на старте, 20 честных платежей в день по 10–30 центов, поддельный счёт — на $200. Денег и сетей здесь нет.",
    ),
  ]).box;
}

export function taxLots() {
  const controls = { method: choice("способ учёта", Object.entries(METHOD_NAMES)) };
  return simulator("Какая цена покупки списывается", controls, (args) => drawing(taxes.costMethods(args))).box;
}

const WAYS_TO_BUY = {
  bank: "биржа + банковский перевод",
  p2p: "P2P",
  card: "карта через сервис покупки",
  mobile: "мобильные деньги",
  atm: "криптомат",
};

/** @param {Parameters<typeof arrive>[0]} purchase */
function showArrival(purchase) {
  const { fair, arrived, arrivedBtc, lossPct } = arrive(purchase);
  return [
    result(
      `По рынку: ${fmt(fair, 2)} USDT. Дойдёт: ${fmt(arrived, 2)} USDT (${fmt(arrivedBtc, 6)} BTC). Потери: ${fmt(lossPct, 1)} %.`,
    ),
    remark(
      `Типичные значения на ${shownDate(ONRAMP_CHECKED)} — ориентир, не реклама; у вашей площадки они другие — проверьте сами и подставьте свои.`,
    ),
  ];
}

export function onramp() {
  const method = choice("способ", Object.entries(WAYS_TO_BUY));
  const costs = {
    feePct: numberField("комиссия способа, %", METHODS.bank.feePct),
    spreadPct: numberField("спред, %", METHODS.bank.spreadPct),
    withdrawFee: numberField("комиссия вывода, USDT", METHODS.bank.withdrawFee),
    networkFee: numberField("комиссия сети, USDT", METHODS.bank.networkFee),
  };
  method.node.addEventListener("input", () => {
    for (const [name, field] of Object.entries(costs))
      field.write(
        METHODS[/** @type {keyof typeof METHODS} */ (method.read())][/** @type {keyof typeof costs} */ (name)],
      );
  });
  const controls = {
    amount: numberField("сумма в местной валюте", 10000),
    rate: numberField("курс: местной валюты за 1 USDT", 18.5),
    method,
    ...costs,
    btcPrice: numberField("цена BTC, USDT", 90000),
  };
  return simulator("Сколько дойдёт до кошелька", controls, showArrival).box;
}
