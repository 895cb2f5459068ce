import { startLayer } from "../../tests/support/layer.js";
import { kernel, measure } from "../measure.js";

export default async function* rows() {
  yield { name: "read a cached file of 20,000 candles", ms: await kernel("read a candle file"), targetU: 0.5 };

  const layer = await startLayer();
  const ms = await measure(() => layer.api("api/pairs"), { runs: 500, warmUps: 100 });
  await layer.close();
  yield { name: "a small request through the worker", ms, targetU: 0.02 };
}
