// Numbers in each interface language: one decimal mark and the language's own grouping, Russian as it always was.
import assert from "node:assert/strict";
import { test } from "node:test";
import { localNumber, percent, UNIT_GAP } from "../../../web/ui/format.js";

/** Runs `use` with the page's interface language set to `lang`. */
function inLanguage(lang, use) {
  const before = globalThis.QuarvelI18n;
  globalThis.QuarvelI18n = { lang };
  try {
    return use();
  } finally {
    globalThis.QuarvelI18n = before;
  }
}

test("a number is written with the decimal mark and the grouping of its language", () => {
  const NBSP = "\u00a0";
  const cases = [
    ["ru", 0.1, 1, "0,1"],
    ["ru", 127066.4, 0, `127${NBSP}066`],
    ["ru", 3.0345, 2, "3,03"],
    ["en", 0.1, 1, "0.1"],
    ["en", 127066.4, 0, "127,066"],
    ["en", 1234.5, 1, "1,234.5"],
    ["zh", 127066.4, 0, "127,066"],
    ["zh", 0.075, 3, "0.075"],
    ["es", 0.1, 1, "0.1"],
    ["es", 1234.5, 1, "1234.5"],
    ["es", 127066.4, 0, "127\u202f066"],
    ["pt", 0.1, 1, "0.1"],
    ["pt", 127066.4, 0, "127\u202f066"],
    ["en", -0.001, 2, "0.00"],
    ["en", -2.5, 1, "-2.5"],
    ["en", null, 1, "—"],
  ];
  const wrong = cases.filter(([lang, x, digits, shown]) => localNumber(x, digits, lang) !== shown);
  assert.deepEqual(
    wrong.map(([lang, x, digits]) => `${lang} ${x}: ${localNumber(x, digits, lang)}`),
    [],
  );
});

test("a percentage keeps the Russian form in Russian and takes the language's number and sign elsewhere", () => {
  // Russian and Spanish set the sign apart by a no-break blank; English, Portuguese and Chinese write it close up.
  const cases = [
    ["ru", 127066.4, 0, `127066${UNIT_GAP}%`],
    ["ru", 0.1, 1, `0.1${UNIT_GAP}%`],
    ["en", 127066.4, 0, "127,066%"],
    ["en", -0.04, 1, "0.0%"],
    ["zh", 1234.56, 2, "1,234.56%"],
    ["es", 72.34, 1, `72.3${UNIT_GAP}%`],
    ["es", 127066.4, 0, `127\u202f066${UNIT_GAP}%`],
    ["pt", 72.34, 1, "72.3%"],
    ["pt", 1234.5, 1, "1\u202f234.5%"],
  ];
  const wrong = cases.filter(([lang, x, digits, shown]) => inLanguage(lang, () => percent(x, digits)) !== shown);
  assert.deepEqual(
    wrong.map(([lang, x, digits]) => `${lang} ${x}: ${inLanguage(lang, () => percent(x, digits))}`),
    [],
  );
});

test("the costs chip writes the fee as the interface language does", async () => {
  const { chipsD } = await import("../../../web/scenarios/logic/chips.js");
  const costs = (lang, fee) =>
    inLanguage(lang, () => chipsD({ symbol: "BTCUSDT", exchangeName: "Bybit", fee }))[1].text;
  assert.equal(costs("ru", 0.1), "Bybit · 0,1 %");
  assert.equal(costs("en", 0.1), "Bybit · 0.1%");
  assert.equal(costs("zh", 0.075), "Bybit · 0.075%");
  assert.equal(costs("es", 0.1), "Bybit · 0.1 %");
  assert.equal(costs("pt", 0.1), "Bybit · 0.1%");
});

test("the quick report's figures set the per cent as the language does, and keep the Russian blank", async () => {
  const { figures } = await import("../../../web/ui/quick/report.js");
  const answer = { strategy: { total: 0.123, maxDrawdown: -0.25, trades: 4 }, hold: { total: -0.5 } };
  const shown = (lang) => inLanguage(lang, () => figures(/** @type {any} */ (answer)).map(({ value }) => value));
  assert.deepEqual(shown("ru"), ["+12.3 %", "−50.0 %", "−25.0 %", "4"]);
  assert.deepEqual(shown("en"), ["+12.3%", "−50.0%", "−25.0%", "4"]);
  assert.deepEqual(shown("es"), ["+12.3 %", "−50.0 %", "−25.0 %", "4"]);
});
