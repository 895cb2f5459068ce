// The ways into the work mode from outside it: a lesson's buttons and the page's address.

import { parseDeepLink } from "./deeplink.js";
import { choose, setIdea, setSymbol, setTf } from "./form/form.js";
import { meta } from "./meta.js";
import { openLesson, openStage } from "./navigation.js";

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

/** Where a lesson's "try it" button or a link leads. @type {typeof goWork} */
export const goTry = (stage, sub, opts) => goWork(stage, sub, opts);

/** Follows the link in the page's address, and takes it out so that a reload does not follow it again. */
export function followDeepLink() {
  const link = parseDeepLink(location.search);
  if (!link) return;
  if (link.lesson) openLesson(link.lesson);
  if (link.go) {
    const { stage, sub, ...preset } = link.go;
    goTry(stage, sub, { ...preset, fromUrl: true });
  }
  history.replaceState(history.state, "", location.pathname);
}
