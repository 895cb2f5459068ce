// Starts the assistant server and keeps the remote line in step with its switch. Their code is loaded on demand.

import { isDesktop } from "../../desktop.js";
import { api, hasWorker } from "../api.js";
import { readText, writeText } from "../storage.js";
import { language, T } from "../translate.js";

export const REMOTE_KEY = "quarvel-mcp-remote";

/** Switching takes time, and the tray and the settings box may both do it: only the newest call installs a line. */
let remoteGen = 0;

async function serverOptions() {
  const build = await fetch("version.json")
    .then((response) => response.json())
    .catch(() => null);
  return { api, tr: T, lang: language(), version: build?.version ?? "0", meta: window.quarvelMeta };
}

export async function startLocalAssistants() {
  try {
    const [{ startMcp }, options] = await Promise.all([import("../../assistant/mcp-local.js"), serverOptions()]);
    window.quarvelMcp = await startMcp(options);
  } catch (failure) {
    console.error("MCP:", failure);
  }
}

export const remoteOn = () => readText(REMOTE_KEY) === "1";

/** @param {boolean} on */
export async function setRemote(on) {
  const generation = ++remoteGen;
  writeText(REMOTE_KEY, on ? "1" : "0");
  window.quarvelLine?.stop();
  window.quarvelLine = null;
  if (!on || !hasWorker()) return;
  try {
    const [{ startLine }, options] = await Promise.all([import("../../assistant/mcp-line.js"), serverOptions()]);
    const line = await startLine({ ...options, kind: isDesktop ? "desktop" : "web" });
    if (generation === remoteGen && remoteOn()) window.quarvelLine = line;
    else line.stop();
  } catch (failure) {
    console.error("MCP line:", failure);
  }
}
