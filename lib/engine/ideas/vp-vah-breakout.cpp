/*
 * Buys a close that breaks out above the value area and manages the trade by its own risk. `rules`
 * sets the stop at `poc`, and `vpVahBreakout()` supplies the profile window and the target as a
 * multiple of that risk.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // For an entry at 110 with `poc` at 100, one R is 10: the default take of 3 aims at 140, and at
  // 120 the stop moves up to 110. A take under 1 is reached before the breakeven step.
  return StrategySpec{
      .indicators = {ind("vp", "vprofile", {{"window", p["window"]}})},
      .entry = all({c("close", "crossesAbove", "vp.vah")}),
      .stopLevel = "vp.poc",
      .takeR = p["take"],
      .breakevenR = 1,
  };
}

Idea vpVahBreakout() {
  return {
      .id = "vp_vah_breakout",
      .title = "Пробой зоны стоимости вверх (VAH)",
      .kind = IdeaKind::Breakout,
      .group = IdeaGroup::Classic,
      .summary = "Покупать выход цены из зоны стоимости вверх.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Покупаем, когда цена закрылась выше [[Зона стоимости|зоны стоимости]]. [[Стоп-лосс|Стоп]] ставим на [[POC|POC]], цель — в несколько [[R (риск сделки)|R]], то есть расстояний до стопа. После хода на один R стоп переносится в [[Безубыток|безубыток]]. Плюс: удачная сделка приносит в несколько раз больше, чем теряет неудачная. Минус: до POC бывает очень далеко, и тогда риск велик, а цель почти недостижима.",
      .pros = {"Риск сделки известен до входа", "Цель в несколько раз больше риска"},
      .cons = {"Многие [[Пробой|пробои]] оказываются ложными", "[[Стоп-лосс|Стоп]] может оказаться очень далёким",
               "[[Профиль объёма|Профиль]] построен по свечам, а не по сделкам: уровни приблизительны"},
      .params = {{"window", "Окно профиля, свечей", 180, 20, 1000}, {"take", "Цель, R", 3, 0.5, 20, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
