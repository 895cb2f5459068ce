/*
 * Buys the end of a pullback in a rising market: the new bottom is higher than the last one while
 * RSI is lower, and the close is above a long EMA. The stop starts at the bottom and then trails
 * the price.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The divergence flag lasts one candle, so the EMA condition must be true on that very candle; a
  // close that climbs above the EMA a candle later is too late. `d.low` anchors the first stop to
  // the confirmed bottom, while `trailAtr` follows the price by a multiple of ATR, with no target
  // to cap the gain.
  return StrategySpec{
      .indicators = {ind("d", "div_rsi", {{"period", p["period"]}}), ind("e", "ema", {{"period", p["trend"]}})},
      .entry = all({c("d.hbull", "==", 1), c("close", ">", "e")}),
      .trailAtr = p["trail"],
      .stopLevel = "d.low",
  };
}

Idea divRsiHidden() {
  return {
      .id = "div_rsi_hidden",
      .title = "Скрытая дивергенция RSI в тренде",
      .kind = IdeaKind::Trend,
      .group = IdeaGroup::Classic,
      .summary = "Покупать откат в росте, когда RSI упал глубже, чем цена.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Цена выше длинной [[EMA|EMA]], новая впадина выше прошлой, а [[RSI|RSI]] на ней ниже. Такую скрытую [[Дивергенция|дивергенцию]] считают концом отката. Покупаем со [[Стоп-лосс|стопом]] на минимуме впадины и ведём позицию скользящим стопом. Плюс: сделка идёт по [[Тренд|тренду]], и прибыль не ограничена целью. Минус: условий много, совпадают они редко.",
      .pros = {"Торгует только по направлению долгого [[Тренд|тренда]]",
               "Прибыль можно вести вверх скользящим [[Стоп-лосс|стопом]]"},
      .cons = {"Сигналы редки: сделок может не хватить для выводов",
               "Пока разворот подтверждается, часть движения уже проходит"},
      .params = {{"period", "Период RSI", 14, 2, 200},
                 {"trend", "EMA тренда", 200, 20, 400},
                 {"trail", "Скользящий стоп, ATR", 3, 0.5, 10, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
