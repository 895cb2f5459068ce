// Repairs what was stored: it may be damaged, or come from a version with other ideas.

import { emptySpec } from "../../ui/builder/spec.js";
import { C_BOTS, C_TFS } from "./bots.js";
import { A_TFS, findIdea, ideaAllowed, scanIdeas, stepsFor } from "./catalog.js";
import { isRecord, normalForm, OWN_TITLE, specOk } from "./rules.js";
import { F_PRESETS } from "./scan.js";

/**
 * @typedef {import("./catalog.js").ActiveScenario} ActiveScenario
 * @typedef {import("./catalog.js").Idea} Idea
 * @typedef {{mode: "task" | "tools", active: ActiveScenario | null, lastF?: Record<string, any>}} ScenarioState
 */

const RUN_MEMBERS = ["results", "decided", "ranCoins", "cond", "condVals"];

/** @param {unknown} value @returns {value is string} */
const isText = (value) => typeof value === "string" && value !== "";
/** @param {unknown} value */
const isBoolean = (value) => typeof value === "boolean";
/** @param {unknown} value */
const distinctTexts = (value) => (Array.isArray(value) ? [...new Set(value.filter(isText))] : []);

/** @param {Record<string, any>} a @param {...string} members */
function drop(a, ...members) {
  for (const member of members) delete a[member];
}

/**
 * Drops each of the members that fails the test.
 * @param {Record<string, any>} a @param {(value: any) => boolean} test @param {...string} members
 */
const keepIf = (a, test, ...members) => drop(a, ...members.filter((member) => !test(a[member])));

/** @param {ActiveScenario} a */
function repairCheck(a) {
  keepIf(a, Array.isArray, "coins", "ranCoins");
  for (const list of ["coins", "ranCoins"]) if (a[list]) a[list] = distinctTexts(a[list]);
  keepIf(a, (rows) => Array.isArray(rows) && rows.every((row) => isText(row?.symbol)), "results");
  keepIf(a, (tf) => A_TFS.includes(tf), "tf");
  keepIf(a, isText, "ideaTitle");
  keepIf(a, isRecord, "condVals");
}

/** @param {ActiveScenario} a @param {Idea[]} strategies */
function repairA(a, strategies) {
  if (!ideaAllowed(findIdea(strategies, a.idea))) drop(a, "idea", "ideaTitle", ...RUN_MEMBERS);
  repairCheck(a);
}

/** @param {ActiveScenario} a */
function repairB(a) {
  if (!specOk(a.spec)) {
    drop(a, "savedAs", ...RUN_MEMBERS);
    Object.assign(a, { spec: emptySpec(), base: normalForm({}), source: "empty", ideaTitle: OWN_TITLE });
  }
  if (!isText(a.source) || !/^(empty|(idea|mine):.+)$/.test(a.source)) a.source = "empty";
  keepIf(a, isText, "savedAs");
  repairCheck(a);
}

/** @param {ActiveScenario} a */
function repairC(a) {
  if (a.branch !== "know" && a.branch !== "compare") drop(a, "branch", "bot");
  if (a.branch !== "compare" && !C_BOTS.includes(a.bot)) drop(a, "bot", "paramsOk", "ran", "decided");
  if (!isText(a.symbol) || !a.symbol.endsWith("USDT")) drop(a, "symbol", "ran");
  keepIf(a, (tf) => C_BOTS.includes(a.bot) && C_TFS[a.bot].includes(tf), "tf");
  keepIf(a, isBoolean, "ran", "paramsOk", "decided");
  keepIf(a, isRecord, "grid", "carry", "dca");
}

/** @param {ActiveScenario} a */
function repairD(a) {
  if (!isText(a.symbol)) drop(a, "symbol", "ran");
  keepIf(a, (choice) => isRecord(choice?.on) && isRecord(choice.pick), "choice");
  keepIf(a, isBoolean, "ran");
}

/** @param {unknown} entry @param {Idea[]} strategies */
function canBeWatched(entry, strategies) {
  if (!isRecord(entry) || !isText(entry.symbol)) return false;
  if (entry.strategy === "custom") return specOk(entry.spec ?? entry.params?.spec);
  if (entry.strategy === "dca" || entry.strategy === "ladder") return isRecord(entry[entry.strategy]);
  return entry.strategy === "grid" || entry.strategy === "carry" || Boolean(findIdea(strategies, entry.strategy));
}

/** @param {ActiveScenario} a @param {Idea[]} strategies */
function repairE(a, strategies) {
  if (!canBeWatched(a.entry, strategies)) drop(a, "entry", "created");
  keepIf(a, (created) => isText(created?.name), "created");
  keepIf(a, isText, "ideaTitle", "name");
}

/** @param {ActiveScenario} a @param {Idea[]} strategies */
function repairF(a, strategies) {
  const known = scanIdeas(strategies);
  a.ideas = distinctTexts(a.ideas).filter((key) => known.includes(key));
  a.coins = distinctTexts(a.coins);
  a.tfs = distinctTexts(a.tfs).filter((tf) => A_TFS.includes(tf));
  if (!F_PRESETS.includes(a.preset)) a.preset = null;
  if (!isRecord(a.pick)) a.pick = {};
  if (!isText(a.scanId)) drop(a, "scanId", "summary", "decided", "cond");
  keepIf(a, isRecord, "summary");
  keepIf(a, isText, "decided");
}

/** @type {Record<string, (a: ActiveScenario, strategies: Idea[]) => void>} */
const REPAIRS = { A: repairA, B: repairB, C: repairC, D: repairD, E: repairE, F: repairF };

/** Repairs a scenario of a known id in place. @type {(active: ActiveScenario, strategies: Idea[]) => ActiveScenario} */
export function sanitizeActive(active, strategies) {
  REPAIRS[active.id](active, strategies);
  return active;
}

/** @param {unknown} a @param {Idea[]} strategies */
function restoreActive(a, strategies) {
  if (!isRecord(a) || !stepsFor(a).some(({ n }) => n === a.step)) return null;
  const active = sanitizeActive(/** @type {ActiveScenario} */ (a), strategies);
  delete active.run; // after a reload nothing is checked without a new press
  if ((active.id === "A" || active.id === "B") && active.results && active.ranCoins) {
    const unfinished = active.ranCoins.filter(
      (/** @type {string} */ symbol) =>
        !active.results.some((/** @type {{symbol: string}} */ row) => row.symbol === symbol),
    );
    active.results.push(
      ...unfinished.map((/** @type {string} */ symbol) => ({ symbol, skipped: true, interrupted: true })),
    );
  }
  return active;
}

/** The state that a visit starts with. @type {(stored: Record<string, any>, strategies: Idea[]) => ScenarioState} */
export function restoreState({ mode, active, lastF }, strategies) {
  const hasScan = isText(lastF?.scanId);
  if (hasScan) repairF(lastF, strategies);
  return {
    mode: mode === "tools" ? "tools" : "task",
    active: restoreActive(active, strategies),
    ...(hasScan && { lastF }),
  };
}
