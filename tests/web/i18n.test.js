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
