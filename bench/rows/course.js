import { FIGURES } from "../../web/course/figures.js";
import { measure } from "../measure.js";

/** A figure behind a slider is drawn on every input, so it has one frame at 60 Hz. */
const FRAME_U = 0.33;

export default async function* rows() {
  const drawing = (name, args) => measure(() => FIGURES[name](args), { runs: 30, warmUps: 10 });
  yield { name: "course: 1,000 betting paths redrawn", ms: await drawing("ruinPaths"), targetU: FRAME_U };
  yield { name: "course: a cached run of random traders redrawn", ms: await drawing("monkeysChart"), targetU: FRAME_U };
}
