// The frame around the stages: what works before the calculation layer answers, and if it never does.

import { isDesktop } from "../desktop.js";
import { START_TIMEOUT_MS } from "./api.js";
import { $, field, fill, options } from "./dom.js";
import { applyTermsIn, enableTermButtons } from "./markup.js";
import { initNavigation, setMode, storedMode } from "./navigation.js";
import { terms } from "./optional.js";
import { initPhoneSupport } from "./phone.js";
import { language, translationReady } from "./translate.js";

function initLanguageChoice() {
  const layer = globalThis.QuarvelI18n;
  if (!layer) return;
  const select = field("langSel");
  fill(select, options(Object.entries(layer.LANGS)));
  select.value = layer.lang;
  select.addEventListener("change", () => layer.set(select.value));
  $("langNote").hidden = layer.lang === "ru";
}

/** The static texts read plain at once, and get their term buttons when the glossary has come. */
async function initTerms() {
  applyTermsIn(document.body);
  translationReady().then(() => applyTermsIn(document.body));
  const glossary = await terms.load();
  if (!glossary) return;
  glossary.initTermPopups();
  glossary.loadCourseTerms(language());
  enableTermButtons(document.body);
}

export function initShell() {
  initLanguageChoice();
  initNavigation();
  initPhoneSupport();
  initTerms();
}

/** Settles once the page's other scripts, the course reader among them, have run. */
export function scriptsLoaded() {
  return new Promise((loaded) => {
    if (window.initCourse || document.readyState === "complete") loaded(undefined);
    else window.addEventListener("load", loaded, { once: true });
  });
}

/**
 * The start of the calculation layer, as the user sees it. A desktop program that reads a large data folder takes a
 * while; once a page elsewhere would have given up on its worker, a line says why the work mode is not there yet.
 * @template T
 * @param {Promise<T>} starting
 * @returns {Promise<T>}
 */
export function waitingForWorker(starting) {
  if (!isDesktop) return starting;
  const timer = setTimeout(() => ($("startSlow").hidden = false), START_TIMEOUT_MS - performance.now());
  return starting.finally(() => {
    clearTimeout(timer);
    $("startSlow").hidden = true;
  });
}

/** Without the calculation layer the course still works, on the stored copy of the meta payload. */
export async function enterLearnOnlyMode() {
  window.quarvelMeta = await fetch("meta.json")
    .then((response) => response.json())
    .catch(() => undefined);
  terms.load().then((glossary) => glossary?.setTermSources({ glossary: window.quarvelMeta?.glossary }));
  $("workArea").prepend($("noServer"));
  $("workArea").classList.add("unavailable");
  $("noServer").hidden = false;
  $("journalPill").hidden = true;
  await scriptsLoaded();
  setMode(storedMode("learn"));
}
