// The ways into the work mode from outside it: a lesson's buttons and the page's address.

import { choose, setIdea, setSymbol, setTf } from "./form/form.js";
import { meta } from "./meta.js";
import { openLesson, openStage, setMode } from "./navigation.js";
import { deepLinks, scenarioUi } from "./optional.js";

/** @typedef {{strategy?: string, symbol?: string, tf?: string, exchange?: string, scn?: string, fromUrl?: boolean}} Preset */

/** Opens a stage with the form preset; a value that the form does not offer is passed over. @type {(stage: string, sub?: string, opts?: Preset) => void} */
export function goWork(stage, sub, opts) {
  // In the learn-only mode there is no form, and the stage shows why.
  if (meta && opts) {
    choose("exchange", opts.exchange);
    if (opts.tf) setTf(opts.tf);
    if (opts.symbol) setSymbol(opts.symbol);
    if (opts.strategy) setIdea(opts.strategy);
  }
  openStage(stage, sub);
}

/** Where a lesson's "try it" button or a link leads: into a guided task, if there is one for it. @type {typeof goWork} */
export function goTry(stage, sub, opts) {
  const scenarios = window.quarvelScenarios;
  const courseRoute = scenarioUi.now()?.courseRoute;
  if (scenarios?.state.mode !== "task" || !courseRoute) return goWork(stage, sub, opts);
  const route = courseRoute({ ...opts, stage, sub }, meta.strategies);
  if (route.to === "tools") return goWork(stage, sub, opts);

  setMode("work");
  choose("exchange", opts?.exchange);
  if (route.to === "A") scenarios.openA({ ...route.opts, fromUrl: opts?.fromUrl });
  else if (route.to === "C") scenarios.openC(route);
  else scenarios.openE();
}

/** Follows the link in the page's address, and takes it out so that a reload does not follow it again. */
export async function followDeepLink() {
  if (!location.search) return;
  const link = (await deepLinks.load())?.parseDeepLink(location.search);
  if (!link) return;
  if (link.lesson) openLesson(link.lesson);
  if (link.go) {
    const { stage, sub, ...preset } = link.go;
    goTry(stage, sub, { ...preset, fromUrl: true });
  }
  history.replaceState(history.state, "", location.pathname);
}
