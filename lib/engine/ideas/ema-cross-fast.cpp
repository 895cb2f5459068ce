/*
 * Holds the coin while a short EMA is above a longer one, after checking that the two periods are
 * in the right order.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The limits of the two periods overlap, so 50 and 30 could both be chosen. That would turn the
  // rule round and buy in a falling market, and equal periods would give identical lines that
  // never satisfy the entry. `fail` has to stop the build here.
  if (p["fast"] >= p["slow"]) fail(FAST_EMA_NOT_SHORTER);
  // The entry is a state rather than a crossing, so it is true on each candle of a rise, not only
  // on the first.
  return StrategySpec{
      .indicators = {ind("f", "ema", {{"period", p["fast"]}}), ind("s", "ema", {{"period", p["slow"]}})},
      .entry = all({c("f", ">", "s")}),
  };
}

Idea emaCrossFast() {
  return {
      .id = "ema_cross_fast",
      .title = "Пересечение быстрых EMA 9/21",
      .kind = IdeaKind::Trend,
      .group = IdeaGroup::Classic,
      .summary = "Держать монету, пока быстрая EMA выше медленной.",
      .source = "Классика технического анализа: пересечение коротких EMA",
      .verdict = TEACHING,
      .plain =
          "То же пересечение средних, но на коротких [[EMA|EMA]]: держим монету, пока быстрая выше медленной. Плюс: правило рано входит в рост и рано выходит из падения. Минус: за быстроту платят числом сделок; на часовых свечах [[Комиссия|комиссии]] легко съедают весь результат.",
      .pros = {"Быстро откликается на разворот", "Сделок достаточно для статистики"},
      .cons = {"В [[Боковик|боковике]] много ложных сигналов, и каждый стоит [[Комиссия|комиссии]]",
               "Выходит из [[Тренд|тренда]] на обычных откатах"},
      .params = {{"fast", "Быстрая EMA", 9, 2, 100}, {"slow", "Медленная EMA", 21, 3, 300}},
      .build = rules,
  };
}

}  // namespace mv::ideas
