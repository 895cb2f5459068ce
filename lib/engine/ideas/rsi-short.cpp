/*
 * Opens a short when RSI is above a high threshold and closes it when RSI drops below a low one or
 * the ATR stop is hit. `rsiShort()` holds the settings and texts and passes `rules` as the
 * builder. Both state `Side::Short`, so a change of side has to be made in both.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // With low 60 and high 50, an RSI of 55 would meet the entry and the exit at once. The declared
  // ranges keep the two apart, low up to 49 and high from 51, so this covers values from outside
  // them or a range widened later.
  if (p["low"] >= p["high"]) fail(THRESHOLDS_OUT_OF_ORDER);
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("r", "rsi", {{"period", p["period"]}})},
      .entry = all({c("r", ">", p["high"])}),
      .exit = all({c("r", "<", p["low"])}),
      .stopAtr = p["stop"],
  };
}

Idea rsiShort() {
  return {
      .id = "rsi_short",
      .title = "Шорт на перекупленности RSI",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .summary = "Открывать шорт после сильного роста по RSI, со стопом.",
      .source = "Классика технического анализа: перекупленность по RSI",
      .verdict = TEACHING,
      .plain =
          "Когда [[RSI|RSI]] поднимается выше верхнего порога, открываем [[Шорт|шорт]] в расчёте на откат. Закрываем его, когда RSI опустится ниже нижнего порога, или по [[Стоп-лосс|стопу]]. Плюс: после бурного роста откаты бывают глубокими. Минус: высокий RSI — обычное состояние сильного [[Тренд|тренда]], и правило раз за разом встаёт против него.",
      .pros = {"Может зарабатывать на падении", "Убыток каждой сделки ограничен [[Стоп-лосс|стопом]]"},
      .cons = {"Играет против сильного [[Тренд|тренда]]", "[[Стоп-лосс|Стопы]] могут срабатывать много раз подряд",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]"},
      .params = {{"period", "Период RSI", 14, 2, 200},
                 {"high", "Шортить выше", 75, 51, 99},
                 {"low", "Закрыть ниже", 45, 1, 49},
                 {"stop", "Стоп, ATR", 2, 0.3, 10, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
