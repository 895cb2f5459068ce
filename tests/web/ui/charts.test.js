import assert from "node:assert/strict";
import { test } from "node:test";
import { markPosition } from "../../../web/ui/analysis/luck.js";
import { clampView, geometry, markerAt, placeMarkers, tipText, zoomView } from "../../../web/ui/charts/candle-view.js";
import { lineScales, roundValues } from "../../../web/ui/charts/lines.js";

test("the view stays within the data and zooms around the pointer", () => {
  const cases = [
    [clampView(12, -188, 200), [0, 12]],
    [clampView(1000, 990, 200), [800, 200]],
    [zoomView(12, { start: 0, count: 12 }, 0.5, 0.5), [0, 12]],
    [zoomView(1000, { start: 400, count: 200 }, 0.5, 0.25), [425, 100]],
    [zoomView(1000, { start: 400, count: 20 }, 0.5, 1), [400, 20]],
    [zoomView(1000, { start: 50, count: 900 }, 2, 0), [0, 1000]],
  ];
  for (const [{ start, count }, expected] of cases) assert.deepEqual([start, count], expected);
});

test("markers find their candles, widen the price range and answer to the pointer", () => {
  const flat = [5, 5, 5];
  const candles = { t: [0, 60, 120], o: flat, h: flat, l: flat, c: flat };
  const exit = { t: 999, px: 15, kind: "exit", dir: "sell", ret: -0.25, liquidated: true };
  const markers = placeMarkers({ candles, markers: [{ t: 60, px: 5, kind: "order", dir: "buy", why: "стоп" }, exit] });
  assert.deepEqual(
    markers.map(({ index }) => index),
    [1, 2],
  );

  const { lo, hi } = geometry(candles, markers, { start: 0, count: 2 }, 364);
  assert.deepEqual([lo, hi], [4, 6]);
  const plot = geometry(candles, markers, { start: 0, count: 3 }, 364);
  assert.deepEqual([plot.lo, plot.hi, plot.x(2)], [4.4, 15.6, 250]);
  assert.equal(tipText(markerAt(plot, 259, plot.y(15))), "1970-01-01 00:16 · выход · 15 · -25.0\u00a0% · ликвидация");
  assert.equal(tipText(markerAt(plot, 150, plot.y(5))), "1970-01-01 00:01 · покупка · 5 · стоп");
  assert.equal(markerAt(plot, 260, plot.y(15)), null);
});

test("a line chart survives one point, a flat series and gaps", () => {
  const { x, y } = lineScales([{ s: 1, r: null }], [{ key: "s" }, { key: "r" }], { width: 900, height: 240 });
  assert.deepEqual([x(0), y(1)], [10, 225]);
  assert.deepEqual(
    [roundValues(1, 1), roundValues(0, 9), roundValues(930, 1180)],
    [[], [0, 2, 4, 6, 8], [950, 1000, 1050, 1100, 1150]],
  );
});

test("the histogram's caption keeps clear of the edges", () => {
  assert.deepEqual(
    [0, 9, 19].map((markBin) => markPosition({ markBin, counts: Array(20) })),
    [15, 47.5, 85],
  );
});
