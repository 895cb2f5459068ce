import { kelly, positionSize } from "../../sim/ruin.js";
import { fmt } from "../draw.js";
import risk from "../figures/risk.js";
import { drawing, numberField, percent, plottable, quantityText, result, simulator, slider } from "./widgets.js";

/** @param {{equity: number, riskPct: number, entry: number, stop: number}} values */
function showPosition({ equity, riskPct, entry, stop }) {
  const { units, notional, share } = positionSize({ equity, riskPct: riskPct / 100, entry, stop });
  const distance = Math.abs(entry - stop);
  const loss = units * distance;
  return result(
    `Купить ${quantityText(units)} монеты на $${fmt(notional)} (${percent(share)} % капитала). Стоп в ${percent(distance / entry)} % от входа: при срабатывании потеря $${fmt(loss)}, это ${percent(loss / equity)} % счёта.`,
    share > 1 && "Позиция больше капитала — понадобится плечо: стоп слишком близко или риск слишком велик.",
    "Проскальзывание на стопе сделает потерю чуть больше.",
  );
}

export function possize() {
  const controls = {
    equity: numberField("капитал, $", 10000),
    riskPct: numberField("риск на сделку, % капитала", 1),
    entry: numberField("цена входа", 100),
    stop: numberField("стоп", 92),
  };
  return simulator("Размер позиции по риску", controls, showPosition).box;
}

/** @param {number} fraction */
const kellyText = (fraction) =>
  `Доля по Келли: ${percent(fraction)} %. Больше Келли — рост медленнее при большем риске; больше двух Келли — капитал в среднем тает, хотя каждая сделка выгодна.`;

/** @param {{winPct: number, b: number, riskPct: number}} values */
function showGame({ winPct, b, riskPct }) {
  if (!(winPct >= 0 && winPct <= 100 && plottable(b))) return result(kellyText(NaN));
  const game = { p: winPct / 100, b, f: riskPct / 100 };
  const best = kelly(game.p, b);
  return [
    drawing(risk.ruinPaths(game)),
    // An even game may come out a rounding error above zero.
    best > 1e-12
      ? [drawing(risk.kellyCurve(game)), result(kellyText(best))]
      : result("У такой игры нет преимущества: ожидание сделки не больше нуля. Никакой размер ставки её не спасёт."),
  ];
}

export function ruin() {
  const controls = {
    winPct: numberField("доля выигрышей, %", 50, { min: 1, max: 99 }),
    b: numberField("выигрыш, R (убыток = 1R)", 1.2),
    riskPct: slider("риск на сделку, % капитала:", { min: 0.5, max: 40, step: 0.5, value: 5 }, (risked) =>
      fmt(risked, 1),
    ),
  };
  return simulator("Симулятор разорения", controls, showGame).box;
}
