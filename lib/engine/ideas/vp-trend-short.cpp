/*
 * Stays short while the close is below the volume profile's `poc` level. `vpTrendShort()` takes
 * its source and verdict from the shared `YT` texts, so editing those changes other ideas too, and
 * hands `rules` over as the builder.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The condition is a state, not a cross: with `poc` at 100 a close of 99 meets it however long
  // ago the price fell through. No separate exit is given, so this one comparison decides both
  // when to be short and when not.
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("vp", "vprofile", {{"window", p["window"]}})},
      .entry = all({c("close", "<", "vp.poc")}),
  };
}

Idea vpTrendShort() {
  return {
      .id = "vp_trend_short",
      .title = "Шорт под центром объёма (POC)",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .summary = "Держать шорт, пока цена ниже уровня наибольшего объёма.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Пока цена ниже [[POC|POC]], то есть уровня, где за окно прошло больше всего объёма, держим [[Шорт|шорт]]. Плюс: правило остаётся в позиции всё затяжное падение. Минус: после обвала POC долго стоит далеко наверху, и сигнал выхода приходит, когда отскок уже забрал большую часть прибыли.",
      .pros = {"Может зарабатывать на падении", "Учитывает объём, а не только цену"},
      .cons = {"Резкий рост может закончиться [[Ликвидация|ликвидацией]]",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]",
               "[[Профиль объёма|Профиль]] построен по свечам, а не по сделкам: уровни приблизительны"},
      .params = {{"window", "Окно профиля, свечей", 180, 20, 1000}},
      .build = rules,
  };
}

}  // namespace mv::ideas
