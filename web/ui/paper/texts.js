// How paper sessions, planned and running, are put into words.

import { dt, exchangeName, joined, sig6 } from "../format.js";
import { ideaOf, strategyTitle } from "../meta.js";
import { gridDirection, sideName } from "../result/figures.js";

/** @typedef {{candle: string, share: string}} Shown The candle size and the position's share as the form words them. */

/** What a new session would trade. @type {(req: any, shown: Shown) => string} */
export function newSessionSummary(req, { candle, share }) {
  const { symbol, carry, grid, feePct, slipPct, reportCcy } = req;
  const exchange = exchangeName(req.exchange);
  if (carry) {
    return `Сейчас выбрано: carry (спот + шорт фьючерса), ${symbol}, свеча ${candle}, биржа ${exchange}. Вход при среднем фандинге за ${carry.payments} выплат выше ${carry.entryApr} % годовых, выход ниже ${carry.exitApr} % или при выплате ниже ${carry.emergencyApr} %. Комиссия спота ${feePct} %, фьючерса ${carry.perpFeePct} %, проскальзывание ${slipPct} %.`;
  }
  if (grid?.market === "perp") {
    const levels = joined(", ", `${grid.levels} уровней`, grid.trailing && "трейлинг");
    return `Сейчас выбрано: фьючерсная сетка (${gridDirection(grid.direction)}, плечо ${grid.leverage}x), ${symbol}, свеча ${candle}, биржа ${exchange}, ${levels}. Комиссия фьючерса ${grid.perpFeePct} %, проскальзывание ${slipPct} %, фандинг — по выплатам биржи.`;
  }
  if (grid) {
    const rounds = grid.intrabar === "one" ? "не больше одного (мягко)" : "не засчитываются (строго)";
    return `Сейчас выбрано: Сетка, ${symbol}, валюта отчёта ${reportCcy}, свеча ${candle}, биржа ${exchange}. Направление: сетка на споте, ${grid.levels} уровней, круги внутри свечи ${rounds}. Комиссия ${feePct} % с каждой сделки, проскальзывание ${slipPct} % у рыночных сделок.`;
  }
  const side = sideName((req.spec ?? ideaOf(req.strategy))?.side);
  return `Сейчас выбрано: ${strategyTitle(req.strategy)}, ${symbol}, валюта отчёта ${reportCcy}, свеча ${candle}, биржа ${exchange}. Направление: ${side}, плечо ${req.leverage}x, доля капитала в позиции ${share}. Комиссия ${feePct} %, проскальзывание ${slipPct} %, плата за удержание ${req.carryPct} % годовых.`;
}

/** @type {(plan: {amount: number, every: number, budget: number}, req: any, candle: string) => string} */
export function dcaNote({ amount, every, budget }, { symbol, exchange, feePct, slipPct }, candle) {
  if (!(amount > 0 && budget >= amount)) return "Бюджет должен быть не меньше одной покупки.";
  const buys = Math.ceil(budget / amount);
  return `Монета и свеча — с этапа «Проверка», биржа и издержки — из общих настроек: ${symbol}, ${candle}, ${exchangeName(exchange)}. Покупок: ${buys}, бюджет будет вложен целиком через ${(buys - 1) * (every || 1)} свеч. после первой. Каждая покупка — рыночная, комиссия ${feePct} % и проскальзывание ${slipPct} %.`;
}

function sessionKind({ strategy, params }) {
  switch (strategy) {
    case "custom":
      return "своя стратегия";
    case "carry":
      return "carry";
    case "grid":
      return params.market === "perp"
        ? `фьючерсная сетка ${params.levels} ур., ${gridDirection(params.direction)} ${params.leverage}x`
        : `сетка ${params.levels} ур.`;
    case "dca":
      return `DCA $${sig6(params.amount)} раз в ${params.every} свеч.`;
    case "ladder":
      return `лестница +${params.step} %, продать ${params.part} %`;
    default:
      return strategyTitle(strategy);
  }
}

/** The facts under a session's name. @type {(session: any) => string[]} */
export const sessionFacts = (session) =>
  [
    session.symbol,
    session.tf,
    exchangeName(session.exchange),
    sessionKind(session),
    session.reportCcy === "BTC" ? `капитал $${session.capital} (отчёт в BTC)` : `капитал $${session.capital}`,
    session.leverage > 1 && `плечо ${session.leverage}x`,
    `старт ${dt(session.startT)} UTC`,
  ].filter(Boolean);
