/*
 * Buys when the close breaks through the upper Bollinger band and sells once it closes below the
 * middle one. `bbBreakout` describes the idea, and `rules` puts the two chosen band settings into
 * the spec.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The entry is a crossing, the exit a state. With a mean of 100, a deviation of 5 and `k` at 2,
  // the upper band is 110: closes of 108 and then 111 buy, and a close below 100 sells. `k` moves
  // only the entry, as the middle band does not depend on it.
  return StrategySpec{
      .indicators = {ind("bb", "bollinger", {{"period", p["period"]}, {"k", p["k"]}})},
      .entry = all({c("close", "crossesAbove", "bb.upper")}),
      .exit = all({c("close", "<", "bb.mid")}),
  };
}

Idea bbBreakout() {
  return {
      .id = "bb_breakout",
      .title = "Пробой верхней полосы Боллинджера",
      .kind = IdeaKind::Breakout,
      .group = IdeaGroup::Classic,
      .summary = "Покупать выход цены за верхнюю полосу, продавать под средней.",
      .source = "Классика технического анализа: полосы Боллинджера",
      .refs = {"bb-squeeze"},
      .verdict = TEACHING,
      .plain =
          "Закрытие выше верхней [[Полосы Боллинджера|полосы Боллинджера]] считаем началом сильного движения и покупаем. Продаём, когда цена закроется ниже средней линии. Плюс: порог [[Пробой|пробоя]] сам подстраивается под [[Волатильность|волатильность]]. Минус: покупка происходит сразу после необычно большого роста, и если он не продолжится, до выхода у средней цена успеет заметно упасть.",
      .pros = {"Порог входа учитывает [[Волатильность|волатильность]]", "Рано входит в движение после затишья"},
      .cons = {"Многие [[Пробой|пробои]] оказываются ложными", "Покупает сразу после скачка цены"},
      .params = {{"period", "Период полос", 20, 5, 200}, {"k", "Ширина полос, σ", 2, 0.5, 4, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
