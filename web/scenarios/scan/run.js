// Running the scan of scenario F. Its rows go to the journal; the scenario keeps only the scan's id and summary.

import { failureText } from "../../desktop.js";
import { memoryOf, save, work } from "../shared/state.js";
import { go, isOnScreen, redraw } from "../shared/view.js";

/**
 * What the scenario keeps of a scan's answer.
 * @typedef {Pick<import("../../answers.js").ScanAnswer, "combos" | "newAttempts" | "attempts" | "plankBefore" | "plank" | "year"> & {skipped: number}} ScanSummary
 */

/** @param {Record<string, any>} set */
export const scanReq = ({ ideas, coins, tfs }) => work.scanReqFor({ ideas, symbols: coins, tfs });

/** Stands for the settings alone, whatever the set. */
export const conditionKey = () => JSON.stringify(scanReq({ ideas: [], coins: [], tfs: [] }));

/** The previous scan's figures are replaced only on success. @param {import("../logic/catalog.js").ActiveScenario} a */
export async function runScan(a) {
  const memory = memoryOf(a);
  if (memory.scanning) return;
  Object.assign(memory, { scanning: true, error: null, table: null });
  go(3);
  const cond = conditionKey();
  try {
    const { id, combos, newAttempts, attempts, plankBefore, plank, skipped, year } = await work.api(
      "api/scan",
      scanReq(a),
    );
    const summary = { combos, newAttempts, attempts, plankBefore, plank, skipped: skipped.length, year };
    Object.assign(a, { scanId: id, scannedAt: Date.now(), cond, summary, decided: undefined });
    save();
  } catch (failure) {
    memory.error = failureText(failure) || "Скан не удался";
  }
  await work.loadJournal();
  memory.scanning = false;
  if (isOnScreen(a)) redraw();
}
