import assert from "node:assert/strict";
import test from "node:test";
import {
  area,
  dayIndex,
  fmt,
  multiple,
  path,
  pct,
  plot,
  roundTicks,
  short,
  signedPct,
  textBlock,
  txt,
  wrapLines,
  yearTicks,
} from "../../../web/course/draw.js";

const BTC_START = 1502928000;

test("numbers are written the Russian way, and a missing one as a dash", () => {
  const cases = [
    [fmt(-12345.678, 2), "−12\u00a0345,68"],
    [fmt(-0.004, 2), "0,00"],
    [fmt(NaN) + fmt(null) + fmt(Infinity), "———"],
    [short(100), "100"],
    [short(0.105), "0,105"],
    [multiple(1200), "×1\u00a0200"],
  ];
  for (const [got, expected] of cases) assert.equal(got, expected);
});

test("figures write numbers and per cents as the interface does in each language", (t) => {
  t.after(() => delete globalThis.QuarvelI18n);
  const cases = [
    ["ru", () => [fmt(1234.5, 1), short(0.105), pct(0.123, 1)], ["1\u00a0234,5", "0,105", "12,3 %"]],
    ["en", () => [fmt(1234.5, 1), short(0.105), pct(0.123, 1)], ["1,234.5", "0.105", "12.3%"]],
    ["es", () => [fmt(127066.5, 1), short(0.105), pct(0.123, 1)], ["127\u202f066.5", "0.105", "12.3 %"]],
    ["pt", () => [fmt(1234.5, 1), short(0.105), signedPct(0.123, 1)], ["1\u202f234.5", "0.105", "+12.3%"]],
  ];
  for (const [lang, shown, expected] of cases) {
    globalThis.QuarvelI18n = { lang };
    assert.deepEqual(shown(), expected, lang);
  }
});

test("ticks fall on round values and on New Years", () => {
  assert.deepEqual(roundTicks(87, 112), [85, 90, 95, 100, 105, 110, 115]);
  assert.equal(dayIndex(BTC_START, "2021-01-01"), 1233);
  assert.deepEqual(yearTicks(BTC_START, 2500, 4), [
    [137, "2018"],
    [867, "2020"],
    [1598, "2022"],
    [2328, "2024"],
  ]);
});

test("text is translated whole and then wrapped, in any script", (t) => {
  globalThis.QuarvelI18n = { tr: (text) => (text === "два слова" ? "three longer words" : text) };
  t.after(() => delete globalThis.QuarvelI18n);
  const cases = [
    ["два слова", 12, ["three longer", "words"]],
    ["up by 12 500 %", 9, ["up by", "12\u00a0500\u00a0%"]],
    ["a abcdefghij", 4, ["a", "abcd", "efgh", "ij"]],
    ["一二三四五，六七 BTC 八", 10, ["一二三四", "五，六七", "BTC 八"]],
    ["", 10, []],
  ];
  for (const [text, max, lines] of cases) assert.deepEqual(wrapLines(text, max), lines);
  assert.match(
    textBlock("responsabilidad", 90).at(0, 0),
    /^<text[^>]*font-size="10\.\d+"[^>]*>responsabilidad<\/text>$/,
  );
});

test("a text never becomes markup", () => {
  assert.match(
    txt(0, 0, '<a x="&">', { color: '"><b>' }),
    /fill="&quot;&gt;&lt;b&gt;".*>&lt;a x=&quot;&amp;&quot;&gt;<\/text>$/,
  );
});

test("a plot centres a flat line and lifts the pen where a value cannot be drawn", () => {
  const frame = { x0: 0, y0: 0, w: 40, h: 100 };
  const pathOf = (values, options) =>
    plot([{ pts: values.map((y, x) => [x, y]) }], { ...frame, ...options }).match(/ d="(.*?)"/)[1];
  assert.equal(pathOf([7, 7]), "M0 50L40 50");
  assert.equal(pathOf([NaN, 1, 10, 0, 100], { log: true }), "M10 100L20 50M40 0");
});

test("coordinates are written to a tenth as numbers are, inside the picture and beyond it", () => {
  const edges = [0, -0.04, 0.05, 7.06, 12.34, 100, 999.94, 999.95, -3.25, -0.5, 123456.78, 1e21, NaN];
  const values = [...edges, ...Array.from({ length: 4000 }, (_, i) => ((i * 7919) % 12007) / 10 - 100.03)];
  const across = values.map((value, i) => [value, values[values.length - 1 - i]]);
  // Far off the picture a coordinate takes more room than is set aside for it.
  const farOff = Array.from({ length: 300 }, (_, i) => [-123456.78 - i, 1e21]);
  for (const points of [across, farOff]) {
    const written = points.map(([x, y]) => `${Math.round(x * 10) / 10} ${Math.round(y * 10) / 10}`);
    assert.equal(path(points).match(/ d="(.*?)"/)[1], `M${written.join("L")}`);
    assert.equal(area(points, "red", 1).match(/ points="(.*?)"/)[1], written.join(" "));
  }
});
