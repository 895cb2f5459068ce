import { distanceToLiq, fee, liqPrice, makeBook, marketOrder } from "../../sim/market.js";
import { blackScholes, breakeven, probProfit } from "../../sim/option.js";
import { fmt } from "../draw.js";
import assets from "../figures/assets.js";
import exchanges, { DEMO_BOOK } from "../figures/exchanges.js";
import {
  choice,
  drawing,
  numberField,
  percent,
  plottable,
  priceText,
  quantityText,
  result,
  simulator,
  slider,
} from "./widgets.js";

/** @param {string} side @param {number} qty */
function fillText(side, qty) {
  const { filled, unfilled, avgPrice, worst, levelsUsed, slipBps, vsMidBps, notional } = marketOrder(
    makeBook(DEMO_BOOK),
    side,
    qty,
  );
  if (unfilled > 0) return `Стакана не хватило: исполнено ${quantityText(filled)} из ${quantityText(qty)}.`;
  return `Средняя цена ${fmt(avgPrice, 4)}, худшая ${fmt(worst, 2)}, уровней ${levelsUsed}. Проскальзывание от лучшей цены ${fmt(slipBps, 1)} б.п., от середины ${fmt(vsMidBps, 1)} б.п. Комиссия тейкера 0,1 %: ${fmt(fee(notional, 0.001), 3)} при сумме ${fmt(notional, 2)}.`;
}

export function book() {
  const controls = {
    qty: slider("объём рыночной заявки, монет:", { min: 0.1, max: 12, step: 0.1, value: 1 }, (qty) => fmt(qty, 1)),
    side: choice("сторона", [
      ["buy", "купить"],
      ["sell", "продать"],
    ]),
  };
  return simulator("Рыночная заявка в учебном стакане", controls, ({ qty, side }) => [
    drawing(exchanges.orderBook({ buy: side === "buy" ? qty : 0 })),
    result(fillText(side, qty)),
  ]).box;
}

/** In 2017-2026 BTC moved against its open by 3 % on about 100 days a year, by 8 % on 17 and by 15 % on 3. */
const HOW_OFTEN = [
  { below: 0.03, text: "несколько раз в неделю" },
  { below: 0.08, text: "несколько раз в месяц" },
  { below: 0.15, text: "несколько раз в год" },
  { below: Infinity, text: "редко" },
];

/** @param {{entry: number, lev: number, side: string, maintenancePct: number}} values */
function liquidationText({ entry, lev, side, maintenancePct }) {
  if (side === "long" && lev <= 1) return "Без плеча лонг не ликвидируется: цена должна упасть до нуля.";
  const position = { entry, lev, side, mmr: maintenancePct / 100 };
  if (position.mmr >= 1 / lev) return "Залог не больше поддерживающей маржи: такую позицию ликвидируют сразу.";
  const distance = distanceToLiq(position);
  const often = HOW_OFTEN.find(({ below }) => distance < below)?.text ?? "—";
  return `Цена ликвидации ≈ ${priceText(liqPrice(position))}: достаточно движения на ${percent(distance)} % против позиции. Для BTC такой ход за день бывает ${often}. Комиссии и фандинг приближают ликвидацию.`;
}

export function liq() {
  const controls = {
    entry: numberField("цена входа", 2000),
    lev: slider("плечо:", { min: 1, max: 100, value: 10 }, (lev) => `${lev}x`),
    side: choice("направление", [
      ["long", "лонг (на рост)"],
      ["short", "шорт (на падение)"],
    ]),
    maintenancePct: numberField("поддерживающая маржа, %", 0.5),
  };
  return simulator("Калькулятор ликвидации (упрощённый)", controls, (values) => result(liquidationText(values))).box;
}

/** @param {{type: string, side: string, S: number, K: number, days: number, volPct: number}} values */
function showOption({ type, side, S, K, days, volPct }) {
  const terms = { type, S, K, days, vol: volPct / 100 };
  const priced = plottable(S, K, days, volPct);
  const premium = priced ? Math.max(0, blackScholes(terms)) : NaN;
  const level = breakeven({ type, strike: K, premium });
  const otherwise =
    side === "long"
      ? "в остальных теряется вся премия или её часть"
      : "в остальных продавец оставляет премию себе, но в редких случаях теряет много";
  return [
    priced && drawing(assets.optionPayoff({ type, side, strike: K, premium, spot: S })),
    result(
      `Премия по модели: ${priceText(premium)} (${percent(premium / S)} % цены монеты). Безубыточность ${priceText(level)}. По той же модели купленный опцион окажется в плюсе примерно в ${percent(probProfit({ ...terms, premium }), 0)} % случаев — ${otherwise}. Модель грубая: настоящие цены на бирже другие.`,
    ),
  ];
}

export function option() {
  const controls = {
    type: choice("опцион", [
      ["call", "колл (право купить)"],
      ["put", "пут (право продать)"],
    ]),
    side: choice("сторона", [
      ["long", "купить"],
      ["short", "продать"],
    ]),
    S: numberField("цена монеты сейчас", 100),
    K: numberField("страйк", 110),
    days: numberField("дней до экспирации", 30, { min: 1 }),
    volPct: numberField("волатильность, % годовых", 60, { min: 1 }),
  };
  return simulator("Опцион: премия и выплата", controls, showOption).box;
}
