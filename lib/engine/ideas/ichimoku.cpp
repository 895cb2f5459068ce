/*
 * Buys when four Ichimoku comparisons agree and sells on the first of two signs of weakness.
 * `ichimoku()` describes the idea and hands over `rules` as its `build` function. `rules` reads
 * its numbers by the keys of `.params`, so a key renamed in one place must be renamed in the
 * other, or the lookup gives NaN.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // With the spans at 100 and 95, tenkan 104, kijun 102 and lag 98, a close of 105 meets the whole
  // entry. A later close of 101 is an exit, although still above the cloud, because it is under
  // the kijun.
  return StrategySpec{
      .indicators = {ind("ich", "ichimoku", {{"tenkan", p["tenkan"]}, {"kijun", p["kijun"]}, {"senkou", p["senkou"]}})},
      .entry = all({c("close", ">", "ich.spanA"), c("close", ">", "ich.spanB"), c("ich.tenkan", ">", "ich.kijun"),
                    c("close", ">", "ich.lag")}),
      .exit = any({c("ich.tenkan", "crossesBelow", "ich.kijun"), c("close", "<", "ich.kijun")}),
  };
}

Idea ichimoku() {
  return {
      .id = "ichimoku",
      .title = "Ишимоку: цена над облаком",
      .kind = IdeaKind::Trend,
      .group = IdeaGroup::Classic,
      .summary = "Покупать, когда все линии Ишимоку говорят о росте.",
      .source = "Классика технического анализа: система Ишимоку",
      .verdict = TEACHING,
      .plain =
          "Покупаем, когда цена выше облака, быстрая линия выше медленной, а закрытие выше, чем было на срок медленной линии назад. Продаём, когда быстрая линия пересекает медленную вниз или цена закрывается под медленной. Плюс: несколько условий отсеивают слабые движения. Минус: все линии построены по одной и той же цене, так что подтверждают они друг друга лишь отчасти, а вход получается поздним.",
      .pros = {"Входит только в уже сильный [[Тренд|тренд]]", "Выходит раньше, чем цена вернётся к облаку"},
      .cons = {"Поздний вход: начало роста пропускается",
               "В [[Боковик|боковике]] много ложных сигналов, и каждый стоит [[Комиссия|комиссии]]"},
      .params = {{"tenkan", "Тенкан, свечей", 9, 2, 100},
                 {"kijun", "Киджун и сдвиг облака, свечей", 26, 2, 200},
                 {"senkou", "Дальняя граница облака, свечей", 52, 2, 400}},
      .build = rules,
  };
}

}  // namespace mv::ideas
