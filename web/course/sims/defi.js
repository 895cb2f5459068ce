import { lpVsHold, makePool, swap } from "../../sim/amm.js";
import { healthFactor, liquidate, liquidationPrice, maxBorrow, rates as ratesAt } from "../../sim/lending.js";
import { fmt } from "../draw.js";
import pools from "../figures/pools.js";
import protocols from "../figures/protocols.js";
import {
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

/** @param {{x: number, y: number, buyY: number}} values */
function showSwap({ x, y, buyY }) {
  const usable = plottable(x, y);
  const pool = usable ? makePool(x, y) : makePool(NaN, NaN);
  const { out, before, after, avgPrice, impact } = swap(pool, "y", buyY);
  return [
    usable && drawing(pools.ammCurve({ buyY, pool })),
    result(
      buyY === 0
        ? "Сдвиньте ползунок."
        : `Получено ${fmt(out, 4)} ETH. Цена пула была ${fmt(before, 2)}, стала ${fmt(after, 2)}; в среднем вы заплатили ${fmt(avgPrice, 2)} — на ${percent(impact, 2)} % дороже (из них 0,3 % — комиссия поставщикам).`,
    ),
  ];
}

export function amm() {
  const controls = {
    x: numberField("ETH в пуле", 100),
    y: numberField("USDT в пуле", 200000),
    buyY: slider("купить ETH на, USDT:", { min: 0, max: 100000, step: 1000, value: 10000 }),
  };
  return simulator("Пул x·y = k", controls, showSwap).box;
}

/** The slider is logarithmic, from a tenth of the price to ten times it. @param {number} position */
const ratioAt = (position) => 10 ** (position / 100);

/** @param {{position: number, feesPct: number, days: number}} values */
function showPoolShare({ position, feesPct, days }) {
  const { hold, lpNoFees, lp, il: loss, vsHold } = lpVsHold(1000, ratioAt(position), { feesApr: feesPct / 100, days });
  const comparison = vsHold >= 0 ? "лучше" : "хуже";
  return result(
    `Вложили $1000 поровну в ETH и USDT. Удержание: $${fmt(hold)}. Доля в пуле без комиссий: $${fmt(lpNoFees)} (${percent(loss)} %). С комиссиями: $${fmt(lp)} — ${comparison} удержания на ${percent(Math.abs(vsHold))} %.`,
  );
}

export function il() {
  const ratioText = (/** @type {number} */ position) =>
    (position < 0 ? "÷" : "×") + fmt(ratioAt(Math.abs(position)), 2);
  const controls = {
    position: slider("цена ETH изменилась в, раз:", { min: -100, max: 100, value: 30 }, ratioText),
    feesPct: numberField("доход от комиссий, % годовых", 15),
    days: numberField("срок, дней", 365),
  };
  return simulator("Пул против удержания", controls, showPoolShare).box;
}

/** @param {{amount: number, priceNow: number, debt: number, fallPct: number}} values */
function showLoan({ amount, priceNow, debt, fallPct }) {
  const price = priceNow * (1 - fallPct / 100);
  const [limit, health, level] = [
    maxBorrow(amount * priceNow),
    healthFactor(amount * price, debt),
    liquidationPrice(amount, debt),
  ];
  const after = liquidate({ amount, price, debt });
  const line = result(
    `Можно занять до $${fmt(limit)} (75 % залога). Здоровье займа при цене ${priceText(price)}: ${fmt(health, 2)}. Ликвидация при цене ${priceText(level)} (падение на ${percent(Math.max(0, 1 - level / priceNow))} %).`,
    debt > limit && "Долг больше допустимого — протокол такой заём не выдаст.",
    after.liquidated &&
      `Ликвидация: погашено $${fmt(after.repaid)} долга, забрано ${quantityText(after.seized)} ETH; премия ликвидатору — ваша потеря $${fmt(after.penalty)}. Осталось ${quantityText(after.amount)} ETH и долг $${fmt(after.debt)}.`,
  );
  if (health < 1.2) line.classList.add(health < 1 ? "bad" : "warn");
  return line;
}

export function lending() {
  const controls = {
    amount: numberField("залог, ETH", 1),
    priceNow: numberField("цена ETH сейчас", 2000),
    debt: numberField("долг, USDC", 1000),
    fallPct: slider("цена ETH упала на, %:", { min: 0, max: 80, value: 0 }),
  };
  return simulator("Заём под залог", controls, showLoan).box;
}

/** @param {{usedPct: number}} values */
function showRates({ usedPct }) {
  const { borrow, supply, u } = ratesAt(usedPct / 100);
  return [
    drawing(protocols.ratesCurve({ u })),
    result(
      `Заёмщики платят ${percent(borrow, 2)} % годовых, вкладчики получают ${percent(supply, 2)} %: проценты платят только с занятой части (${usedPct} %), а 10 % забирает протокол.`,
    ),
  ];
}

export function rates() {
  const controls = { usedPct: slider("загрузка пула, %:", { min: 0, max: 100, value: 60 }) };
  return simulator("Откуда процент вкладчика", controls, showRates).box;
}
