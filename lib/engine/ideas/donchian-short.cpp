/*
 * Opens a short on a close below the low of one channel and closes it on a close above the high of
 * another, usually shorter, channel.
 */
#include "engine/ideas/helpers.h"

namespace mv::ideas {

static IdeaRules rules(const Params& p) {
  // Two channels are needed because entry and exit look back over different numbers of candles;
  // each uses just one edge. If the lowest low of the previous 55 candles is 90, a close of 89
  // opens the short; if the highest high of the previous 20 is 104, a close of 105 ends it. That
  // exit level comes down as old highs leave the window. There is no stop, so a loss is cut only
  // at a close.
  return StrategySpec{
      .side = Side::Short,
      .indicators = {ind("dn", "donchian", {{"period", p["enter"]}}), ind("up", "donchian", {{"period", p["exit"]}})},
      .entry = all({c("close", "<", "dn.lower")}),
      .exit = all({c("close", ">", "up.upper")}),
  };
}

Idea donchianShort() {
  return {
      .id = "donchian_short",
      .title = "Шорт: пробой канала вниз (зеркало Дончиана)",
      .kind = IdeaKind::Short,
      .group = IdeaGroup::Classic,
      .side = Side::Short,
      .summary = "Открывать шорт на новом минимуме, закрывать на новом максимуме.",
      .source = "Зеркало классического пробоя канала",
      .verdict = TEACHING,
      .plain =
          "Открываем [[Шорт|шорт]], когда свеча закрылась ниже минимума предыдущих N свечей, и закрываем его, когда закрытие выше максимума предыдущих M свечей. Плюс: затяжное падение проходит через новые минимумы, и правило его не пропустит. Минус: падения обычно быстрые и сменяются резкими отскоками, поэтому вход нередко приходится на самое дно.",
      .pros = {"Может зарабатывать на падении", "Выход подтягивается вслед за ценой"},
      .cons = {"Нередко входит перед самым отскоком", "Резкий рост может закончиться [[Ликвидация|ликвидацией]]",
               "За [[Шорт|шорт]] приходится вносить [[Плата за удержание|плату за удержание]]"},
      .params = {{"enter", "Минимум за N свечей (вход в шорт)", 55, 2, 500},
                 {"exit", "Максимум за M свечей (выход)", 20, 2, 500}},
      .build = rules,
  };
}

}  // namespace mv::ideas
