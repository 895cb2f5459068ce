/*
 * Buys when the plus line crosses above the minus line while ADX is strong, and sells on the
 * opposite cross. `adxDi` carries the texts and settings and hands over `rules`, which turns the
 * chosen values into a spec.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // Both entry conditions must hold on the same candle. With the level at 25, a cross at ADX 20 is
  // lost even if ADX reaches 26 two candles later, as the lines are no longer crossing by then.
  // The exit ignores ADX, so a fading trend does not hold back the sale.
  return StrategySpec{
      .indicators = {ind("a", "adx", {{"period", p["period"]}})},
      .entry = all({c("a.plus", "crossesAbove", "a.minus"), c("a.adx", ">", p["level"])}),
      .exit = all({c("a.plus", "crossesBelow", "a.minus")}),
  };
}

Idea adxDi() {
  return {
      .id = "adx_di",
      .title = "Направленные линии ADX",
      .kind = IdeaKind::Trend,
      .group = IdeaGroup::Classic,
      .summary = "Покупать, когда покупатели пересиливают продавцов при сильном тренде.",
      .source = "Классика технического анализа: система направленного движения",
      .verdict = TEACHING,
      .plain =
          "Линия +DI измеряет движения вверх, −DI — вниз. Покупаем, когда +DI поднимается выше −DI, а ADX подтверждает сильный [[Тренд|тренд]]; продаём на обратном пересечении. Плюс: пересечения в вялом [[Боковик|боковике]] отсеиваются. Минус: ADX запаздывает, и его высокое значение в момент пересечения часто осталось от только что закончившегося падения.",
      .pros = {"Учитывает и направление, и силу движения", "Обходит [[Боковик|боковик]]"},
      .cons = {"Сигналы редки: сделок может не хватить для выводов",
               "Пропускает [[Тренд|тренды]], которые начались из затишья"},
      .params = {{"period", "Период ADX", 14, 3, 100}, {"level", "Сильный тренд, ADX выше", 25, 10, 60}},
      .build = rules,
  };
}

}  // namespace mv::ideas
