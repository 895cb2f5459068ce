/*
 * Buys a sharp dip in a quiet market and waits for the return to the middle Bollinger band. A
 * trade can end in three ways: above that band, at a stop measured in ATR, or after a set number
 * of candles. `rangeFader()` offers four settings to `rules`, while the periods of the three
 * indicators are fixed in the code.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The three entry limits are strict and must hold together. With the defaults, a close under the
  // lower band with RSI 8 and ATR 0.8% enters, while ATR at exactly 1% does not.
  return StrategySpec{
      .indicators = {ind("bb", "bollinger", {{"period", 20}, {"k", 2}}), ind("r", "rsi", {{"period", 2}}),
                     ind("v", "atr_pct", {{"period", 14}})},
      .entry = all({c("close", "<", "bb.lower"), c("r", "<", p["rsi_level"]), c("v", "<", p["atr_max"])}),
      .exit = all({c("close", ">", "bb.mid")}),
      .maxBars = p["maxBars"],
      .stopAtr = p["stop"],
  };
}

Idea rangeFader() {
  // `FRACTIONAL` matters for the stop: without it `resolveParams` would round 1.5 to 2.
  return {
      .id = "range_fader",
      .title = "Range Fader: возврат в боковике (только покупки)",
      .kind = IdeaKind::Revert,
      .group = IdeaGroup::Project,
      .tf = "1h",
      .summary = "Покупать короткие провалы, пока рынок тихий.",
      .source = "Исследование проекта: возврат к среднему в боковике",
      .refs = {"range-fader"},
      .verdict = CLOSED,
      .plain =
          "Работает только в затишье, когда [[ATR|ATR]] меньше заданного процента от цены. Покупаем закрытие под нижней [[Полосы Боллинджера|полосой Боллинджера]] при очень низком двухсвечном [[RSI|RSI]]; выходим у средней линии, по [[Стоп-лосс|стопу]] или по времени. Плюс: сделки короткие, а бурный рынок правило пропускает. Минус: в затишье и отскоки малы, так что [[Комиссия|комиссия]] и [[Проскальзывание|проскальзывание]] сравнимы со всей прибылью. На дневных свечах такого затишья почти не бывает.",
      .pros = {"Не торгует при высокой [[Волатильность|волатильности]]",
               "Сделки короткие и защищены [[Стоп-лосс|стопом]]"},
      .cons = {"[[Комиссия|Комиссии]] съедают маленькие прибыли", "Затишье нередко кончается резким движением",
               "Закрыта в исследовании проекта"},
      .params = {{"rsi_level", "RSI(2) ниже", 10, 1, 49},
                 {"atr_max", "ATR% ниже", 1, 0.1, 10, FRACTIONAL},
                 {"stop", "Стоп, ATR", 1.5, 0.3, 10, FRACTIONAL},
                 {"maxBars", "Выход по времени, свечей", 48, 2, 1000}},
      .build = rules,
  };
}

}  // namespace mv::ideas
