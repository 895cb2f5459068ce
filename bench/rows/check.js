import { startLayer } from "../../tests/support/layer.js";
import { measure, median } from "../measure.js";

const NOW = Date.UTC(2025, 5, 15) / 1000;
const CHECK = { symbol: "SOLUSDT", tf: "1h", strategy: "sma_cross", maxBars: 20_000 };
/** As long a journal as a regular user reaches: about 30 MB. */
const LONG_JOURNAL = 55_000;

/**
 * The median time from starting the worker over each data folder of `folders` to its first answer, each time afresh.
 * The folders start in turn, round after round, so that a change of the machine's load reaches them alike; which one
 * starts first changes from round to round.
 */
async function startUps(folders, standIn, rounds = 9) {
  const times = folders.map(() => []);
  for (let round = 0; round < rounds; round++) {
    const order = folders.map((_, which) => which);
    for (const which of round % 2 ? order.reverse() : order) {
      const started = performance.now();
      const layer = await startLayer({ now: NOW, files: folders[which], standIn });
      await layer.api("api/progress");
      times[which].push(performance.now() - started);
      await layer.close();
    }
  }
  return times.map(median);
}

/**
 * The median time of each of `works`, run in turn round after round after a warm-up of each, so that a change of the
 * machine's load reaches them alike; which one runs first changes from round to round.
 */
async function inTurn(works, rounds = 15) {
  for (const work of works) await measure(work, { runs: 1 });
  const times = works.map(() => []);
  for (let round = 0; round < rounds; round++) {
    const order = works.map((_, which) => which);
    for (const which of round % 2 ? order.reverse() : order) {
      const started = performance.now();
      await works[which]();
      times[which].push(performance.now() - started);
    }
  }
  return times.map(median);
}

export default async function* rows() {
  const layer = await startLayer({ now: NOW });
  const empty = () => layer.api("api/test", CHECK);
  await empty();
  const oneEntry = new Map(layer.files);
  // A repeat of one setting: the journal grows by one entry and the bar stays.
  const checkMs = await measure(empty);
  yield { name: "a check on 20,000 candles", ms: checkMs, targetU: 0.5 };

  const [entry] = layer.journal();
  const journal = Array.from({ length: LONG_JOURNAL }, (_, slow) => ({
    ...entry,
    time: new Date((NOW - (LONG_JOURNAL - slow) * 600) * 1000).toISOString(),
    params: { fast: 1, slow },
  }));
  const files = new Map([...layer.files].filter(([key]) => !key.startsWith("journal")));
  files.set("journal.json", JSON.stringify(journal, null, 1));
  // The first start after an earlier version counts the journal once and keeps what it found.
  const upgraded = await startLayer({ now: NOW, files, standIn: layer.standIn });
  const first = () => upgraded.api("api/test", CHECK);
  yield {
    name: "the first check with 55,000 journal entries and no index of them yet",
    ms: await measure(first, { runs: 1, warmUps: 0 }),
    targetU: null,
  };
  await upgraded.api("api/sync/export");
  await upgraded.close();

  const [emptyStart, longStart] = await startUps([oneEntry, files], layer.standIn);
  const restarted = await startLayer({ now: NOW, files, standIn: layer.standIn });
  const check = () => restarted.api("api/test", CHECK);
  await restarted.api("api/progress");
  // Beside checks of the journal of one setting, in turn.
  const [emptyCheck, longCheck] = await inTurn([empty, check]);
  yield { name: "a check with 55,000 journal entries", ms: longCheck, targetMs: 1.2 * emptyCheck };
  yield { name: "the start of the worker, with a journal of one entry", ms: emptyStart, targetU: null };
  yield { name: "the start of the worker, with 55,000 journal entries", ms: longStart, targetMs: 1.3 * emptyStart };
  await restarted.close();
  await layer.close();
}
