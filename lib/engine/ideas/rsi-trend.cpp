/*
 * Holds the coin by one test, RSI above a level. `rsiTrend()` gives the period and the level their
 * ranges, and `rules` reads both by key.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // No `.exit` is set: the one condition describes when to hold, and by the idea's text the coin
  // is sold once RSI is lower. The test is strict, so at the default level 50.1 meets it and
  // exactly 50 does not.
  return StrategySpec{
      .indicators = {ind("r", "rsi", {{"period", p["period"]}})},
      .entry = all({c("r", ">", p["level"])}),
  };
}

Idea rsiTrend() {
  return {
      .id = "rsi_trend",
      .title = "RSI выше 50: держать силу",
      .kind = IdeaKind::Momentum,
      .group = IdeaGroup::Classic,
      .summary = "Держать монету, пока RSI выше середины шкалы.",
      .source = "Классика технического анализа: RSI как мера силы",
      .verdict = TEACHING,
      .plain =
          "Здесь [[RSI|RSI]] читается не как признак разворота, а как мера силы: выше 50 — недавний рост перевешивает падения, и мы держим монету; ниже — выходим. Плюс: правило остаётся в позиции весь сильный рост, не пугаясь «перекупленности». Минус: около порога RSI колеблется постоянно, и сделок получается много.",
      .pros = {"Удерживает позицию весь долгий [[Тренд|тренд]]", "Быстро откликается на разворот"},
      .cons = {"Часто переключается около порога", "[[Комиссия|Комиссии]] съедают маленькие прибыли"},
      .params = {{"period", "Период RSI", 14, 2, 200}, {"level", "Держать выше", 50, 30, 70}},
      .build = rules,
  };
}

}  // namespace mv::ideas
