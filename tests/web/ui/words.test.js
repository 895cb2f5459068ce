// What reaches the reader is words: parameters by their labels, times in the language's form, one full stop.
import assert from "node:assert/strict";
import { test } from "node:test";
import { statusText } from "../../../web/assistant/mcp-connect.js";
import { startDesktop } from "../../../web/desktop.js";
import { readExchangeFile } from "../../../web/ui/device/exchange.js";
import { clockTime, stopAfter } from "../../../web/ui/format.js";
import { setMeta } from "../../../web/ui/meta.js";
import { paramsInWords, variantInWords } from "../../../web/ui/param-words.js";

setMeta({
  strategies: [
    {
      key: "sma_cross",
      params: [
        { key: "fast", label: "Быстрая средняя, свечей", def: 20 },
        { key: "slow", label: "Медленная средняя, свечей", def: 50 },
      ],
    },
  ],
  indicators: [{ id: "rsi", params: [{ key: "period", label: "Период RSI", def: 14 }] }],
});

test("a variant reads as labels and values, whichever kind of idea it belongs to", () => {
  const idea = { strategy: "sma_cross" };
  const own = { strategy: "custom", spec: { indicators: [{ name: "rsi1", id: "rsi" }] } };
  const cases = [
    [{ params: { fast: 10, slow: 100 } }, idea, "Быстрая средняя, свечей: 10; Медленная средняя, свечей: 100"],
    [{ params: { variant: "rsi1.period=7" }, label: "rsi1.period=7" }, own, "rsi1 · Период RSI: 7"],
    [{ params: null, label: "stopAtr=1.5" }, own, "Стоп-лосс, ATR ниже входа: 1.5"],
    [{ params: null, label: "gone.period=7" }, own, "gone · period: 7"],
    [{ params: null, label: "исходные" }, own, "исходные"],
  ];
  for (const [variant, req, expected] of cases) assert.equal(variantInWords(variant, req), expected);
  assert.equal(paramsInWords("sma_cross", { slow: 60 }), "Быстрая средняя, свечей: 20; Медленная средняя, свечей: 60");
});

test("a clock reads as the interface language writes it", async () => {
  const at = new Date(2026, 11, 29, 15, 6, 10);
  assert.deepEqual(
    [clockTime(at), clockTime(at, { seconds: false }), clockTime(at, { lang: "en" }).replace(/\s/g, " ")],
    ["15:06:10", "15:06", "3:06:10 PM"],
  );
  assert.equal(
    statusText({ sessions: 1, lastCall: at.getTime() }),
    "Подключено ассистентов сейчас: 1. Последний вызов: 15:06:10.",
  );

  const tooltips = [];
  const listeners = new Map();
  const call = async (command, args) => void (command === "tray_tooltip" && tooltips.push(args.text));
  const api = async () => ({ entries: [{ kind: "session" }], failed: 0 });
  startDesktop({ api, call, on: (event, handler) => listeners.set(event, handler) });
  await listeners.get("paper-tick")();
  assert.match(tooltips[0], /^Мирел Васк · сессий пересчитано: 1, \d\d:\d\d$/);
});

test("a sentence gets its full stop once, also after a text that brings its own", () => {
  const cases = [
    ["Ждать сигнала, позиции нет", "."],
    ["Средний фандинг за 3 выплат: 5.0 % годовых (вход выше 10, выход ниже 3.29).", ""],
    ["Средний фандинг (вход выше 10, выход ниже 3.29)", "."],
    ["Держать обе ноги. ", ""],
    ["Что дальше?", ""],
    ["Эталон «кэш»", "."],
  ];
  for (const [text, stop] of cases) assert.equal(stopAfter(text), stop, text);
});

test("a file that is not even JSON is refused as a foreign file, not with the parser's words", () => {
  assert.throws(() => readExchangeFile('not "a" file'), { message: "Это не файл обмена «Мирел Васк»" });
  assert.deepEqual([readExchangeFile("null"), readExchangeFile('{"kind":"x"}')], [{}, { kind: "x" }]);
});
