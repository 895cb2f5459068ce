// The frame around the stages: what works before the calculation layer answers, and if it never does.

import { $, field, fill, options } from "./dom.js";
import { initNavigation, setMode, storedMode } from "./navigation.js";
import { initPhoneSupport } from "./phone.js";
import { applyTermsIn, initTermPopups, loadCourseTerms, setTermSources } from "./terms.js";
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

function initTerms() {
  initTermPopups();
  loadCourseTerms(language());
  applyTermsIn(document.body);
  translationReady().then(() => applyTermsIn(document.body));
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

/** Without the calculation layer the course still works, on the stored copy of the meta payload. */
export async function enterLearnOnlyMode() {
  window.quarvelMeta = await fetch("meta.json")
    .then((response) => response.json())
    .catch(() => undefined);
  setTermSources({ glossary: window.quarvelMeta?.glossary });
  $("workArea").prepend($("noServer"));
  $("workArea").classList.add("unavailable");
  $("noServer").hidden = false;
  $("journalPill").hidden = true;
  await scriptsLoaded();
  setMode(storedMode("learn"));
}
