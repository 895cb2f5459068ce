// Starting a paper session: from the check form's present choice, or as a plan of regular purchases.

import { failureText } from "../../desktop.js";
import { api } from "../api.js";
import { paperCheck } from "../cautions.js";
import { $, all, button, field, fill, h, numberIn, runAction } from "../dom.js";
import { on } from "../events.js";
import { positionShare } from "../form/form.js";
import { currentReq } from "../form/request.js";
import { plankNow, wholeJournal } from "../journal/records.js";
import { strategyTitle } from "../meta.js";
import { onStage } from "../navigation.js";
import { lastCheck } from "../result/result.js";
import { T } from "../translate.js";
import { prose } from "../widgets.js";
import { sessionStarted } from "./sessions.js";
import { dcaNote, newSessionSummary } from "./texts.js";

const dcaPlan = () => ({ amount: numberIn("dAmount"), every: numberIn("dEvery") || 1, budget: numberIn("dBudget") });

function updateNewSummary() {
  const req = currentReq();
  const candle = all($("tf"), "option:checked")[0].textContent ?? req.tf;
  fill($("newSummary"), newSessionSummary(req, { candle, share: positionShare() }));
  fill($("dInfo"), dcaNote(dcaPlan(), req, candle));
}

function clearMessages() {
  for (const id of ["pOk", "pError", "dOk", "dError"]) fill($(id));
  $("pWarn").hidden = true;
}

/** @param {"p" | "d"} form the prefix of the form's element ids @param {object} req @param {string} defaultName */
function start(form, req, defaultName) {
  clearMessages();
  return runAction($(`${form}Create`), { errorLine: $(`${form}Error`) }, async () => {
    const session = await api("api/paper/create", { ...req, name: field("pName").value.trim() || defaultName });
    field("pName").value = "";
    await sessionStarted(`${form}Ok`, session.name);
  });
}

function startChosen() {
  const req = { ...currentReq(), capital: numberIn("pCap") };
  // The name is cut to 60 characters when stored; a long title gives way to the symbol.
  const title = T(strategyTitle(req.strategy));
  const room = field("pName").maxLength - req.symbol.length - 3;
  return start("p", req, `${title.length > room ? `${title.slice(0, room - 1)}…` : title} · ${req.symbol}`);
}

async function startOrCaution() {
  const { strategy, symbol } = currentReq();
  // The journal is read only when the result on screen does not settle it.
  const settled = strategy === "dca" || (lastCheck?.strategy === strategy && lastCheck?.symbol === symbol);
  /** @type {import("../journal/records.js").Attempt[]} */
  let journal = [];
  try {
    if (!settled) journal = await wholeJournal();
  } catch (failure) {
    clearMessages();
    fill($("pError"), failureText(failure));
    return;
  }
  const { ok, message } = paperCheck({ strategy, symbol, journal, plank: plankNow, last: lastCheck });
  if (ok) return startChosen();
  clearMessages();
  fill(
    $("pWarn"),
    prose(message, "plain warn"),
    prose("Бумажная сессия не превратит идею в проверенную: она только покажет, как правило ведёт себя вживую."),
    h("div", { class: "inline" }, button("Всё равно начать", startChosen), button("Отмена", clearMessages, "sec")),
  );
  $("pWarn").hidden = false;
}

function startDca() {
  const { exchange, symbol, tf, feePct, slipPct, reportCcy, cashYieldPct, cashFlat } = currentReq();
  const { budget, ...dca } = dcaPlan();
  const settings = { exchange, symbol, tf, feePct, slipPct, reportCcy, cashYieldPct, cashFlat };
  return start("d", { ...settings, strategy: "dca", dca, capital: budget }, `DCA · ${symbol}`);
}

export function initSessionForms() {
  $("pCreate").addEventListener("click", startOrCaution);
  $("dCreate").addEventListener("click", startDca);
  $("dFields").addEventListener("input", updateNewSummary);
  onStage("paper", updateNewSummary);
  on("form", (id) => {
    if (id === "strategy" || id === "symbol") $("pWarn").hidden = true;
  });
}
