import { startLayer } from "../../tests/support/layer.js";
import { measure, median } from "../measure.js";

const NOW = Date.UTC(2025, 5, 15) / 1000;
const CHECK = { symbol: "SOLUSDT", tf: "1h", strategy: "sma_cross", maxBars: 20_000 };
/** As long a journal as a regular user reaches: about 30 MB. */
const LONG_JOURNAL = 55_000;

/** From starting the worker over a data folder to its first answer, each time afresh. */
async function startUp(files, standIn, runs = 5) {
  const times = [];
  for (let run = 0; run < runs; run++) {
    const started = performance.now();
    const layer = await startLayer({ now: NOW, files, standIn });
    await layer.api("api/progress");
    times.push(performance.now() - started);
    await layer.close();
  }
  return median(times);
}

export default async function* rows() {
  const layer = await startLayer({ now: NOW });
  const empty = () => layer.api("api/test", CHECK);
  await empty();
  const emptyStart = await startUp(new Map(layer.files), layer.standIn);
  // A repeat of one setting: the journal grows by one entry and the bar stays.
  const checkMs = await measure(empty);
  yield { name: "a check on 20,000 candles", ms: checkMs, targetU: 0.5 };
  yield { name: "the start of the worker, with a journal of one entry", ms: emptyStart, targetU: null };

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

  const longStart = await startUp(files, layer.standIn);
  const restarted = await startLayer({ now: NOW, files, standIn: layer.standIn });
  const check = () => restarted.api("api/test", CHECK);
  await restarted.api("api/progress");
  yield { name: "a check with 55,000 journal entries", ms: await measure(check), targetMs: 1.2 * checkMs };
  yield { name: "the start of the worker, with 55,000 journal entries", ms: longStart, targetMs: 1.3 * emptyStart };
  await restarted.close();
  await layer.close();
}
