// The last two steps of scenarios A and B: the table of coins, and the decision that follows from it.

import { $, h, row, table } from "../../ui/dom.js";
import { fixed, mn, pct } from "../../ui/format.js";
import { cell, loading, prose } from "../../ui/widgets.js";
import { short } from "../logic/catalog.js";
import { bestRow, decide, decideB, rowStatus } from "../logic/check.js";
import { openE, openLastScan } from "../open.js";
import { borrow } from "../shared/borrow.js";
import {
  besideDecision,
  card,
  decisionCard,
  help,
  link,
  prompt,
  statusCell,
  verdict,
  versus,
} from "../shared/parts.js";
import { memoryOf, state, work } from "../shared/state.js";
import { toDecisionButton } from "../shared/step.js";
import { change, finish, go, redraw } from "../shared/view.js";
import { answerOf, isRunning, isStale, NO_RESULTS, runIfAsked, showAnswer } from "./run.js";
import { askForRun, runButton } from "./steps.js";

/**
 * @typedef {import("../logic/catalog.js").ActiveScenario} ActiveScenario
 * @typedef {import("../../ui/dom.js").Child} Child
 * @typedef {{underTable?: Child, inCard?: Child}} Extras What scenario B adds.
 */

const HEAD = ["Монета", "Идея / удержание", "Просадка идеи / удержания", "t / планка", ""];
const STATUS_WORDS = {
  passed: "прошла",
  below: "ниже планки",
  lost: "не обогнала",
  idle: "ни одной сделки",
  error: "ошибка",
};
const ANSWER_GONE =
  "Подробный результат этой монеты не сохраняется между запусками, а разбору он нужен. Проверьте заново — повтор не добавляет попытку.";
const EDIT_COSTS = "Каждая новая проверка изменённых правил — новая попытка: [[Планка значимости|планка]] вырастет.";

const decisionOf = (a) => (a.id === "B" ? decideB : decide)(a.results);

function analyseBest(a) {
  const { symbol } = bestRow(a.results) ?? {};
  if (!answerOf(a, symbol)) return go(4, {}, ANSWER_GONE);
  memoryOf(a).openCoin = symbol;
  go(4, { decided: "deep" });
  $("deep").scrollIntoView({ block: "center" });
  $("deep").click();
}

function watchBest(a) {
  const req = { ...work.currentReq(), symbol: bestRow(a.results)?.symbol };
  openE({ req, from: a.id, ideaTitle: a.ideaTitle });
}

function seeSimilar(a) {
  memoryOf(a).approach = work.approachOf(a.idea);
  go(1, NO_RESULTS);
}

/** @type {(a: ActiveScenario, extras: Extras) => Child} */
function decisionBox(a, { inCard }) {
  const decision = decisionOf(a);
  const buttons = {
    deep: ["Полный разбор: удача или закономерность", () => analyseBest(a)],
    paper: ["Наблюдать на бумаге", () => watchBest(a)],
    otherCoins: ["Проверить на других монетах", () => go(2, NO_RESULTS)],
    similar: ["Посмотреть похожие идеи", () => seeSimilar(a)],
    shelve: [a.id === "B" ? "Отложить" : "Отложить идею", finish],
    editRules: ["Изменить правила", () => go(1, { decided: null }, EDIT_COSTS)],
  };
  const note = help(decision.actions.includes("shelve") && "Запись в журнале остаётся.");
  return decisionCard(decision, (action) => buttons[action], inCard, note);
}

function removeCoin(a, symbol) {
  const without = (symbols) => symbols?.filter((other) => other !== symbol);
  const results = a.results.filter((result) => result.symbol !== symbol);
  change({ coins: without(a.coins), ranCoins: without(a.ranCoins), results, decided: null });
}

function failedRow(a, { symbol, error }) {
  const name = h("b", null, short(symbol));
  if (!error) return row([name, cell({ colspan: 4, class: "help" }, "не проверена: проверка прервана")]);
  const remove = !isRunning(a) && link("Убрать монету", () => removeCoin(a, symbol));
  return row([
    name,
    cell({ colspan: 3, class: "help" }, h("div", null, error), remove),
    statusCell("error", STATUS_WORDS.error),
  ]);
}

function coinRows(a, result) {
  const { symbol, stratTotal, holdTotal, stratDD, holdDD, tExcess, plank } = result;
  const status = rowStatus(result);
  if (status === "error" || status === "skipped") return [failedRow(a, result)];

  const memory = memoryOf(a);
  const name = h("b", null, short(symbol));
  const figures = [
    versus(mn(pct(stratTotal)), mn(pct(holdTotal))),
    versus(mn(pct(stratDD)), mn(pct(holdDD))),
    versus(mn(fixed(tExcess, 2)), fixed(plank, 2)),
    statusCell(status, STATUS_WORDS[status]),
  ];
  if (!answerOf(a, symbol)) return [row([name, ...figures])];

  const isOpen = memory.openCoin === symbol;
  const onclick = () => {
    memory.openCoin = isOpen ? null : symbol;
    redraw();
  };
  const opener = h("button", { type: "button", class: "rowlink", "aria-expanded": String(isOpen) }, name);
  const line = row([opener, ...figures], { class: "opens", onclick });
  if (!isOpen) return [line];
  showAnswer(a, symbol);
  return [line, row([cell({ colspan: HEAD.length }, borrow("result"), borrow("analysis"))], { class: "scn-detail" })];
}

const resultTable = (a) =>
  a.results?.length > 0 &&
  table(
    HEAD,
    a.results.flatMap((result) => coinRows(a, result)),
  );

function detailHint(a) {
  const best = bestRow(a.results);
  if (answerOf(a, best?.symbol)) {
    return help(
      "Нажмите на монету — откроется подробный результат: график, [[Японская свеча|свечи]] со сделками, сравнение с эталонами.",
    );
  }
  const label = best ? "Показать подробно: проверить заново (повтор не добавляет попытку)" : "Проверить заново";
  return h("p", { class: "help" }, link(label, askForRun));
}

const staleWarning = (a) =>
  isStale(a) && prompt("⚠ Условия изменились после проверки — проверьте заново.", "Проверить заново", askForRun);

/** @param {ActiveScenario} a */
function progress({ results, ranCoins }) {
  const i = Math.min(results.length, ranCoins.length - 1);
  return loading(`Считаю: ${short(ranCoins[i])} (${i + 1} из ${ranCoins.length})…`);
}

/** @type {(a: ActiveScenario, extras?: Extras) => import("../shared/step.js").Step} */
export function resultStep(a, extras = {}) {
  runIfAsked(a);
  if (isRunning(a)) return { wide: true, body: [progress(a), h("div", { class: "scn-res" }, resultTable(a))] };
  if (a.run) return { body: loading("Жду завершения предыдущей проверки…") };
  if (!a.results?.length) {
    const body = card(prose("Проверка ещё не запущена", "verdict"), help("Расчёт начнётся после нажатия."));
    return { body, foot: () => ({ main: runButton(a) }) };
  }
  const content = [
    h("div", { class: "phone" }, verdict(decisionOf(a))),
    resultTable(a),
    detailHint(a),
    extras.underTable,
  ];
  return {
    wide: true,
    body: [
      a.from === "F" && state.lastF && h("p", { class: "help" }, link("← К таблице скана", openLastScan)),
      staleWarning(a),
      besideDecision(content, decisionBox(a, extras)),
    ],
    foot: () => ({ main: toDecisionButton(a) }),
  };
}

/** @type {typeof resultStep} */
export const decisionStep = (a, extras = {}) => ({ body: [staleWarning(a), decisionBox(a, extras)] });
