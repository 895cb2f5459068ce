// Runs a check and shows its answer.

import { api, calculatesInTab } from "../api.js";
import { showCandles } from "../charts/candle-box.js";
import { draw } from "../charts/lines.js";
import { $, fill, h, row, runAction, table } from "../dom.js";
import { currentReq } from "../form/request.js";
import { capitalized, DASH, date, fixed, pct, pct0 } from "../format.js";
import { loadJournal } from "../journal/records.js";
import { sentences, tn } from "../markup.js";
import { openStage } from "../navigation.js";
import { cell, prose, tone, yesNo } from "../widgets.js";
import { carryDetails, gridDetails } from "./bot-details.js";
import { beatBenchmark, historyHint, resultCurves, resultFigures, subjectName } from "./figures.js";
import { differs, subjectLine } from "./subject.js";

/** @typedef {{strategy: string, symbol: string, beat: boolean | null, tExcess: number, plank: number, benchmarkLabel: string, noTrades: boolean}} LastCheck */

const ROUTES = new Map([
  ["grid", "api/grid"],
  ["carry", "api/carry"],
]);

/** @type {any} The request of the result on screen; a run that fails leaves it alone. */
export let lastReq = null;

/** @type {LastCheck | null} The outcome of the result on screen. */
export let lastCheck = null;

/** @type {WeakMap<object, object>} */
const requestOf = new WeakMap();

/** Runs one check without showing it. @param {{strategy: string}} req */
export async function runOne(req) {
  $("analysis").hidden = true;
  const answer = await api(ROUTES.get(req.strategy) ?? "api/test", req);
  requestOf.set(answer, req);
  return answer;
}

function summaryLine(d) {
  if (d.noTrades) {
    return h(
      "span",
      { class: "bad" },
      d.historyTooShort
        ? "Ни одной сделки за этот период: история слишком коротка для этих параметров"
        : "Ни одной сделки за этот период: условия входа ни разу не выполнились",
    );
  }
  const chosen = d.benchmarks.find((benchmark) => benchmark.chosen);
  const totals = chosen && ` (${pct(d.strategy.total)} против ${pct(chosen.total)})`;
  return [
    h("span", null, `Обогнала эталон «${d.benchmarkLabel}»: `, yesNo(beatBenchmark(d)), totals),
    h("span", { class: "dot" }, " · "),
    h(
      "span",
      null,
      "Выше планки: ",
      yesNo(d.tExcess > d.plank),
      ` (t = ${fixed(d.tExcess, 2)} при планке ${fixed(d.plank, 2)})`,
    ),
  ];
}

function legend({ symbol, pair, from, to, bars, years, reportCcy }) {
  return sentences(
    pair?.kind === "synthetic" ? `${symbol} (синтетика).` : `${symbol}.`,
    `Период: ${date(from)} — ${date(to)} (${bars} свечей, ${fixed(years, 1)} лет).`,
    pair && pair.quote !== reportCcy
      ? `Все цифры и кривые — в ${reportCcy} (пересчитано из ${pair.quote}); кривые — рост капитала от 1.`
      : `Все цифры и кривые — в ${reportCcy}; кривые — рост капитала от 1.`,
  );
}

function dilutedNote({ diluted, strategy, hold }, cashYieldPct) {
  if (diluted.capped) {
    return `Разбавленное удержание: просадка идеи (${pct(strategy.maxDrawdown)}) глубже, чем у удержания всей суммы (${pct(hold.maxDrawdown)}), — сравнение при равном риске без плеча невозможно, показано удержание 100 %.`;
  }
  const rest = diluted.restIn === "BTC" ? "в BTC" : `в кэше под ${cashYieldPct} % годовых`;
  return `Разбавленное удержание — честное сравнение при равном риске: держим постоянную долю монеты (${pct0(diluted.share)}), остальное ${rest}, и возвращаем долю, когда она отклонилась больше чем на 20 % от целевой (сделок: ${diluted.trades}). Доля подобрана так, чтобы максимальная просадка совпала с просадкой идеи. Если идея зарабатывает меньше разбавленного удержания, её «защита от просадок» дороже, чем просто держать меньше монеты.`;
}

function benchmarkTable(d, req) {
  const line = (name, { total, cagr, maxDrawdown }, t = DASH) => [name, pct(total), pct(cagr), pct(maxDrawdown), t];
  const name = ({ label, chosen }) => (chosen ? h("b", null, capitalized(label), " (выбран)") : capitalized(label));
  const rows = [
    line(subjectName(d), d.strategy),
    ...d.benchmarks.map((other) => line(name(other), other, fixed(other.tExcess, 2))),
  ];
  if (d.diluted) {
    const rest = d.diluted.restIn === "BTC" ? "в BTC" : "в кэше";
    rows.push(line(`Разбавленное удержание: ${pct0(d.diluted.share)} монеты, остальное ${rest}`, d.diluted));
  }
  const tHead =
    (d.grid && "t сетки против этого эталона") ||
    (d.carry && "t carry против этого эталона") ||
    "t идеи против этого эталона";
  return [
    table(["", "Доходность", "Годовых", "Макс. просадка", tHead], rows),
    d.diluted && prose(dilutedNote(d, req?.cashYieldPct ?? 0), "help"),
  ];
}

/** Shows an answer; its request is `req`, or the one that `runOne` got it for. @param {any} d @param {{req?: object}} [given] */
export function renderResult(d, { req } = {}) {
  lastReq = req ?? requestOf.get(d) ?? lastReq;
  const { tExcess, plank, benchmarkLabel } = d;
  lastCheck = {
    strategy: lastReq?.strategy,
    symbol: lastReq?.symbol,
    beat: beatBenchmark(d),
    tExcess,
    plank,
    benchmarkLabel,
    noTrades: Boolean(d.noTrades),
  };

  $("analysis").hidden = true;
  for (const id of ["deep", "deepHelp"]) $(id).hidden = Boolean(d.grid || d.carry || d.noTrades);
  $("toPaper").hidden = Boolean(d.noTrades);
  $("idleHelp").hidden = !d.noTrades;
  $("result").hidden = false;
  fill($("resFor"), lastReq && subjectLine(lastReq));
  markStale(false);
  fill($("deepError"));
  fill($("sumLine"), summaryLine(d));
  fill($("verdict"), tn(d.verdict));
  draw(/** @type {HTMLCanvasElement} */ ($("chart")), d.series, resultCurves(d));
  fill($("chartLegend"), legend(d));
  fill($("historyHint"), sentences(historyHint(d, !calculatesInTab())));
  showCandles($("testCandles"), d.chart);
  fill(
    $("tbl"),
    resultFigures(d).map(([label, value, isGood]) => row([label, cell({ class: tone(isGood) }, value)])),
  );
  fill($("gridArea"), d.grid && gridDetails(d, lastReq), d.carry && carryDetails(d));
  fill($("benchTbl"), benchmarkTable(d, lastReq));
  fill($("notes"), sentences(...d.notes));
}

/** @param {boolean} stale */
function markStale(stale) {
  $("result").classList.toggle("stale", stale);
  $("resStale").hidden = !stale;
}

/** A result stays on screen when the form changes, marked as the previous one until the form asks it again. */
function followForm() {
  if ($("result").hidden || !lastReq) return;
  queueMicrotask(() => markStale(differs(lastReq, currentReq())));
}

async function runFromForm() {
  renderResult(await runOne(currentReq()));
  $("result").scrollIntoView({ behavior: "smooth" });
  loadJournal();
}

export function initResult() {
  // The rule builder's buttons change the rules with a click.
  for (const type of ["input", "change", "click"])
    document.addEventListener(type, ({ target }) => {
      if (target instanceof Element && target.closest("#onePane, #settingsBox") && !target.closest("#result"))
        followForm();
    });
  $("run").addEventListener("click", () =>
    runAction($("run"), { busy: "Считаю…", errorLine: $("error") }, runFromForm),
  );
  $("toPaper").addEventListener("click", () => {
    openStage("paper");
    $("pName").focus();
  });
}
