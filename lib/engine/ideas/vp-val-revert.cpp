/*
 * Buys a price that climbs back into the value area from below and aims for `poc`. `vpValRevert()`
 * declares the window and the stop's margin, and `rules` places the stop under the same boundary
 * whose crossing gives the entry.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // With `val` at 90, ATR 4 and an offset of 0.5, the stop is at 88 and an entry at 91 risks 3. If
  // `poc` is 100, an entry at 101 would already be past its target; the idea's text says such a
  // trade is skipped.
  return StrategySpec{
      .indicators = {ind("vp", "vprofile", {{"window", p["window"]}})},
      .entry = all({c("close", "crossesAbove", "vp.val")}),
      .stopLevel = "vp.val",
      .stopOffsetAtr = p["offset"],
      .takeLevel = "vp.poc",
  };
}

Idea vpValRevert() {
  return {
      .id = "vp_val_revert",
      .title = "Возврат от дна зоны стоимости (VAL → POC)",
      .kind = IdeaKind::Revert,
      .group = IdeaGroup::Classic,
      .tf = "4h",
      .summary = "Покупать возврат цены в зону стоимости снизу, с целью на POC.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Цена была ниже [[Зона стоимости|зоны стоимости]] и закрылась снова внутри неё. Покупаем: [[Тейк-профит|цель]] — [[POC|POC]], [[Стоп-лосс|стоп]] — под нижней границей зоны с запасом в [[ATR|ATR]]. Если цена входа уже выше цели или ниже стопа, сделка пропускается. Плюс: и риск, и цель известны до входа. Минус: стоп стоит близко, а граница зоны сдвигается сама, так что «возврат» бывает и без движения цены.",
      .pros = {"Риск сделки известен до входа", "Ждёт возврата в зону, а не ловит падение"},
      .cons = {"Близкий [[Стоп-лосс|стоп]] часто задевает обычный шум",
               "[[Профиль объёма|Профиль]] построен по свечам, а не по сделкам: уровни приблизительны"},
      .params = {{"window", "Окно профиля, свечей", 180, 20, 1000},
                 {"offset", "Запас стопа, ATR", 0.5, 0, 5, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
