import assert from "node:assert/strict";
import { test } from "node:test";
import "../../web/i18n.js";

const DICTIONARY = {
  "Удалить сессию?": "Delete the session?",
  "удержание той же монеты": "holding the same coin",
  "Тренд по средней": "Average trend",
  учебная: "teaching",
  шорт: "short",
  "Источник:": "Source:",
  Итог: "Outcome",
  "Готово.": "Done.",
  "Цена в $& (оценка)": "Price in $& (estimate)",
  "({0} против {1})": "({1} is beaten by {0})",
  "Эталон {0}": "Benchmark {0}",
  "Эталон «{0}» выбран": "“{0}” is the benchmark",
  "Журнал: {0} попыт{1}": "Journal: {0} attempts",
  ки: "",
  "{0}{1} ({2} г.)": "{0}{1} ({2} y)",
  "не меньше,": "at least,",
  "Планка при": "Bar at",
  "уникальных попытках": "unique attempts",
  "Нет [[Японская свеча|свечей]]": "No [[Японская свеча|candles]]",
  "{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9} и {10}":
    "{10} and {9}, {8}, {7}, {6}, {5}, {4}, {3}, {2}, {1}, {0}",
  Число: 5,
};

test("a text is translated by the first rule that fits it", () => {
  const { tr, missing } = globalThis.QuarvelI18n.make(DICTIONARY);
  const cases = [
    ["Удалить сессию?", "Delete the session?"],
    ["  Удалить \n сессию? ", "  Delete the session? "],
    ["Цена в $& (оценка)", "Price in $& (estimate)"],
    ["(5.0 % против -1.2 %)", "(-1.2\u00a0% is beaten by 5.0\u00a0%)"],
    ["Эталон «удержание той же монеты» выбран", "“holding the same coin” is the benchmark"],
    ["Журнал: 3 попытки", "Journal: 3 attempts"],
    ["не меньше, 2020 (4.5 г.)", "at least, 2020 (4.5 y)"],
    ["Удержание той же монеты", "Holding the same coin"],
    ["❌  Тренд по средней", "❌ Average trend"],
    ["учебная Тренд по средней", "teaching Average trend"],
    ["Источник: Тренд по средней", "Source: Average trend"],
    ["Итог: шорт", "Outcome: short"],
    ["Тренд по средней, шорт · 3x", "Average trend, short · 3x"],
    ["Готово. Удалить сессию?", "Done. Delete the session?"],
    ["Планка при 12 уникальных попытках", "Bar at 12 unique attempts"],
    ["Нет [[Японская свеча|свечей]]", "No [[Японская свеча|candles]]"],
    ["No [[Японская свеча|candles]] yet", "No [[Японская свеча|candles]] yet"],
    ["0, 1, 2, 3, 4, 5, 6, 7, 8, 9 и 10", "10 and 9, 8, 7, 6, 5, 4, 3, 2, 1, 0"],
    ["BTCUSDT  +5 %", "BTCUSDT  +5 %"],
    [42, 42],
  ];
  for (const [text, expected] of cases) assert.equal(tr(text), expected);
  assert.deepEqual([...missing], []);
});

test("a text in a sense takes that sense's translation, and the plain one where it has none", () => {
  const { tr, known, missing } = globalThis.QuarvelI18n.make({
    нет: "none",
    "нет|answer": "no",
    да: "yes",
    "Сжатие полос:": "Band squeeze:",
    "Ликвидация {0}": "Liquidation {0}",
  });
  const cases = [
    [["нет"], "none"],
    [["нет|answer"], "no"],
    [["нет", "answer"], "no"],
    [[" нет ", "answer"], " no "],
    [["да|answer"], "yes"],
    [["Сжатие полос: нет", "answer"], "Band squeeze: no"],
    [["Ликвидация нет", "answer"], "Liquidation no"],
    [["Ликвидация нет"], "Liquidation none"],
    [["нет|tray"], "none"],
  ];
  for (const [[text, sense], expected] of cases) assert.equal(tr(text, sense), expected, `${text} in ${sense}`);
  assert.equal(known("нет|answer"), "no");
  assert.equal(tr("выход|tray"), "выход");
  assert.deepEqual([...missing], ["выход"]);
});

test("Russian shows a text in a sense as it stands, before and after its table has loaded", () => {
  assert.equal(globalThis.QuarvelI18n.tr("нет|answer"), "нет");
  const { tr } = globalThis.QuarvelI18n.makeRussian({ "{0} свечей": { one: "{0} свеча", other: "{0} свечей" } });
  assert.equal(tr("нет|answer"), "нет");
  assert.equal(tr("1 свечей|count"), "1 свеча");
});

test("a count chooses the form of its translation by the language's own rules", () => {
  const forms = {
    "{0} год": { one: "{0} year", other: "{0} years" },
    "{0} года": "{0} years",
    "в окне {0} из {1}": { count: 1, one: "in window {0} of {1}", other: "in window {0} of {1} windows" },
    "нужно хотя бы {0}": "at least {0} needed",
  };
  const { tr } = globalThis.QuarvelI18n.make(forms, "en");
  const cases = [
    ["нужно хотя бы 1 год", "at least 1 year needed"],
    ["нужно хотя бы 21 год", "at least 21 years needed"],
    ["нужно хотя бы 3 года", "at least 3 years needed"],
    ["в окне 2 из 1", "in window 2 of 1"],
    ["в окне 1 из 21", "in window 1 of 21 windows"],
  ];
  for (const [text, expected] of cases) assert.equal(tr(text), expected);
  assert.equal(globalThis.QuarvelI18n.make(forms, "zh").tr("нужно хотя бы 1 год"), "at least 1 years needed");
});

test("a count written with a fraction takes the form that the language gives a fraction", () => {
  const forms = { "{0} лет": { one: "{0} year", other: "{0} years" } };
  const en = globalThis.QuarvelI18n.make(forms, "en");
  const cases = [
    ["1 лет", "1 year"],
    ["1.0 лет", "1.0 years"],
    ["1,000 лет", "1,000 years"],
    ["−1 лет", "−1 year"],
  ];
  for (const [text, expected] of cases) assert.equal(en.tr(text), expected);
});

test("Russian texts that carry a count take the form that the count asks for, and nothing else changes", async () => {
  const { readFile } = await import("node:fs/promises");
  const table = JSON.parse(await readFile(new URL("../../web/i18n/ru.json", import.meta.url), "utf8"));
  const { tr, missing } = globalThis.QuarvelI18n.makeRussian(table);
  const cases = [
    ["Планка значимости при 1 уникальных попытках", "Планка значимости при 1 уникальной попытке"],
    ["Планка значимости при 21 уникальных попытках", "Планка значимости при 21 уникальной попытке"],
    ["Планка значимости при 12 уникальных попытках", "Планка значимости при 12 уникальных попытках"],
    [" Продать через 3283 свечей после входа. ", " Продать через 3283 свечи после входа. "],
    ["Продать через 11 свечей после входа.", "Продать через 11 свечей после входа."],
    ["DCA $100 раз в 63 свеч.", "DCA $100 раз в 63 свечи"],
    ["DCA $100 раз в 1 свеч.", "DCA $100 раз в 1 свечу"],
    [
      "Период: 2020-01-01 — 2028-03-15 (3001 свечей, 8.2 лет).",
      "Период: 2020-01-01 — 2028-03-15 (3001 свеча, 8.2 года).",
    ],
    [
      "BTCUSDT · 2020-01-01 — 2021-01-01 · 1.0 лет · дневные свечи",
      "BTCUSDT · 2020-01-01 — 2021-01-01 · 1.0 года · дневные свечи",
    ],
    ["Скан: 22 комбинаций (1 идей × свечи 1h)", "Скан: 22 комбинации (1 идея × свечи 1h)"],
    ["Скан: 5 комбинаций (2 идей × свечи 1h)", "Скан: 5 комбинаций (2 идеи × свечи 1h)"],
    [
      "По горизонтали — итог случайного варианта, 21 столбиков от −99 % до 5 %.",
      "По горизонтали — итог случайного варианта, 21 столбик от −99 % до 5 %.",
    ],
    ["Продать через N свечей после входа.", "Продать через N свечей после входа."],
    ["Удалить сессию?", "Удалить сессию?"],
  ];
  for (const [text, expected] of cases) assert.equal(tr(text), expected);
  assert.equal(missing.size, 0);
});

test("the translations of a count read right for one and for many", async () => {
  const { readFile } = await import("node:fs/promises");
  const dictionary = async (lang) =>
    JSON.parse(await readFile(new URL(`../../web/i18n/${lang}.json`, import.meta.url), "utf8"));
  const cases = [
    ["en", "Скан: 1 комбинаций (1 идей × свечи 1h)", "Scan: 1 combination (1 idea × candles 1h)"],
    ["en", "Скан: 6 комбинаций (3 идей × свечи 1h, 4h)", "Scan: 6 combinations (3 ideas × candles 1h, 4h)"],
    ["es", "Скан: 2 комбинаций (1 идей × свечи 1h, 4h)", "Escaneo: 2 combinaciones (1 idea × velas 1h, 4h)"],
    ["en", "Покупка раз в 1 дней, 12 покупок на весь капитал", "Buy every 1 day, 12 purchases for the whole capital"],
    ["pt", "Покупка раз в 7 дней, 1 покупок на весь капитал", "Compra a cada 7 dias, 1 compra para todo o capital"],
  ];
  for (const [lang, text, expected] of cases) {
    assert.equal(globalThis.QuarvelI18n.make(await dictionary(lang), lang).tr(text), expected);
  }
});

test("a text with any unknown piece stays Russian as a whole and is noted", () => {
  const { tr, missing } = globalThis.QuarvelI18n.make({ ...DICTIONARY, "{0}{1}": "{0}{1}" });
  const unknown = ["Эталон «кэш» выбран", "шортист", "Число"];
  for (const text of unknown) assert.equal(tr(` ${text}`), ` ${text}`);
  assert.deepEqual([...missing], unknown);
});

test("a text translated as it is built notes nothing, and is noted once it is shown untranslated", () => {
  const { tr, known, missing } = globalThis.QuarvelI18n.make(DICTIONARY);
  assert.equal(known(" Итог: шорт"), " Outcome: short");
  assert.equal(known("Эталон «кэш» выбран"), "Эталон «кэш» выбран");
  assert.deepEqual([...missing], []);
  assert.equal(tr("Эталон «кэш» выбран"), "Эталон «кэш» выбран");
  assert.deepEqual([...missing], ["Эталон «кэш» выбран"]);
});
