// The coins' stage: facts about each coin's past, and the choice of coins to work with.

import { $, button, field, fill, h, setBusy, table } from "../dom.js";
import { emit, on } from "../events.js";
import { DASH, date, exchangeName, fixed, orDash, pct0, percent } from "../format.js";
import { sentences, tn } from "../markup.js";
import { meta } from "../meta.js";
import { isShown, onStage, openStage } from "../navigation.js";
import { cell } from "../widgets.js";
import { addTradedCoin, askForFunding, coinStore, isAdded, pickCoin, picked, removeCoin } from "./coin-list.js";
import { coinRowsLoader, DOWNLOAD_NOTE, latest } from "./coin-rows.js";

const FEWEST_YEARS = 3;
const LEAST_TURNOVER = 1e6;

const HEAD = [
  "В работу",
  "Монета",
  "История",
  "Оборот в день, USDT",
  "Размах за год",
  "За год",
  "Худшее падение",
  "Ниже максимума",
  "Связь с BTC",
  "Фандинг, 30 дн.",
];
const FUNDING_NOTE =
  "Скачиваю дневные [[Японская свеча|свечи]] и [[Фандинг|фандинг]]… В первый раз это занимает до минуты на компьютере и до 2–3 минут на телефоне, дальше — из кэша.";

/** @type {any[] | null} The coins' facts on screen; null until they are loaded for the present list and exchange. */
export let coinData = null;

export const turnoverText = orDash((usdt) => {
  if (usdt >= 1e9) return `${fixed(usdt / 1e9, 1)} млрд`;
  return usdt >= 1e6 ? `${fixed(usdt / 1e6, 1)} млн` : `${Math.round(usdt / 1e3)} тыс.`;
});

function factCells(coin) {
  const [since, years] = [date(coin.from), fixed(coin.years, 1)];
  return [
    cell(
      { class: coin.years < FEWEST_YEARS && "bad" },
      coin.historyFull ? `с ${since} (${years} г.)` : `не меньше, с ${since} (${years} г.)`,
    ),
    cell({ class: coin.turnover30 < LEAST_TURNOVER && "bad" }, turnoverText(coin.turnover30)),
    pct0(coin.vol1y),
    pct0(coin.ret1y),
    cell({ title: `с ${date(coin.ddFrom)} по ${date(coin.ddTo)}` }, pct0(coin.maxDD)),
    pct0(coin.belowPeak),
    coin.symbol === "BTCUSDT" ? "это BTC" : fixed(coin.corrBtc, 2),
    coin.funding30 === null ? "нет фьючерса" : percent(coin.funding30, 1),
  ];
}

function coinRow(coin, picks) {
  const { symbol, error } = coin;
  const pick = h("input", {
    type: "checkbox",
    "aria-label": symbol,
    checked: picks.includes(symbol),
    onchange: () => pickCoin(symbol, pick.checked),
  });
  const remove = h(
    "button",
    {
      class: "sec small remove",
      title: "Убрать из списка",
      "aria-label": "Убрать из списка",
      onclick: () => removeCoin(symbol),
    },
    "×",
  );
  const facts = error ? [cell({ class: "err", colspan: 8 }, error)] : factCells(coin);
  return [pick, cell({ class: "nowrap" }, h("b", null, symbol), isAdded(symbol) && remove), ...facts];
}

function fundingOffer() {
  const load = () => {
    askForFunding();
    reload();
  };
  const note =
    "Столбец «[[Фандинг|Фандинг]]» нужен для [[Carry|carry]] и [[Сетка (грид-бот)|сетки]]. Первая загрузка его истории долгая.";
  return h(
    "div",
    { class: "inline" },
    button("Загрузить фандинг", load, "sec small"),
    h("span", { class: "help" }, tn(note)),
  );
}

function renderCoins(rows, exchange) {
  coinData = rows;
  const picks = picked();
  const lastDay = date(latest(rows, "to"));
  const note = sentences(
    lastDay === DASH
      ? `${exchangeName(exchange)}, дневные свечи.`
      : `${exchangeName(exchange)}, дневные свечи по ${lastDay} включительно.`,
    "Красным — мало истории (меньше 3 лет) или маленький оборот (меньше 1 млн USDT в день).",
  );
  fill(
    $("coinTable"),
    table(
      HEAD,
      rows.map((coin) => coinRow(coin, picks)),
    ),
    h("p", { class: "help" }, note),
    rows.some((coin) => !coin.error && coin.funding30 === undefined) && fundingOffer(),
  );
  emit("coins");
}

const load = coinRowsLoader({
  route: "api/coins",
  ids: { table: "coinTable", refresh: "coinRefresh", error: "coinError" },
  render: renderCoins,
});

function loadCoins(refresh = false) {
  const { funding } = coinStore();
  const note = funding ? FUNDING_NOTE : DOWNLOAD_NOTE;
  load({ symbols: meta.symbols, refresh, funding }, coinData ? null : note);
}

/** Drops the facts; they are loaded again as soon as somebody looks. */
function reload() {
  coinData = null;
  if (isShown("coins")) loadCoins();
}

async function addTyped() {
  const [input, button] = [field("coinAdd"), $("coinAddBtn")];
  fill($("coinError"));
  setBusy(button, true, "Проверяю…");
  const { error } = await addTradedCoin(input.value, field("exchange").value).finally(() =>
    setBusy(button, false, "Добавить монету"),
  );
  fill($("coinError"), error);
  if (!error) input.value = "";
}

const showPickedCount = () => fill($("coinPicked"), `Отмечено: ${picked().length} из ${meta.symbols.length}`);

export function initCoins() {
  $("coinAddBtn").addEventListener("click", addTyped);
  $("coinAdd").addEventListener("keydown", ({ key }) => key === "Enter" && addTyped());
  $("coinRefresh").addEventListener("click", () => loadCoins(true));
  $("coinToScan").addEventListener("click", () => {
    emit("coins");
    openStage("test", "scan");
  });
  onStage("coins", () => coinData || loadCoins());
  on("exchange", reload);
  on("coinList", reload);
  on("coins", showPickedCount);
  showPickedCount();
}
