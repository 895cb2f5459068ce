import { kernel } from "../measure.js";

export default async function* rows() {
  yield { name: "grid engine, 86,400 minute candles", ms: await kernel("grid on minutes"), targetU: 2 };
  yield { name: "the same, perpetual, 200 levels", ms: await kernel("dense perpetual grid on minutes"), targetU: 2 };
}
