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
import { pct } from "./format.js";
import { openAttempt } from "./journal/attempt.js";
import { initJournal } from "./journal/journal.js";
import { journalNow, loadJournal, plankNow, recent, wholeJournal } from "./journal/records.js";
import { addTradedCoin, restoreCoins } from "./market/coin-list.js";
import { initCoins } from "./market/coins.js";
import { initRates } from "./market/rates.js";
import { initState } from "./market/state.js";
import { tn } from "./markup.js";
import { meta } from "./meta.js";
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

/** The value of `quarvelWork`. @param {import("../calc.js").Calc | null} calc null when it failed to load */
export const workBridge = (calc) => ({
  api,
  h,
  tn,
  T,
  $,
  pct,
  draw,
  meta: () => meta,
  currentReq,
  runOne,
  renderResult,
  loadJournal,
  /** The whole journal, or null while it is being read (the topic "journal" tells when it is). */
  journal: journalNow,
  wholeJournal,
  /** The journal's counts and newest entries. */
  recent: () => recent,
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
  attempt: calc?.attempt ?? null,
  /** The journal key of a check's or a bot's request. @param {object} req */
  attemptKey: calc && ((/** @type {object} */ req) => calc.attemptKey(calc.attempt(req))),
  plankOf: calc?.plank ?? null,
  settingsLine,
  scanReqFor,
  scanWarning,
});
