/*
 * Shorts a price that falls back into the value area from above, aiming for `poc`. The stop and
 * the target both come from profile levels, and `vpVahRevertShort()` exposes just the window and
 * the stop's margin.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // With `vah` at 110, ATR 4 and an offset of 0.5, the stop is at 112; with `poc` at 100, an entry
  // at 109 risks 3 to gain 9. An offset of 0, the lower bound, puts the stop on the boundary
  // itself.
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("vp", "vprofile", {{"window", p["window"]}})},
      .entry = all({c("close", "crossesBelow", "vp.vah")}),
      .stopLevel = "vp.vah",
      .stopOffsetAtr = p["offset"],
      .takeLevel = "vp.poc",
  };
}

Idea vpVahRevertShort() {
  return {
      .id = "vp_vah_revert_short",
      .title = "Шорт от верха зоны стоимости (VAH → POC)",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .tf = "4h",
      .summary = "Открывать шорт на возврате цены в зону стоимости сверху.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Цена была выше [[Зона стоимости|зоны стоимости]] и закрылась снова внутри неё. Открываем [[Шорт|шорт]]: [[Тейк-профит|цель]] — [[POC|POC]], [[Стоп-лосс|стоп]] — над верхней границей зоны с запасом в [[ATR|ATR]]. Плюс: и риск, и цель известны до входа. Минус: на растущем рынке такой возврат чаще оказывается короткой передышкой, и стоп срабатывает раз за разом.",
      .pros = {"Риск сделки известен до входа", "Может зарабатывать на падении"},
      .cons = {"Играет против сильного [[Тренд|тренда]]",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]",
               "[[Профиль объёма|Профиль]] построен по свечам, а не по сделкам: уровни приблизительны"},
      .params = {{"window", "Окно профиля, свечей", 180, 20, 1000},
                 {"offset", "Запас стопа, ATR", 0.5, 0, 5, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
