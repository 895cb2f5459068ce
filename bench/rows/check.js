import { startLayer } from "../../tests/support/layer.js";
import { measure } from "../measure.js";

const NOW = Date.UTC(2025, 5, 15) / 1000;
const CHECK = { symbol: "SOLUSDT", tf: "1h", strategy: "sma_cross", maxBars: 20_000 };

export default async function* rows() {
  const layer = await startLayer({ now: NOW });
  yield { name: "a check on 20,000 candles", ms: await measure(() => layer.api("api/test", CHECK)), targetU: 0.5 };

  const [entry] = layer.record("journal.json");
  const journal = Array.from({ length: 10_000 }, (_, slow) => ({ ...entry, params: { fast: 1, slow } }));
  layer.files.set("journal.json", JSON.stringify(journal, null, 1));
  const restarted = await startLayer({ now: NOW, files: layer.files, standIn: layer.standIn });
  const check = () => restarted.api("api/test", CHECK);
  await restarted.api("api/progress");
  yield {
    name: "the first check with 10,000 journal entries",
    ms: await measure(check, { runs: 1, warmUps: 0 }),
    targetU: null,
  };
  yield { name: "a check with 10,000 journal entries", ms: await measure(check), targetU: 6 };
  await restarted.close();
  await layer.close();
}
