/*
 * Trades a single MACD both ways: buys where its line crosses above the signal line and sells
 * where it crosses below. `macdCross()` supplies the texts, the parameter ranges and `rules`,
 * which checks the periods against each other before it builds the conditions.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The ranges overlap, so fast 50 with slow 30 passes the bounds and has to be stopped here.
  // Equal periods fail too: the line is the difference of the two EMAs and would stay at zero.
  if (p["fast"] >= p["slow"]) fail(FAST_EMA_NOT_SHORTER);
  return StrategySpec{
      .indicators = {ind("m", "macd", {{"fast", p["fast"]}, {"slow", p["slow"]}, {"signal", p["signal"]}})},
      .entry = all({c("m.line", "crossesAbove", "m.signal")}),
      .exit = all({c("m.line", "crossesBelow", "m.signal")}),
  };
}

Idea macdCross() {
  return {
      .id = "macd_cross",
      .title = "Пересечение MACD и сигнальной линии",
      .kind = IdeaKind::Momentum,
      .group = IdeaGroup::Classic,
      .summary = "Покупать, когда MACD пересекает сигнальную линию вверх.",
      .source = "Классика технического анализа: сигнал MACD",
      .verdict = TEACHING,
      .plain =
          "MACD — разность быстрой и медленной [[EMA|EMA]]. Когда она поднимается выше своей сигнальной линии, движение вверх ускоряется, и мы покупаем; когда опускается ниже — продаём. Плюс: сигнал приходит раньше, чем пересечение самих средних. Минус: пересечений много, в том числе внутри падения и в [[Боковик|боковике]].",
      .pros = {"Рано замечает смену движения", "Вход и выход задаёт один индикатор"},
      .cons = {"В [[Боковик|боковике]] много ложных сигналов, и каждый стоит [[Комиссия|комиссии]]",
               "Покупает и против долгого [[Тренд|тренда]]"},
      .params = {{"fast", "Быстрая EMA", 12, 2, 100},
                 {"slow", "Медленная EMA", 26, 3, 300},
                 {"signal", "Сигнальная линия", 9, 2, 100}},
      .build = rules,
  };
}

}  // namespace mv::ideas
