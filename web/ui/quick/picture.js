// The quick check's report as a picture to take away.

import { APP_URL } from "../addresses.js";
import { paletteAt } from "../charts/canvas.js";
import { paintLines } from "../charts/lines.js";
import { h } from "../dom.js";
import { T } from "../translate.js";
import { CURVES, conclusion, DISCLAIMER, figures, wrapped } from "./report.js";

const [WIDTH, HEIGHT, MARGIN] = [720, 520, 20];
const LINE = 22;
const CHART_HEIGHT = 220;

/** @type {(answer: import("../../answers.js").CheckAnswer, title: string) => Promise<Blob | null>} */
export async function reportPicture(answer, title) {
  const canvas = h("canvas", { width: WIDTH, height: HEIGHT });
  const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));
  const colorOf = paletteAt(document.documentElement);
  const style = (/** @type {string} */ size, /** @type {string} */ color) =>
    Object.assign(context, { font: `${size} ${colorOf("--mono")}`, fillStyle: colorOf(color) });

  style("16px", "--bg").fillRect(0, 0, WIDTH, HEIGHT);
  style("16px", "--tx");
  const lines = wrapped(T(conclusion(answer, title)), (line) => context.measureText(line).width <= WIDTH - 2 * MARGIN);
  for (const [i, line] of lines.entries()) context.fillText(line, MARGIN, 36 + i * LINE);

  const figuresTop = 36 + lines.length * LINE + 8;
  for (const [i, { label, value }] of figures(answer).entries()) {
    const [x, y] = [i % 2 ? WIDTH / 2 : MARGIN, figuresTop + Math.floor(i / 2) * 46];
    style("12px", "--mut").fillText(T(label), x, y);
    style("bold 20px", "--acc").fillText(value, x, y + LINE);
  }

  style("12px", "--mut").fillText(T(DISCLAIMER), MARGIN, HEIGHT - 36);
  context.fillText(`${APP_URL.replace(/^\w+:\/\//, "")}?quick`, MARGIN, HEIGHT - 16);

  context.translate(10, figuresTop + 100);
  paintLines(context, answer.series, CURVES, { width: WIDTH - MARGIN, height: CHART_HEIGHT });
  return new Promise((done) => canvas.toBlob(done, "image/png"));
}
