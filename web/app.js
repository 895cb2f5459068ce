// Starts the interface and publishes what the separately loaded scripts reach it by.

import { isDesktop, startDesktop } from "./desktop.js";
import { api, connect } from "./ui/api.js";
import { initDevice } from "./ui/device/device.js";
import { initWebEdition } from "./ui/device/web-edition.js";
import { loadJournal } from "./ui/journal/records.js";
import { followDeepLink, goTry, goWork } from "./ui/links.js";
import { setMeta } from "./ui/meta.js";
import { curStage, setMode, showTab, storedMode } from "./ui/navigation.js";
import { calc, candles, hypotheses, scenarioUi, terms, wizard } from "./ui/optional.js";
import { fetchSessions } from "./ui/paper/sessions.js";
import { asksForQuick, mountQuick, showQuickScreen } from "./ui/quick/quick.js";
import { enterLearnOnlyMode, initShell, scriptsLoaded, waitingForWorker } from "./ui/shell.js";
import { T } from "./ui/translate.js";
import { initStages, workBridge } from "./ui/work.js";

/** The guided tasks, or null without them: the tools then do all the work. @param {any} work */
async function mountScenarioView(work) {
  const scenarios = await scenarioUi.load();
  try {
    return scenarios?.mountScenarios(work) ?? null;
  } catch (failure) {
    console.error("scenarios:", failure);
    return null;
  }
}

async function init() {
  const bridgeCalc = calc.load();
  candles.load();
  // The stages draw their texts once: the modules that they take terms and hypothesis links from come first.
  const drawnWith = Promise.all([terms.load(), hypotheses.load(), wizard.load()]);
  const [meta] = await Promise.all([waitingForWorker(connect()), scriptsLoaded(), drawnWith]);
  if (asksForQuick()) mountQuick(meta);
  if (!meta) return enterLearnOnlyMode();
  setMeta(meta);
  terms.now()?.setTermSources({ glossary: meta.glossary });
  window.quarvelMeta = meta;
  if (isDesktop) startDesktop({ api, tr: T, onPaper: fetchSessions });

  initStages();
  initDevice();
  window.quarvelWork = workBridge(await bridgeCalc);
  scenarioUi.load();
  await Promise.allSettled([loadJournal(), fetchSessions()]);
  const scenarios = await mountScenarioView(window.quarvelWork);
  window.quarvelScenarios = scenarios;

  // The user may have opened a stage while the calculation layer was starting.
  if (scenarios?.state.mode === "task" && curStage() === "start") scenarios.show();
  else showTab(curStage());
  setMode(storedMode("work"));
}

Object.assign(window, { quarvelApi: api, goWork, goTry });
if (asksForQuick()) showQuickScreen();
initShell();
initWebEdition();
init()
  .then(followDeepLink)
  .finally(() => document.body.toggleAttribute("data-ready", true));
