// The guided mode: the user picks a task and is led through its steps.
// logic/ decides, without a page; shared/ holds what the steps have in common; each scenario has a folder.

import { on } from "../ui/events.js";
import { botFlow } from "./bots/flow.js";
import { ideaFlow } from "./check/idea.js";
import { rulesFlow } from "./check/rules.js";
import { holdingFlow } from "./holding/flow.js";
import { chooseScreen, continueScreen, setMode } from "./home.js";
import { openA, openC, openE } from "./open.js";
import { paperFlow } from "./paper/flow.js";
import { scanFlow } from "./scan/flow.js";
import { watchForm } from "./shared/form.js";
import { loadState, state } from "./shared/state.js";
import { stepScreen } from "./shared/step.js";
import { initView, leave, redraw, refresh, show } from "./shared/view.js";

/** @type {Record<string, import("./shared/step.js").Flow>} */
const FLOWS = { A: ideaFlow, B: rulesFlow, C: botFlow, D: holdingFlow, E: paperFlow, F: scanFlow };

/** Gives the value of `quarvelScenarios`. The stages must have been started. @param {typeof import("./shared/state.js").work} work */
export function mountScenarios(work) {
  loadState(work);
  watchForm();
  initView({
    choose: chooseScreen,
    continue: continueScreen,
    step: () => (state.active ? stepScreen(state.active, FLOWS[state.active.id]) : chooseScreen()),
  });
  on("journal", refresh);
  // A step that waited for the whole journal is drawn again with it.
  on("journalRead", redraw);
  on("sessions", refresh);
  document.body.dataset.scn = state.mode;
  return { state, show, leave, setMode, openA, openC, openE };
}
