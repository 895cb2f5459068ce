// The sum of all paper sessions against the same money held in BTC or in cash.

import { api } from "../api.js";
import { $, field, fill, h, row, runAction, table, verbatim } from "../dom.js";
import { exchangeName, isoMinute, money } from "../format.js";
import { sentences } from "../markup.js";
import { loading, nothing, sentenceWithName } from "../widgets.js";
import { change } from "./status.js";

const HEAD = ["Сессия", "Монета", "Капитал на старте", "Сейчас", "Результат", "Те же деньги в BTC", "В кэше"];

/** @typedef {import("../../answers.js").Portfolio} Portfolio */

/** @param {Portfolio["sessions"][number]} session @param {string} report */
function sessionRow(session, report) {
  const { capitalR, equityR, btcR, cashR } = session;
  const relative = (/** @type {number} */ amount) => change(capitalR > 0 ? (amount / capitalR - 1) * 100 : 0);
  return [
    [verbatim(session.name), session.waiting && " (ждёт первой свечи)", session.ruined && " (ликвидация)"],
    `${session.symbol} · ${session.tf} · ${exchangeName(session.exchange)}`,
    money(capitalR, report),
    money(equityR, report),
    ...[equityR, btcR, cashR].map(relative),
  ];
}

/** @param {Portfolio} portfolio */
function portfolioView({
  report,
  sessions,
  skipped,
  capital,
  equity,
  returnPct,
  btcReturnPct,
  cashReturnPct,
  lastAuto,
}) {
  const total = row(
    [
      "Всего",
      "",
      money(capital, report),
      money(equity, report),
      ...[returnPct, btcReturnPct, cashReturnPct].map(change),
    ],
    { class: "total" },
  );
  const leftOut = (/** @type {Portfolio["skipped"][number]} */ { name, error }) =>
    h(
      "p",
      { class: "err" },
      sentenceWithName((shown) => `${shown}: ${error ?? "нет цены BTC"} — в сводку не вошла.`, name),
    );
  const note = sentences(
    lastAuto ? `Последнее автообновление: ${isoMinute(lastAuto)} UTC.` : "Автообновление ещё не запускалось.",
    "Учебная торговля без денег, не инвестиционный совет.",
  );
  return [
    sessions.length > 0
      ? table(HEAD, [...sessions.map((session) => sessionRow(session, report)), total])
      : nothing("Сессий нет."),
    skipped.map(leftOut),
    h("p", { class: "help" }, note),
  ];
}

async function sumSessions() {
  fill($("pfResult"), loading("Считаю все сессии (скачиваются свежие [[Японская свеча|свечи]])…"));
  const portfolio = await api("api/paper/portfolio", { report: field("pfCcy").value }).finally(() =>
    fill($("pfResult")),
  );
  fill($("pfResult"), portfolioView(portfolio));
}

export function initPortfolio() {
  $("pfRun").addEventListener("click", () => runAction($("pfRun"), { errorLine: $("pfError") }, sumSessions));
}
