/*
 * Shorts a close that breaks out below the value area, with the stop above it at `poc`.
 * `vpValBreakdownShort()` declares the window and the take, and `rules` measures both the target
 * and the breakeven step in units of the distance to that stop.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // An entry at 90 with `poc` at 100 makes one R 10: the target is 60, and at 80 the stop moves to
  // 90. An entry at 70 makes R 30 and puts the target at -20, which no price can reach.
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("vp", "vprofile", {{"window", p["window"]}})},
      .entry = all({c("close", "crossesBelow", "vp.val")}),
      .stopLevel = "vp.poc",
      .takeR = p["take"],
      .breakevenR = 1,
  };
}

Idea vpValBreakdownShort() {
  return {
      .id = "vp_val_breakdown_short",
      .title = "Шорт на пробое зоны стоимости вниз (VAL)",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .summary = "Открывать шорт на выходе цены из зоны стоимости вниз.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Открываем [[Шорт|шорт]], когда цена закрылась ниже [[Зона стоимости|зоны стоимости]]. [[Стоп-лосс|Стоп]] ставим на [[POC|POC]], цель — в несколько [[R (риск сделки)|R]]; после хода на один R стоп переносится в [[Безубыток|безубыток]]. Плюс: правило входит в начале возможного обвала. Минус: при далёком стопе цель может оказаться ниже нуля, и тогда сделку закроет только стоп.",
      .pros = {"Риск сделки известен до входа", "Может зарабатывать на падении"},
      .cons = {"Многие [[Пробой|пробои]] оказываются ложными", "[[Стоп-лосс|Стоп]] может оказаться очень далёким",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]"},
      .params = {{"window", "Окно профиля, свечей", 180, 20, 1000}, {"take", "Цель, R", 3, 0.5, 20, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
