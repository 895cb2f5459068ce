// Starts the interface and publishes what the separately loaded scripts reach it by.

import { loadCalc } from "./calc.js";
import { isDesktop, startDesktop } from "./desktop.js";
import { mountScenarios } from "./scenarios/scenario-ui.js";
import { api, connect } from "./ui/api.js";
import { initDevice } from "./ui/device/device.js";
import { initWebEdition } from "./ui/device/web-edition.js";
import { loadJournal } from "./ui/journal/records.js";
import { followDeepLink, goTry, goWork } from "./ui/links.js";
import { setMeta } from "./ui/meta.js";
import { curStage, setMode, showTab, storedMode } from "./ui/navigation.js";
import { fetchSessions } from "./ui/paper/sessions.js";
import { asksForQuick, mountQuick, showQuickScreen } from "./ui/quick/quick.js";
import { enterLearnOnlyMode, initShell, scriptsLoaded } from "./ui/shell.js";
import { setTermSources } from "./ui/terms.js";
import { T } from "./ui/translate.js";
import { initStages, workBridge } from "./ui/work.js";

async function init() {
  const calc = loadCalc().catch(() => null);
  const [meta] = await Promise.all([connect(), scriptsLoaded()]);
  if (asksForQuick()) mountQuick(meta);
  if (!meta) return enterLearnOnlyMode();
  setMeta(meta);
  setTermSources({ glossary: meta.glossary });
  window.quarvelMeta = meta;
  if (isDesktop) startDesktop({ api, tr: T, onPaper: fetchSessions });

  initStages();
  initDevice();
  window.quarvelWork = workBridge(await calc);
  await Promise.allSettled([loadJournal(), fetchSessions()]);
  const scenarios = mountScenarios(window.quarvelWork);
  window.quarvelScenarios = scenarios;

  // The user may have opened a stage while the calculation layer was starting.
  if (scenarios.state.mode === "task" && curStage() === "start") scenarios.show();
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
