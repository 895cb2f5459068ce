/*
 * Buys when the price makes a lower bottom that OBV does not confirm, with the stop at that bottom
 * and a target in multiples of the risk.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

// Static, since the other ideas define a `rules` with the same signature in this namespace and
// would clash at link time.
static IdeaRules rules(const Params& p) {
  // A larger `right` makes the bottom more certain but the entry later and usually farther from
  // the stop, which widens the target too. Entering at 100 with `d.low` at 95 risks 5, so a `take`
  // of 2 aims at 110.
  return StrategySpec{
      .indicators = {ind("d", "div_obv", {{"right", p["right"]}})},
      .entry = all({c("d.bull", "==", 1)}),
      .stopLevel = "d.low",
      .takeR = p["take"],
  };
}

Idea divObvBull() {
  return {
      .id = "div_obv_bull",
      .title = "Объёмная дивергенция OBV",
      .kind = IdeaKind::Revert,
      .group = IdeaGroup::Classic,
      .summary = "Покупать, когда цена обновила дно, а балансовый объём — нет.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Цена опустилась ниже прошлой впадины, а [[OBV|OBV]] остался выше: значит, между впадинами на росте торговали больше, чем на падении. Покупаем после подтверждения впадины со [[Стоп-лосс|стопом]] на её минимуме и целью в [[R (риск сделки)|R]]. Плюс: сигнал опирается не только на цену. Минус: OBV приписывает весь объём свечи одной стороне, даже если цена почти не изменилась.",
      .pros = {"Риск сделки известен до входа", "Учитывает объём, а не только цену"},
      .cons = {"[[OBV|OBV]] видит объём только одной биржи",
               "Пока разворот подтверждается, часть движения уже проходит",
               "Сигналы редки: сделок может не хватить для выводов"},
      .params = {{"right", "Свечей подтверждения", 3, 1, 30}, {"take", "Цель, R", 2, 0.5, 20, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
