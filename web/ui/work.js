// The work mode as a whole: starting its stages, and the bridge through which the scenarios drive them.

import { isDesktop } from "../desktop.js";
import { initAnalysis } from "./analysis/analysis.js";
import { api, calculatesInTab } from "./api.js";
import { APPROACHES, approachOf, initApproaches } from "./approaches.js";
import { getCustom, onBuilder } from "./builder/builder.js";
import { describe, emptySpec } from "./builder/spec.js";
import { scanWarning } from "./cautions.js";
import { draw } from "./charts/lines.js";
import { $, h } from "./dom.js";
import { initForm, setCustom, setIdea, setSymbol, setTf, settingsLine } from "./form/form.js";
import { currentReq } from "./form/request.js";
import { EXN, pct } from "./format.js";
import { openAttempt } from "./journal/attempt.js";
import { initJournal } from "./journal/journal.js";
import { journal, loadJournal, plankNow } from "./journal/records.js";
import { addTradedCoin, restoreCoins } from "./market/coin-list.js";
import { initCoins } from "./market/coins.js";
import { initRates } from "./market/rates.js";
import { initState } from "./market/state.js";
import { tn } from "./markup.js";
import { ideaOf, meta } from "./meta.js";
import { showTab, sideSync, testMode } from "./navigation.js";
import { wizard } from "./optional.js";
import { initSessionForms } from "./paper/create.js";
import { initPortfolio } from "./paper/portfolio.js";
import { initSessions, sessionStarted, sessions } from "./paper/sessions.js";
import { initReference } from "./reference.js";
import { initResult, renderResult, runOne } from "./result/result.js";
import { initScan, scanReqFor } from "./scan/scan.js";
import { T } from "./translate.js";

/** Needs the meta payload. */
export function initStages() {
  restoreCoins();
  initForm();
  initResult();
  initAnalysis();
  initScan();
  initCoins();
  initRates();
  initState();
  initApproaches();
  initSessionForms();
  initSessions();
  initPortfolio();
  initJournal();
  initReference();
  wizard.now()?.initWizard();
}

/** The journal key of a check request. @param {import("../calc.js").Calc} calc @param {any} req */
function keyOfRequest(calc, req) {
  if (req.strategy !== "custom") return calc.attemptKey({ side: ideaOf(req.strategy)?.side, ...req });
  const spec = calc.validateSpec(req.spec);
  return calc.attemptKey({ ...req, params: { spec }, side: spec.side });
}

/** The value of `quarvelWork`. @param {import("../calc.js").Calc | null} calc null when it failed to load */
export const workBridge = (calc) => ({
  api,
  h,
  tn,
  T,
  $,
  EXN,
  pct,
  draw,
  meta: () => meta,
  currentReq,
  runOne,
  renderResult,
  loadJournal,
  journal: () => journal,
  plank: () => plankNow,
  sessions: () => sessions,
  showTab,
  sideSync,
  testMode,
  openAttempt,
  sessionStarted,
  isDesktop,
  web: calculatesInTab,
  approachOf,
  APPROACHES,
  setIdea,
  setSymbol,
  setTf,
  /** @param {string} raw */
  addCoin: (raw) => addTradedCoin(raw, currentReq().exchange),
  setCustom,
  getCustom,
  onBuilder,
  describeRules: describe,
  emptySpec,
  attemptKey: calc && ((req) => keyOfRequest(calc, req)),
  plankOf: calc?.plank ?? null,
  settingsLine,
  scanReqFor,
  scanWarning,
});
