// Starts the interface and publishes what the separately loaded scripts reach it by.

import { api, connect } from "./ui/api.js";
import { setMeta } from "./ui/meta.js";
import { openStage, setMode, storedMode } from "./ui/navigation.js";
import { enterLearnOnlyMode, initShell, scriptsLoaded } from "./ui/shell.js";

async function init() {
  const meta = await connect();
  if (!meta) return enterLearnOnlyMode();
  setMeta(meta);
  window.quarvelMeta = meta;
  await scriptsLoaded();
  setMode(storedMode("work"));
}

Object.assign(window, { quarvelApi: api, goWork: openStage, goTry: openStage });
initShell();
init();
