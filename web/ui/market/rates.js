// The rate watch: the funding of perpetual futures and the basis of dated ones, on all exchanges.

import { api } from "../api.js";
import { $, fill, h, numberIn, row, runAction, table } from "../dom.js";
import { date, dt, exchangeName, fixed, orDash, percent } from "../format.js";
import { cell, prose } from "../widgets.js";

/**
 * @typedef {import("../../answers.js").Rates} Rates
 * @typedef {import("../../answers.js").FundingRate} FundingRate
 */

/** @type {Rates | null} */
let rates = null;

const rateCell = (/** @type {number | null} */ apr) =>
  cell({ class: apr != null && apr > numberIn("rThr") && "good" }, percent(apr, 1));
const hours = orDash((interval) => `${Number(interval.toFixed(1))} ч`);
const turnover = orDash((sum) => (sum >= 1e6 ? `${fixed(sum / 1e6, 1)} млн` : Math.round(sum).toLocaleString("ru-RU")));

/** The first of the coin's rows with the highest weekly average. @type {(funding: Rates["funding"], symbol: string) => Rates["funding"][number] | undefined} */
export const bestPayer = (funding, symbol) =>
  /** @type {FundingRate[]} */ (
    funding.filter((rate) => rate.symbol === symbol && "apr7" in rate && rate.apr7 != null)
  ).sort((a, b) => (b.apr7 ?? 0) - (a.apr7 ?? 0))[0];

/** @param {Rates["funding"][number]} rate @param {number} i @param {Rates["funding"]} funding */
function fundingRow(rate, i, funding) {
  const opensCoin = rate.symbol !== funding[i - 1]?.symbol;
  const name = exchangeName(rate.exchange);
  const read = /** @type {FundingRate} */ (rate);
  const values = rate.error
    ? [cell({ class: "help", colspan: 4 }, rate.error)]
    : [...[read.apr7, read.apr30, read.lastApr].map(rateCell), hours(read.intervalH)];
  const exchange = rate === bestPayer(funding, rate.symbol) ? h("b", { class: "best" }, name) : name;
  return row([opensCoin ? rate.symbol : "", exchange, ...values], { class: opensCoin && "group" });
}

const futureRow = (/** @type {import("../../answers.js").DatedFuture} */ future) => [
  exchangeName(future.exchange),
  future.symbol,
  future.kind,
  date(future.delivery),
  fixed(future.days, 0),
  percent(future.basisPct, 2),
  rateCell(future.apr),
  [turnover(future.turnover24h), " ", future.inverse ? future.base : "USDT"],
];

function renderRates() {
  if (!rates) return;
  const futures = /** @type {import("../../answers.js").DatedFuture[]} */ (
    rates.futures.filter((future) => !future.error)
  );
  $("rTables").hidden = false;
  fill(
    $("rFunding"),
    table(
      ["Монета", "Биржа", "Средняя за 7 дней", "Средняя за 30 дней", "Последняя выплата", "Интервал"],
      rates.funding.map(fundingRow),
    ),
  );
  fill(
    $("rFutures"),
    futures.length > 0
      ? table(
          ["Биржа", "Контракт", "Тип", "Экспирация", "Дней", "Базис", "Годовых", "Оборот за сутки"],
          futures.map(futureRow),
        )
      : prose("[[Срочный фьючерс|Срочных фьючерсов]] по этим монетам сейчас нет."),
    rates.futures.map(({ error }) => error && h("p", { class: "err" }, error)),
    prose(
      `Данные на ${dt(rates.time)} UTC. У контрактов с маленьким оборотом цена покупателя может быть случайной.`,
      "help",
    ),
  );
}

async function loadRates() {
  await runAction($("rRefresh"), { busy: "Загружаю…", errorLine: $("rError") }, async () => {
    rates = await api("api/rates", { refresh: rates !== null });
    renderRates();
  });
  fill($("rRefresh"), "Обновить");
}

export function initRates() {
  $("rRefresh").addEventListener("click", loadRates);
  $("rThr").addEventListener("input", renderRates);
}
