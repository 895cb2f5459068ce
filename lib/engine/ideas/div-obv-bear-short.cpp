/*
 * Opens a short when the price makes a higher top that OBV does not confirm, with the stop at that
 * top and a target measured in multiples of the trade's risk.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The flag is 1 only on the candle that confirms the top, so with `right` at 3 the signal comes
  // three candles after it. `d.high` is then the top just confirmed. Entering at 100 with that top
  // at 104 risks 4, and a `take` of 2 puts the target at 92.
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("d", "div_obv", {{"right", p["right"]}})},
      .entry = all({c("d.bear", "==", 1)}),
      .stopLevel = "d.high",
      .takeR = p["take"],
  };
}

Idea divObvBearShort() {
  // The side is given here as well as in the spec, because an idea is long unless told otherwise;
  // the two must agree.
  return {
      .id = "div_obv_bear_short",
      .title = "Шорт на объёмной дивергенции OBV",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .summary = "Открывать шорт, когда цена обновила вершину, а балансовый объём — нет.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Цена поднялась выше прошлой вершины, а [[OBV|OBV]] — нет: рост не поддержан объёмом. После подтверждения вершины открываем [[Шорт|шорт]] со [[Стоп-лосс|стопом]] на её максимуме и целью в [[R (риск сделки)|R]]. Плюс: сигнал опирается не только на цену. Минус: цена может долго расти и на убывающем объёме.",
      .pros = {"Риск сделки известен до входа", "Учитывает объём, а не только цену"},
      .cons = {"Играет против сильного [[Тренд|тренда]]", "[[OBV|OBV]] видит объём только одной биржи",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]"},
      .params = {{"right", "Свечей подтверждения", 3, 1, 30}, {"take", "Цель, R", 2, 0.5, 20, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
