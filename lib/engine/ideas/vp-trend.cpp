/*
 * Holds the coin while the close is above the volume profile's `poc`. The single setting goes from
 * `vpTrend()` through `rules` to the indicator as its window in candles.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The prefix in `vp.poc` is the name given in `ind`, so renaming the indicator means changing
  // the condition as well. The level moves with the window, and the condition can therefore flip
  // while the close stands still.
  return StrategySpec{
      .indicators = {ind("vp", "vprofile", {{"window", p["window"]}})},
      .entry = all({c("close", ">", "vp.poc")}),
  };
}

Idea vpTrend() {
  return {
      .id = "vp_trend",
      .title = "Над центром объёма (POC)",
      .kind = IdeaKind::Trend,
      .group = IdeaGroup::Classic,
      .summary = "Держать монету, пока цена выше уровня наибольшего объёма.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "[[POC|POC]] — цена, по которой за окно прошло больше всего объёма. Пока цена выше неё, считаем, что перевес у покупателей, и держим монету. Плюс: уровень опирается на то, где действительно торговали. Минус: по сути это ещё одна медленная средняя, только меняется она скачками, а около неё цена проводит больше всего времени.",
      .pros = {"Учитывает объём, а не только цену", "Один параметр — мало места для [[Подгонка|подгонки]]"},
      .cons = {"Около [[POC|POC]] цена ходит чаще всего: много ложных сигналов",
               "[[Профиль объёма|Профиль]] построен по свечам, а не по сделкам: уровни приблизительны"},
      .params = {{"window", "Окно профиля, свечей", 180, 20, 1000}},
      .build = rules,
  };
}

}  // namespace mv::ideas
