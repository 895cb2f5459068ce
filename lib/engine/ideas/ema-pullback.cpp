/*
 * Buys a small dip in a rising market: the fast EMA is above the slow one while RSI lies in a band
 * around or below its middle. `rules` first rejects settings that contradict each other, then sets
 * a stop and a target as multiples of ATR.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // With equal periods the two averages coincide and the entry could never be true; with reversed
  // ones it would pick falling markets.
  if (p["fast"] >= p["slow"]) fail(FAST_EMA_NOT_SHORTER);
  // The limits of the two bounds overlap, so 60 and 50 could be chosen together, and no RSI value
  // would satisfy both conditions.
  if (p["rsi_lo"] >= p["rsi_hi"]) fail("Нижняя граница RSI должна быть меньше верхней");
  // The band includes both bounds and does not ask where RSI came from: a rise from 35 to 42
  // qualifies just as a fall from 55 to 45 does. The RSI period is fixed at 14 and is not a
  // setting. Entering at 1000 with an ATR of 10, a stop of 1 and a target of 2 give 990 and 1020,
  // so before fees more than a third of the trades must win.
  return StrategySpec{
      .indicators = {ind("f", "ema", {{"period", p["fast"]}}), ind("s", "ema", {{"period", p["slow"]}}),
                     ind("r", "rsi", {{"period", 14}})},
      .entry = all({c("f", ">", "s"), c("r", ">=", p["rsi_lo"]), c("r", "<=", p["rsi_hi"])}),
      .stopAtr = p["stop"],
      .takeAtr = p["take"],
  };
}

Idea emaPullback() {
  return {
      .id = "ema_pullback",
      .title = "Откат в тренде: EMA50/200 + RSI 40–50",
      .kind = IdeaKind::Trend,
      .group = IdeaGroup::Project,
      .summary = "Покупать небольшой откат внутри растущего тренда.",
      .source = "Исследование проекта: покупка отката в тренде",
      .refs = {"tv-ema"},
      .verdict = CLOSED,
      .plain =
          "Растущим [[Тренд|трендом]] считаем время, когда быстрая [[EMA|EMA]] выше медленной. В нём ждём отката: [[RSI|RSI]] опускается в заданную полосу чуть ниже середины. Тогда покупаем, сразу ставя [[Стоп-лосс|стоп]] и [[Тейк-профит|цель]] на расстояниях в [[ATR|ATR]]. Плюс: вход дешевле, чем на максимуме, и риск известен заранее. Минус: откат не отличить от начала разворота, а близкая цель обрезает как раз те сделки, которые могли бы стать большими.",
      .pros = {"Риск сделки известен до входа", "Покупает по [[Тренд|тренду]], но не на максимуме"},
      .cons = {"Близкий [[Стоп-лосс|стоп]] часто задевает обычный шум", "Много настроек — легко подогнать",
               "Закрыта в исследовании проекта"},
      .params = {{"fast", "Быстрая EMA, свечей", 50, 2, 500},
                 {"slow", "Медленная EMA, свечей", 200, 5, 1000},
                 {"rsi_lo", "RSI не ниже", 40, 1, 80},
                 {"rsi_hi", "RSI не выше", 50, 5, 99},
                 {"stop", "Стоп, ATR", 1, 0.3, 10, FRACTIONAL},
                 {"take", "Цель, ATR", 2, 0.3, 20, FRACTIONAL}},
      .build = rules,
  };
}

}  // namespace mv::ideas
