/*
 * Opens a short at the end of a bounce in a falling market: the new top is lower than the last one
 * while RSI is higher, and the close is below a long EMA. The stop starts at the top and then
 * trails the price.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // No target is set, so a long fall can run until the trailing stop is hit. `right` is not passed
  // to the divergence, so its confirmation delay comes from the indicator and cannot be tuned
  // through this idea. The EMA is compared on the confirming candle, not on the top itself: a
  // bounce that has since closed above the EMA gives no signal.
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("d", "div_rsi", {{"period", p["period"]}}), ind("e", "ema", {{"period", p["trend"]}})},
      .entry = all({c("d.hbear", "==", 1), c("close", "<", "e")}),
      .trailAtr = p["trail"],
      .stopLevel = "d.high",
  };
}

Idea divRsiHiddenShort() {
  return {
      .id = "div_rsi_hidden_short",
      .title = "Шорт на скрытой дивергенции RSI в падении",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .summary = "Открывать шорт на отскоке в падении, когда RSI вырос сильнее цены.",
      .source = YT.source,
      .verdict = YT.verdict,
      .plain =
          "Цена ниже длинной [[EMA|EMA]], новая вершина ниже прошлой, а [[RSI|RSI]] на ней выше. Такую скрытую [[Дивергенция|дивергенцию]] считают концом отскока. Открываем [[Шорт|шорт]] со [[Стоп-лосс|стопом]] на максимуме вершины и ведём его скользящим стопом. Плюс: сделка идёт по [[Тренд|тренду]]. Минус: отскоки в падении резкие и часто выбивают стоп, а сигналов мало.",
      .pros = {"Торгует только по направлению долгого [[Тренд|тренда]]", "Может зарабатывать на падении"},
      .cons = {"Сигналы редки: сделок может не хватить для выводов",
               "Пока разворот подтверждается, часть движения уже проходит",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]"},
      .params = {{"period", "Период RSI", 14, 2, 200},
                 {"trend", "EMA тренда", 200, 20, 400},
                 {"trail", "Скользящий стоп, ATR", 3, 0.5, 10, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
