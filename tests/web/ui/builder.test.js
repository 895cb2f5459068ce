import assert from "node:assert/strict";
import { test } from "node:test";
import { completed, describe, freshName, repair } from "../../../web/ui/builder/spec.js";
import { useMeta } from "./meta-fixture.js";

useMeta();

const block = (match, ...conditions) => ({
  match,
  conditions: conditions.map(([left, op, right]) => ({ left, op, right })),
});

test("rules read as sentences, mirrored for a short", () => {
  const cases = [
    [
      { takeR: 2 },
      "Условия входа не заданы. Цель: 2 R — расстояние до стопа, умноженное на 2. Выход: позиция держится, пока истинны условия входа.",
    ],
    [
      {
        entry: block("all", ["close", ">", "ema1"], ["dow", "==", 3]),
        stopLevel: "low",
        stopOffsetAtr: 0.5,
        maxBars: 5,
      },
      "Купить, когда: close больше ema1 И dow равно 3 (ср). Стоп-лосс: на уровне low свечи сигнала, с запасом 0.5 ATR. Продать через 5 свечей после входа.",
    ],
    [
      {
        side: "short",
        entry: block("any", ["close", "<", 5], [12, "==", "month"]),
        exit: block("all", ["close", ">", 9]),
        stopAtr: 2,
        takeAtr: 3,
        trailAtr: 1,
      },
      "Открыть шорт, когда: close < 5 ИЛИ 12 (декабрь) равно month. Закрыть шорт, когда: close больше 9. Стоп-лосс: 2 ATR выше цены входа. Цель: 3 ATR ниже цены входа. Скользящий стоп: 1 ATR выше минимума после входа.",
    ],
  ];
  for (const [spec, expected] of cases) assert.equal(describe(spec), expected);
});

test("what names a removed indicator or an impossible day is reset, and nothing else", () => {
  const spec = completed({
    indicators: [{ name: "b", id: "bb" }],
    entry: block("all", ["gone", ">", "b.lower"], ["dow", "==", 9], [2.5, "==", "month"], ["close", ">", 9]),
    exit: null,
    stopLevel: "gone",
    takeLevel: "b.upper",
  });
  repair(spec);
  assert.deepEqual(
    spec.entry,
    block("all", ["close", ">", "b.lower"], ["dow", "==", 1], [1, "==", "month"], ["close", ">", 9]),
  );
  assert.deepEqual([spec.stopLevel, spec.takeLevel], [null, "b.upper"]);
});

test("a new indicator never takes a name that opened rules already use", () => {
  let next = 1;
  const spec = completed({ indicators: [{ name: "ema1", id: "ema" }] });
  assert.deepEqual(
    ["ema", "volume-Profile_x"].map((id) => freshName(spec, id, () => next++)),
    ["ema2", "volumerofil3"],
  );
});
