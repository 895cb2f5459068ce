import assert from "node:assert/strict";
import { test } from "node:test";
import { APP_URL, deepLink } from "../../../web/ui/addresses.js";
import { choiceNote, futureVerdict } from "../../../web/ui/analysis/future.js";
import { paperCheck, scanWarning } from "../../../web/ui/cautions.js";
import { parseDeepLink } from "../../../web/ui/deeplink.js";
import { gridNote, leverageNote } from "../../../web/ui/form/notes.js";
import { date, exchangeName, money, pct, plural, price, signedPercent } from "../../../web/ui/format.js";
import { stripTerms, termKeys } from "../../../web/ui/markup.js";
import { dcaNote } from "../../../web/ui/paper/texts.js";
import { historyHint, resultCurves } from "../../../web/ui/result/figures.js";
import { lookupTerm, setTermSources } from "../../../web/ui/terms.js";

test("figures keep their digits, and a missing one is a dash", () => {
  const cases = [
    [price(64123.5), "64123.5000"],
    [price(0.01), "0.0100"],
    [price(0.00987654321), "0.00987654"],
    [price(1.2345678e-7), "0.000000123457"],
    [pct(-0.0004), "0.0\u00a0%"],
    [pct(-0.0006), "-0.1\u00a0%"],
    [signedPercent(0), "+0.00\u00a0%"],
    [signedPercent(-1.5), "-1.50\u00a0%"],
    [money(0.5, "BTC"), "₿0.500000"],
    [exchangeName("constructor"), "constructor"],
  ];
  for (const [shown, expected] of cases) assert.equal(shown, expected);
  for (const show of [pct, price, date, signedPercent])
    assert.deepEqual([null, undefined, NaN].map(show), ["—", "—", "—"]);
  assert.equal([1, 2, 5, 11, 12, 21, 22, 111, 114].map((n) => plural(n, "o", "f", "m")).join(""), "ofmmmofmm");
});

test("the grid's note gives the step and warns when the fees eat it", () => {
  const grid = { mode: "pct", lowerPct: 15, upperPct: 15, levels: 17, spacing: "geom", intrabar: "strict" };
  const cases = [
    [{}, /^Ячеек: 16, шаг ≈ 1\.91 %\..*\(0\.1 % .*примерно 1\.71 % от доли ячейки\.$/],
    [{ spacing: "arith", mode: "price", lower: 100, upper: 132 }, /у нижней границы ≈ 2\.00 %/],
    [{ levels: 200 }, /то есть убыток/],
    [{ market: "perp", perpFeePct: 0.05, leverage: 3, direction: "short" }, /1\.81 %.*3x.*вверх из диапазона\. Цена/],
    [{ levels: 2 }, /^Задайте границы[^.]*\.$/],
    [{ mode: "price", lower: 5, upper: 5 }, /^Задайте границы/],
  ];
  for (const [changes, expected] of cases) assert.match(gridNote({ ...grid, ...changes }, 0.1).join(" "), expected);
});

test("the notes on leverage and on regular purchases count right", () => {
  assert.match(leverageNote({ leverage: 3, maintPct: 0.5, positionPct: 40 }).join(" "), /на 32\.8 % .* 40 % счёта/);
  assert.match(dcaNote({ amount: 100, every: 7, budget: 1000 }, {}, ""), /Покупок: 10, .* через 63 свеч/);
  assert.match(dcaNote({ amount: 100, every: 7, budget: 50 }, {}, ""), /^Бюджет должен/);
});

test("a result names its curves and warns of a short history", () => {
  const keys = (answer) =>
    resultCurves(answer)
      .map(({ key }) => key)
      .join("");
  assert.deepEqual([{ benchmark: "coin" }, { benchmark: "btc" }, { benchmark: "coin", carry: {} }].map(keys), [
    "hsd",
    "hrsd",
    "hs",
  ]);
  assert.match(historyHint({ years: 5.4, tf: "4h" }, true), /5\.4 лет.*Binance, свечу 1 день/);
  assert.match(historyHint({ years: 5.4, tf: "4h" }, false), /в настольной программе/);
  assert.equal(historyHint({ years: 6 }, true), "");
});

test("the look at the future falls back from the walk-forward to the hold-out", () => {
  assert.equal(futureVerdict({ message: "мало" }, { check: { verdict: "вердикт" } }), "вердикт");
  assert.equal(futureVerdict({ message: "мало" }, { message: "совсем мало" }), "мало");
  assert.match(choiceNote({ windows: [{ isBase: true }, {}], changes: 22 }), /в 1 из 2 окон.*22 раза\.$/);
});

test("a paper session is cautioned by its own last check, else by the journal", () => {
  const own = { strategy: "a", symbol: "SOLUSDT" };
  const last = { ...own, beat: true, tExcess: 3, plank: 2, benchmarkLabel: "кэш" };
  const cases = [
    [{ last }, undefined],
    [{ last: { ...last, beat: false } }, "Идея не обогнала эталон «кэш» на SOLUSDT."],
    [{ last: { ...last, tExcess: 2 } }, "Идея не прошла планку на SOLUSDT: t = 2.00 при планке 2.00."],
    [{ last: { ...last, symbol: "ETHUSDT" } }, "Идея ещё не проверялась на SOLUSDT."],
    [{ journal: [own, { ...own, tExcess: 1 }] }, "Идея не прошла планку на SOLUSDT: лучшее t = 1.00 при планке 2.50."],
    [{ journal: [{ ...own, tExcess: 2.6 }] }, undefined],
    [{ strategy: "dca" }, undefined],
  ];
  for (const [facts, message] of cases) {
    assert.deepEqual(
      paperCheck({ ...own, journal: [], plank: 2.5, ...facts }),
      message ? { ok: false, message } : { ok: true },
    );
  }
  assert.equal(scanWarning(2.15, 2.24), null);
  assert.match(scanWarning(2.2, 2.3), /с 2\.20 до 2\.30/);
});

test("a deep link is read back as written, and one bad value voids it", () => {
  for (const target of [
    { lesson: "m03-2" },
    { go: { stage: "coins" } },
    { go: { stage: "test", sub: "one", symbol: "BTCUSDT" } },
  ]) {
    assert.deepEqual(parseDeepLink(new URL(deepLink(target, "es")).search), target);
  }
  assert.equal(deepLink({ go: { tf: "4h", stage: "test" } }, "es"), `${APP_URL}?go=test&tf=4h&lang=es`);
  for (const query of ["", "?lesson=m3-2&go=test", "?go=scan", "?go=test&symbol=BTC-USDT", "?go=test&tf="]) {
    assert.equal(parseDeepLink(query), null, query);
  }
});

test("a term is looked up in the translation, the course, then the program", async () => {
  const { COURSE_TERMS } = await import("../../../web/course/glossary.js");
  const [term, definition] = COURSE_TERMS[0];
  setTermSources({
    glossary: [
      [term, "другое"],
      ["Свой", "своё"],
    ],
    own: { Чужой: ["Alien", "other"] },
  });
  assert.deepEqual(lookupTerm(term), [term, definition]);
  assert.deepEqual(
    lookupTerm("Свой", (text) => text.toUpperCase()),
    ["СВОЙ", "СВОЁ"],
  );
  assert.deepEqual(lookupTerm("Чужой"), ["Alien", "other"]);
  assert.deepEqual(lookupTerm("constructor"), ["constructor", "Определение пока не добавлено в словарь."]);

  const text = "**С [[Плечо|плечом]]** и [[Бутстреп]]";
  assert.deepEqual([stripTerms(text), termKeys(text)], ["С плечом и Бутстреп", ["Плечо", "Бутстреп"]]);
});
