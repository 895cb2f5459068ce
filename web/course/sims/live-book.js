// The one simulator that reads the network: a public order book, fetched by the page itself and only on request.

import { EXCHANGE_HOSTS } from "../../config.js";
import { bestAsk, marketOrder, quantityFor, spreadBps } from "../../sim/market.js";
import { sum } from "../../sim/maths.js";
import { newestOnly } from "../../ui/api.js";
import { button } from "../../ui/dom.js";
import { clockTime } from "../../ui/format.js";
import { fmt } from "../draw.js";
import { choice, numberField, priceText, quantityText, remark, result, simulator } from "./widgets.js";

const COINS = ["BTC", "ETH", "SOL", "DOGE"];
const TIMEOUT_MS = 15000;

/** @returns {Promise<import("../../sim/market.js").Book>} */
async function fetchBook(symbol) {
  const query = new URLSearchParams({ category: "spot", symbol, limit: "200" });
  const address = `https://${EXCHANGE_HOSTS.bybit}/v5/market/orderbook?${query}`;
  const reply = await (await fetch(address, { signal: AbortSignal.timeout(TIMEOUT_MS) })).json();
  if (reply.retCode !== 0) throw new Error(reply.retMsg);
  const [bids, asks] = [reply.result.b, reply.result.a].map((side) => side.map((level) => level.map(Number)));
  if (!bids.length || !asks.length) throw new Error("the book is empty");
  return { bids, asks };
}

function purchaseText(book, amount) {
  const { qty, unspent } = quantityFor(book, amount);
  if (unspent > 1e-6) {
    const depth = sum(book.asks.map(([price, quantity]) => price * quantity));
    return `В загруженных 200 уровнях всего ${fmt(depth)} USDT — сумма больше, чем видно в стакане.`;
  }
  const { avgPrice, levelsUsed, slipBps } = marketOrder(book, "buy", qty);
  return `Покупка на ${fmt(amount)} USDT: средняя цена ${priceText(avgPrice)}, уровней ${levelsUsed}, проскальзывание ${fmt(slipBps, 2)} б.п. плюс комиссия тейкера.`;
}

function describe(book, loadedAt, amount) {
  const firstAsks = book.asks.slice(0, 5).map(([price, quantity]) => `${priceText(price)} × ${quantityText(quantity)}`);
  return [
    result(
      `${clockTime(loadedAt)}: лучшая цена продавца ${priceText(bestAsk(book))}, спред ${fmt(spreadBps(book), 2)} б.п.`,
      purchaseText(book, amount),
    ),
    remark(`Первые 5 уровней продавцов: ${firstAsks.join("; ")}`),
  ];
}

export function liveBook({ symbol = "BTCUSDT" } = {}) {
  const controls = {
    pair: choice(
      "пара",
      COINS.map((coin) => [`${coin}USDT`, `${coin}/USDT`]),
      symbol,
    ),
    amount: numberField("купить на сумму, USDT", 100000, { min: 1 }),
  };
  /** @type {(amount: number) => import("../../ui/dom.js").Child} */
  let view = () => result("Нажмите «Загрузить» — программа прочитает стакан с публичного адреса Bybit.");
  const begin = newestOnly();

  async function load() {
    const isNewest = begin();
    view = () => result("Загрузка…");
    redraw();
    const book = await fetchBook(controls.pair.read()).catch(() => null);
    if (!isNewest()) return;
    const loadedAt = new Date();
    view = book
      ? (amount) => describe(book, loadedAt, amount)
      : () => result("Не удалось загрузить стакан (нет сети или биржа не ответила). Остальной урок работает без сети.");
    redraw();
  }

  controls.pair.node.addEventListener("input", load);
  const { box, redraw } = simulator(
    "Живой стакан Bybit (только чтение)",
    controls,
    ({ amount }) => view(amount),
    button("Загрузить", load, "sec"),
  );
  return box;
}
