/*
 * Buys a close above the channel's top while the price is also above a long EMA, then leaves the
 * position to a fixed stop, a trailing stop and a time limit. `rules` sets no exit condition, so
 * those three are what ends a trade.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // The close can exceed the channel's top only because the channel covers earlier candles; no
  // close is above its own candle's high. With an entry at 1000, a steady ATR of 10 and stops of 2
  // and 3 ATR, the fixed stop sits at 980 and the trailing one starts near 970, so the trailing
  // stop takes over only after a rise of more than 10.
  return StrategySpec{
      .indicators = {ind("ch", "donchian", {{"period", p["channel"]}}), ind("tr", "ema", {{"period", p["ema"]}})},
      .entry = all({c("close", ">", "ch.upper"), c("close", ">", "tr")}),
      .maxBars = p["maxBars"],
      .stopAtr = p["stop"],
      .trailAtr = p["trail"],
  };
}

Idea bullRider() {
  return {
      .id = "bull_rider",
      .title = "BTC Bull Rider",
      .kind = IdeaKind::Breakout,
      .group = IdeaGroup::Project,
      .summary = "Пробой максимума на растущем рынке, со скользящим стопом.",
      .source = "Исследование проекта: пробой с фильтром долгого тренда",
      .refs = {"bull-rider"},
      .verdict = CLOSED,
      .plain =
          "Покупаем [[Пробой|пробой]] максимума, но только когда цена выше длинной [[EMA|EMA]], то есть рынок в целом растёт. Позицию защищают жёсткий [[Стоп-лосс|стоп]], скользящий стоп, который поднимается вслед за ценой, и выход по времени. Плюс: правило не покупает отскоки внутри долгого падения. Минус: стоп выбивает из позиции на обычных откатах, и значительная часть роста проходит без нас.",
      .pros = {"Торгует только по направлению долгого [[Тренд|тренда]]",
               "Убыток каждой сделки ограничен [[Стоп-лосс|стопом]]"},
      .cons = {"[[Стоп-лосс|Стопы]] срабатывают на обычных колебаниях", "Много настроек — легко подогнать",
               "Закрыта в исследовании проекта"},
      .params = {{"channel", "Канал, свечей", 55, 2, 500},
                 {"ema", "Фильтр EMA, свечей", 200, 5, 1000},
                 {"stop", "Стоп, ATR", 2, 0.5, 10, FRACTIONAL},
                 {"trail", "Скользящий стоп, ATR", 3, 0.5, 15, FRACTIONAL},
                 {"maxBars", "Выход по времени, свечей", 126, 5, 2000}},
      .build = rules,
  };
}

}  // namespace mv::ideas
