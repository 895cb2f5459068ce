/*
 * Opens a short when the price makes a higher top but RSI does not, with the stop at that top. The
 * trade ends at a target set in multiples of its risk, or at a stop that moves to breakeven along
 * the way.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // Risk is the distance from the entry to `d.high`. Entering at 100 with the top at 104 makes one
  // R equal 4: at 96 the stop moves to the entry price, and with `take` at 2 the target is 92. The
  // breakeven step is fixed at 1, so a `take` of 1 or less reaches the target no later than that
  // move and leaves it without effect.
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("d", "div_rsi", {{"period", p["period"]}, {"right", p["right"]}})},
      .entry = all({c("d.bear", "==", 1)}),
      .stopLevel = "d.high",
      .takeR = p["take"],
      .breakevenR = 1,
  };
}

Idea divRsiBearShort() {
  return {
      .id = "div_rsi_bear_short",
      .title = "Шорт на медвежьей дивергенции RSI",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .summary = "Открывать шорт, когда цена обновила вершину, а RSI — нет.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Цена поднялась выше прошлой вершины, а [[RSI|RSI]] — нет: такую [[Дивергенция|дивергенцию]] считают признаком выдыхающегося роста. После подтверждения вершины открываем [[Шорт|шорт]] со [[Стоп-лосс|стопом]] на её максимуме и целью в [[R (риск сделки)|R]]; после хода на один R стоп переносится в [[Безубыток|безубыток]]. Плюс: у стопа есть понятное место. Минус: долгий рост даёт дивергенцию за дивергенцией и продолжается.",
      .pros = {"Риск сделки известен до входа", "Может зарабатывать на падении"},
      .cons = {"Играет против сильного [[Тренд|тренда]]", "Пока разворот подтверждается, часть движения уже проходит",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]"},
      .params = {{"period", "Период RSI", 14, 2, 200},
                 {"right", "Свечей подтверждения", 3, 1, 30},
                 {"take", "Цель, R", 2, 0.5, 20, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
