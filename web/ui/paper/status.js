// The body of a session's card, for each kind of session.

import { candleChart } from "../charts/candle-box.js";
import { lineChart } from "../charts/lines.js";
import { h, table } from "../dom.js";
import { dt, fixed, joined, money, pct, pct0, price, sig6, signedPercent, stopAfter } from "../format.js";
import { sentences, tn } from "../markup.js";
import { gridDeal, outcome } from "../result/bot-details.js";
import { sideName } from "../result/figures.js";
import { prose, tone } from "../widgets.js";

/**
 * @typedef {import("../dom.js").Child} Child
 * @typedef {object} Body
 * @property {([label: string, value: Child] | false)[]} stats the figures after the capital
 * @property {Child} [remarks]
 * @property {[hold: string, own: string]} curves
 * @property {Child} trades
 * @property {string} [model] how the trades are modelled
 */

/** A change that is already in percent, signed and coloured. @param {number} changePct */
export const change = (changePct) =>
  h("span", { class: tone(changePct === 0 ? null : changePct > 0) }, signedPercent(changePct));

const slashed = (left, right) => `${left} / ${right}`;
const alarm = (text) => prose(text, "plain bad");
const tableOr = (head, rows, emptyText) => (rows.length > 0 ? table(head, rows) : prose(emptyText, "help"));
const exitTime = (trade) => (trade.open ? "открыта" : dt(trade.exitT));
/** The next action as a sentence; some of the layer's texts already end with their own full stop. */
const actionSentence = ({ actionText }) => [actionText, stopAfter(actionText)];
/** @type {(st: any) => [string, Child]} */
const nextAction = (st) => ["Следующее действие", h("span", { class: "warn" }, st.actionText)];

function gridHolding({ perp, coinQty, cashQuote, quote }) {
  const [coins, cash] = [sig6(Math.abs(coinQty)), money(cashQuote, quote)];
  if (!perp) return `${coins} монеты и ${cash}`;
  const side = coinQty === 0 ? "нет" : (coinQty > 0 && "лонг") || "шорт";
  return `позиция ${side} ${coins} монеты, маржа ${cash}`;
}

function gridRemarks(st) {
  const reach = (px) => (px ? sig6(px) : "не наступит");
  const orders = st.orders.map(({ side, px, qty }) => [gridDeal({ side }), sig6(px), sig6(qty)]);
  const range = [
    tn(
      `Диапазон ${sig6(st.lower)} — ${sig6(st.upper)} ${st.quote}, ${st.levels} уровней, шаг ${fixed(st.stepPct, 2)} %. Последняя цена ${sig6(st.price)}.`,
    ),
    " ",
    actionSentence(st),
    st.trailShifts > 0 && [
      " ",
      tn(st.side === "short" ? `Сдвигов вниз: ${st.trailShifts}.` : `Сдвигов вверх: ${st.trailShifts}.`),
    ],
  ];
  return [
    alarm(
      st.ruined &&
        `Ликвидация ${dt(st.liquidatedAt)} UTC по цене около ${sig6(st.liquidationPx)}: вложение потеряно, сетка остановлена.`,
    ),
    prose(
      st.perp &&
        !st.stopped &&
        `Ликвидация, если цена пойдёт в одну сторону и исполнит все заявки на пути: вниз — ${reach(st.liqDown)}, вверх — ${reach(st.liqUp)}.`,
    ),
    h("p", { class: "plain" }, range),
    orders.length > 0 && table(["Ближайшие заявки", "Цена", "Количество"], orders),
  ];
}

/** @type {(st: any) => Body} */
function gridBody(st) {
  const sum = (amount) => money(amount, st.quote);
  const trades = st.trades.map((trade) => [
    dt(trade.t),
    gridDeal(trade),
    sig6(trade.px),
    sig6(trade.qty),
    sum(trade.profit),
  ]);
  return {
    stats: [
      ["Просто держать монету", change(st.holdReturnPct)],
      [`Прибыль кругов / переоценка (${st.quote})`, slashed(sum(st.gridProfitQuote), sum(st.revaluationQuote))],
      ["Кругов / новых свечей", slashed(st.rounds, st.newBars)],
      ["Сейчас в сетке", gridHolding(st)],
      st.perp && ["Фандинг / комиссии", slashed(sum(st.fundingQuote), sum(st.feesQuote))],
    ],
    remarks: gridRemarks(st),
    curves: ["Удержание", "Бумажная сетка"],
    trades: tableOr(["Время (UTC)", "Сделка", "Цена", "Количество", "Прибыль круга"], trades, "Сделок пока не было."),
    model:
      st.params.intrabar === "one"
        ? "Модель на свечах: круги внутри свечи засчитываются не больше одного (мягко)."
        : "Модель на свечах: круги внутри свечи не засчитываются (строго).",
  };
}

/** @type {(st: any) => Body} */
function ladderBody(st) {
  const sales = st.trades.map(({ t, qty, px, amount }) => [dt(t), sig6(qty), sig6(px), money(amount, st.quote)]);
  return {
    stats: [
      ["Просто держать за то же время", change(st.holdReturnPct)],
      ["В кэше / монеты", slashed(money(st.cashQuote, st.quote), sig6(st.coinQty))],
      ["Продаж / новых свечей", slashed(st.sells, st.newBars)],
      nextAction(st),
    ],
    curves: ["Удержание", "Лестница"],
    trades: tableOr(["Время (UTC)", "Продано монеты", "Цена", "Получено"], sales, "Продаж пока не было."),
    model: "Продажа — по цене открытия свечи с комиссией и проскальзыванием, обратно монета не покупается.",
  };
}

/** @type {(st: any) => Body} */
function dcaBody(st) {
  const buys = st.trades.map(({ t, amount, px, qty }) => [dt(t), money(amount, st.quote), sig6(px), sig6(qty)]);
  return {
    stats: [
      ["Разовая покупка всего бюджета в начале", change(st.holdReturnPct)],
      ["Вложено / в кэше", slashed(money(st.spentQuote, st.quote), money(st.cashQuote, st.quote))],
      ["Монеты / средняя цена", slashed(sig6(st.coinQty), sig6(st.avgPrice))],
      ["Покупок / новых свечей", slashed(st.buys, st.newBars)],
      nextAction(st),
    ],
    curves: ["Разовая покупка", "DCA"],
    trades: buys.length > 0 && table(["Время (UTC)", `Сумма (${st.quote})`, "Цена", "Монеты"], buys),
    model: "Покупка — по цене открытия свечи с комиссией и проскальзыванием.",
  };
}

/** @type {(st: any) => Body} */
function carryBody(st) {
  const trades = st.trades.map((trade) => [dt(trade.entryT), exitTime(trade), pct(trade.ret), trade.note]);
  return {
    stats: [
      ["Просто держать монету", change(st.holdReturnPct)],
      ["Фандинг / комиссии", slashed(money(st.fundingUsd, "USDT"), money(st.feesUsd, "USDT"))],
      ["Позиция", st.held ? "спот + шорт фьючерса" : "в деньгах"],
      ["Новых свечей / сделок закрыто", slashed(st.newBars, st.closedTrades)],
      nextAction(st),
    ],
    remarks: alarm(st.ruined && "[[Фьючерс|Фьючерс]] ликвидирован: торговля в этой сессии остановлена."),
    curves: ["Удержание", "Бумажный carry"],
    trades: tableOr(["Вход", "Выход", "Результат", "Примечание"], trades, "Сделок пока не было."),
    model: "Модель единого счёта, обе ноги — по открытию свечи после сигнала.",
  };
}

function signalPosition({ weights, share, target, held, positionPct }) {
  if (weights) return `доля монеты ${pct(share)} (цель ${pct0(target)})`;
  return joined(", ", held ? "в рынке" : "в деньгах", positionPct < 100 && `доля сделки ${positionPct} %`);
}

function openTradeNote({ openTrade: trade, side, leverage }) {
  const kind = joined(", ", sideName(side), leverage > 1 && `плечо ${leverage}x`);
  return sentences(
    `Открытая сделка (${kind}): вход ${dt(trade.entryT)} по ${price(trade.entryPrice)}, пока ${signedPercent(trade.unrealizedPct)}.`,
    trade.liqPrice > 0 && `Цена ликвидации: ${price(trade.liqPrice)}.`,
  );
}

/** @type {(st: any) => Body} */
function signalBody(st) {
  const trades = st.trades.map((trade) => [
    dt(trade.entryT),
    exitTime(trade),
    price(trade.entryPrice),
    outcome(trade.ret, trade.liquidated),
  ]);
  return {
    stats: [
      ["Просто держать за то же время", change(st.holdReturnPct)],
      ["Позиция", signalPosition(st)],
      nextAction(st),
      ["Новых свечей / сделок закрыто", `${st.newBars} / ${st.closedTrades} (прибыльных ${st.wins})`],
    ],
    remarks: [
      alarm(
        st.ruined &&
          "Позиция ликвидирована: [[Маржа (залог)|залог]] потерян, учебный счёт обнулён. Торговля в этой сессии остановлена.",
      ),
      st.openTrade && h("p", { class: "plain" }, openTradeNote(st)),
    ],
    curves: ["Удержание", "Бумажный счёт"],
    trades: tableOr(["Вход", "Выход", "Цена входа", "Результат"], trades, "Сделок пока не было."),
  };
}

/** A status carries a flag named after its kind. */
const BODIES = { grid: gridBody, ladder: ladderBody, dca: dcaBody, carry: carryBody };

/** @type {(st: any) => Child} */
export function statusView(st) {
  const lastCandle = `Последняя закрытая свеча: ${dt(st.lastBarT)} UTC.`;
  if (st.waiting) {
    const intro = tn("Новых закрытых [[Японская свеча|свечей]] после старта пока нет.");
    return [h("p", { class: "plain" }, intro, " ", h("b", null, actionSentence(st))), prose(lastCandle, "help")];
  }
  const bodyOf = Object.entries(BODIES).find(([kind]) => st[kind])?.[1] ?? signalBody;
  const { stats, remarks, curves, trades, model } = bodyOf(st);
  const capital = ["Капитал сейчас", [h("b", null, money(st.equity, st.reportCcy)), " (", change(st.returnPct), ")"]];
  const stat = (figure) => figure && h("div", null, h("span", { class: "tag" }, figure[0]), figure[1]);
  return [
    h("div", { class: "stats" }, [capital, ...stats].map(stat)),
    remarks,
    lineChart(st.series, [
      { key: "hold", color: "--mut", label: curves[0] },
      { key: "equity", color: "--acc", label: curves[1] },
    ]),
    candleChart(st.chart),
    trades,
    h("p", { class: "help" }, sentences(lastCandle, model, "Учебная торговля без денег, не инвестиционный совет.")),
  ];
}
