// How each scenario begins: from its tile, from a link, or from the outcome of another.

import { emptySpec } from "../ui/builder/spec.js";
import { C_TFS } from "./logic/bots.js";
import { findIdea } from "./logic/catalog.js";
import { D_TITLES } from "./logic/holding.js";
import { normalForm, OWN_TITLE } from "./logic/rules.js";
import { scanSnapshot } from "./logic/scan.js";
import { sanitizeActive } from "./logic/stored.js";
import { attemptOf, keyOf } from "./shared/form.js";
import { memoryOf, state, strategies } from "./shared/state.js";
import { start } from "./shared/view.js";

/** @param {Record<string, any>} [opts] members of the scenario; `fromUrl` when a link in the address asks for it */
export function openA({ fromUrl, ...opts } = {}) {
  const active = sanitizeActive({ id: "A", step: 1, ...opts }, strategies());
  if (fromUrl && state.active?.id === "A" && state.active.results) {
    memoryOf(active).notice = "Открыта ссылка — прежняя проверка заменена; записи остались в журнале.";
  }
  start(active);
}

export const openB = () =>
  start({ id: "B", step: 1, spec: emptySpec(), base: normalForm({}), source: "empty", ideaTitle: OWN_TITLE });

/** With a bot and a coin, begins at the bot's parameters. @param {{bot?: string, symbol?: string}} [known] */
export function openC({ bot, symbol } = {}) {
  const chosen = bot ? { step: 3, branch: "know", bot, symbol, tf: C_TFS[bot][0] } : { step: 1 };
  start(sanitizeActive({ id: "C", ...chosen }, strategies()));
}

export const openD = () => start({ id: "D", step: 1 });

/** With a request, begins at its conditions. @param {{req?: Record<string, any>, from?: string, ideaTitle?: string, capital?: number}} [source] */
export function openE({ req, from = "journal", ideaTitle, capital } = {}) {
  if (!req) return start({ id: "E", step: 1 });
  start({
    id: "E",
    step: 2,
    entry: { ...req, ...attemptOf(req), key: keyOf(req) },
    ideaTitle: ideaTitle ?? findIdea(strategies(), req.strategy)?.title ?? D_TITLES[req.strategy],
    from,
    capital,
  });
}

export const openF = () => start({ id: "F", step: 1, preset: null, pick: {}, ideas: [], coins: [], tfs: ["1D"] });

export const openLastScan = () => (state.lastF ? start({ id: "F", step: 3, ...scanSnapshot(state.lastF) }) : openF());

/** @type {Record<string, () => void>} */
export const OPENERS = { A: openA, B: openB, C: openC, D: openD, E: openE, F: openF };
