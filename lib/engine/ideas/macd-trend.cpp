/*
 * Buys an upward MACD cross only while the close is above a long EMA, and sells on the opposite
 * cross. `macdTrend()` pairs the description with `rules`, which turns four settings into two
 * indicators, `m` and `t`; the conditions refer to them by these names.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  if (p["fast"] >= p["slow"]) fail(FAST_EMA_NOT_SHORTER);
  // The cross and the filter must hold on the same candle: a cross with the close at 95 and the
  // EMA at 100 is not made up for when the close later reaches 101. The exit ignores the filter,
  // so a close under the EMA does not end the trade.
  return StrategySpec{
      .indicators = {ind("m", "macd", {{"fast", p["fast"]}, {"slow", p["slow"]}, {"signal", p["signal"]}}),
                     ind("t", "ema", {{"period", p["trend"]}})},
      .entry = all({c("m.line", "crossesAbove", "m.signal"), c("close", ">", "t")}),
      .exit = all({c("m.line", "crossesBelow", "m.signal")}),
  };
}

Idea macdTrend() {
  return {
      .id = "macd_trend",
      .title = "MACD с фильтром тренда EMA200",
      .kind = IdeaKind::Momentum,
      .group = IdeaGroup::Classic,
      .summary = "Сигнал MACD, но только когда цена выше длинной EMA.",
      .source = "Классика технического анализа: сигнал MACD с фильтром тренда",
      .verdict = TEACHING,
      .plain =
          "Покупаем на пересечении MACD и сигнальной линии вверх, но лишь когда цена выше длинной [[EMA|EMA]]. Продаём на обратном пересечении. Плюс: фильтр убирает покупки внутри долгого падения. Минус: вместе с ними пропадают и первые, самые сильные сигналы после дна, а выход по MACD часто обрывает сделку посреди [[Тренд|тренда]].",
      .pros = {"Торгует только по направлению долгого [[Тренд|тренда]]", "Сделок меньше, чем у MACD без фильтра"},
      .cons = {"Пропускает начало роста после дна", "Много настроек — легко подогнать"},
      .params = {{"fast", "Быстрая EMA", 12, 2, 100},
                 {"slow", "Медленная EMA", 26, 3, 200},
                 {"signal", "Сигнальная линия", 9, 2, 50},
                 {"trend", "Фильтр тренда, EMA", 200, 20, 1000}},
      .build = rules,
  };
}

}  // namespace mv::ideas
