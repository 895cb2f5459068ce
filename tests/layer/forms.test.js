// Records, attempt keys and texts must come out exactly as ECMAScript writes them. Node is the reference.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { seededRandom } from "../support/market.js";

const TOOL = fileURLToPath(new URL("../../build/native/tests/forms", import.meta.url));

function assertSameAsNode(form, reference, values, digits = [0]) {
  const cases = digits.flatMap((n) => values.map((value) => [form, value, n]));
  const input = cases.map((ask) => JSON.stringify(ask)).join("\n");
  const answers = execFileSync(TOOL, { input, encoding: "utf8", maxBuffer: 2 ** 28 }).split("\n");
  cases.forEach((ask, i) => {
    assert.equal(answers[i], JSON.stringify(reference(ask[1], ask[2])), JSON.stringify(ask));
  });
}

const random = seededRandom("forms");
const many = (make) => Array.from({ length: 3000 }, make);
const NUMBERS = [
  ...[
    0,
    1,
    0.5,
    2.5,
    0.125,
    1.005,
    0.49999999999999994,
    9.995,
    999999.5,
    1e-7,
    1e-6,
    1e21,
    1e20,
    5e-324,
    2 ** 53,
    Number.MAX_VALUE,
  ],
  ...many(() => random() * 10 ** Math.floor(random() * 50 - 25)),
  ...many(() => Math.floor(random() * 1e6) / 10 ** Math.floor(random() * 9) + 0),
  ...many(() => Number(`${Math.floor(random() * 1e6)}5e${Math.floor(random() * 24 - 16)}`)),
].flatMap((x) => [x, -x || 0]);
const TEXTS = ["", " a\u00a0", "\ufeffпривет\n", "😀", "\uffff", "a/b c&d=é", 'q"\\\u0001\t\u007f', "ab", "a"];

test("numbers are written and rounded as ECMAScript does it", () => {
  assertSameAsNode("text", String, NUMBERS);
  assertSameAsNode("round", Math.round, NUMBERS);
  assertSameAsNode("toFixed", (x, n) => x.toFixed(n), NUMBERS, [0, 2, 8]);
  assertSameAsNode("toPrecision", (x, n) => x.toPrecision(n), NUMBERS, [1, 4, 6]);
  assertSameAsNode("significant", (x, n) => Number(x.toPrecision(n)), NUMBERS, [1, 6, 12]);
});

test("loose values convert as ECMAScript converts them", () => {
  const texts = [
    "1e3",
    " 12 ",
    ".5",
    "5.",
    ".",
    "-",
    "+7",
    "1e",
    "0x1F",
    "0b2",
    "-0x1",
    "1,5",
    "1 2",
    "inf",
    "-Infinity",
  ];
  const values = [
    ...texts,
    "0.1234567890123456789",
    "1e999",
    ...TEXTS,
    null,
    true,
    false,
    0,
    [],
    [3],
    ["4"],
    [1, null, [2]],
    {},
  ];
  assertSameAsNode("number", (x) => String(Number(x)), [...values, ...NUMBERS.map(String)]);
  assertSameAsNode("text", String, values);
  assertSameAsNode("truthy", Boolean, values);
});

test("texts are measured, ordered and quoted in UTF-16 units", () => {
  assertSameAsNode("length", (text) => text.length, TEXTS);
  assertSameAsNode("trim", (text) => text.trim(), TEXTS);
  assertSameAsNode("encode", encodeURIComponent, TEXTS);
  assertSameAsNode(
    "less",
    ([a, b]) => a < b,
    TEXTS.flatMap((a) => TEXTS.map((b) => [a, b])),
  );
  assertSameAsNode("pretty", (x) => JSON.stringify(x, null, 1), [
    TEXTS,
    { b: [[], {}, { c: [1] }], 10: 1, 2: 2, "01": 3 },
  ]);
  assertSameAsNode(
    "packed",
    (numbers, pretty) => JSON.stringify({ numbers }, null, pretty || undefined),
    [NUMBERS, []],
    [0, 1],
  );
  assertSameAsNode("text", (text) => text.toWellFormed?.() ?? "a\ufffd😀\ufffd\\ud83d", ["a\ud83d😀\ude00\\ud83d"]);
});

test("dates agree with Date", () => {
  const times = [0, -1, Date.UTC(2000, 1, 29), Date.UTC(2100, 2, 1), ...many(() => Math.floor(random() * 6e12 - 1e12))];
  assertSameAsNode("isoTime", (ms) => new Date(ms).toISOString(), times);
  assertSameAsNode("weekday", (ms) => new Date(ms).getUTCDay() || 7, times);
  const written = [
    "2024-03-09",
    "2024-03-09T10:00+03:00",
    "2024-03-09T10:00:01.5Z",
    "2024-13-01",
    "2024-03-09T10",
    "soon",
  ];
  assertSameAsNode("parseTime", Date.parse, [...written, ...times.map((ms) => new Date(ms).toISOString())]);
});
