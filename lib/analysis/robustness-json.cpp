/*
 * Writes the results of the analysis as JSON, together with the sentences that go with the
 * numbers. The toJson functions at the end are the way in. One builds the object of the full
 * analysis from the small writers above it, and derives the strengths and weaknesses while doing
 * so. The answers of the robustness checks are variants, visited so that the blockOf for the type
 * they hold runs. A refused check yields a short object with a reason, a completed one its figures
 * and explanations.
 */
#include "analysis/robustness-json.h"

#include "analysis/wording.h"
#include "engine/engine-json.h"
#include "support/text.h"

namespace mv {
namespace {

/// A verdict's key and its sentence. The tables are in the order of their enums.
struct VerdictName {
  // `key` goes out as `verdict` and `text` as `verdictText`, so one lookup supplies both and they
  // cannot disagree.
  const char* key;
  const char* text;
};

constexpr VerdictName WF_VERDICTS[] = {
    {"yes", "Переносится на будущее"},
    {"partial", "Переносится частично"},
    {"no", "Не переносится"},
};

// Skill is 0, Weak 1 and Luck 2, so a verdict of Luck picks the third row. A value added to the
// enum needs a row at the same place, or the lookup reads the wrong one or past the end.
constexpr VerdictName MC_VERDICTS[] = {
    {"skill", "Сигналы выбирают моменты лучше случайных входов"},
    {"weak", "Разница со случайными входами небольшая"},
    {"luck", "Так же получилось бы у случайных входов"},
};

constexpr const char* POSITIONS[] = {"base", "edge", "inside"};

// `write` runs only on a present value. For an absent one the member is still written, with an
// empty Json, so the set of keys does not depend on the data.
template <class T, class Write>
Json nullOr(const std::optional<T>& value, Write write) {
  return value ? Json(write(*value)) : Json();
}

// The diagnostics.

Json startsJson(const StartDates& starts) {
  const auto rowJson = [](const StartRow& row) -> Json {
    return {{"t", row.t},
            {"years", row.years},
            {"strategy", row.strategy},
            {"coin", row.coin},
            {"btc", orNull(row.btc)},
            {"cash", orNull(row.cash)},
            {"beat", orNull(row.beat)},
            {"liquidated", row.liquidated}};
  };
  return {{"rows", listOf(starts.rows, rowJson)},
          {"wins", starts.wins},
          {"count", starts.count},
          {"share", orNull(starts.share)},
          {"summary", starts.summary}};
}

Json commonJson(const CommonPeriod& common) {
  const auto sideJson = [](const VenueWindow& side) -> Json {
    return {{"total", side.total},
            {"holdTotal", side.holdTotal},
            {"liquidationAt", orNull(side.liquidationAt)},
            {"bars", side.bars}};
  };
  return {{"from", common.from}, {"to", common.to}, {"main", sideJson(common.main)}, {"other", sideJson(common.other)}};
}

Json venueJson(const OtherVenue& venue) {
  return {{"exchange", venue.exchange},
          {"from", venue.from},
          {"to", venue.to},
          {"total", venue.total},
          {"holdTotal", venue.holdTotal},
          {"maxDrawdown", venue.maxDrawdown},
          {"liquidations", venue.liquidations},
          {"liquidationAt", orNull(venue.liquidationAt)},
          {"common", venue.common ? commonJson(*venue.common) : absent()},
          {"explain", venue.explain}};
}

Json unleveragedJson(const Unleveraged& run) { return {{"total", run.total}, {"maxDrawdown", run.maxDrawdown}}; }

Json tradesJson(const TradeFigures& trades) {
  return {{"count", trades.count},
          {"wins", trades.wins},
          {"best", trades.best},
          {"worst", trades.worst},
          {"totalNative", trades.totalNative},
          {"withoutBest", trades.withoutBest},
          {"withoutTwoBest", trades.withoutTwoBest}};
}

Json datedTradeJson(const DatedTrade& trade) {
  return withMembers(toJson(trade), {{"from", trade.from}, {"to", trade.to}});
}

Json shiftJson(const FullAnalysis& analysis) {
  Json shift = {{"total", analysis.shiftTotal}};
  // The note is added only for a rule tied to the calendar, where a changed total may come from
  // another entry day and not from late execution alone. Other ideas get no `note` key at all.
  if (analysis.calendarRule) shift["note"] = "Правило зависит от дня недели/часа: сдвиг на свечу меняет день входа.";
  return shift;
}

// For a custom strategy the label stands in for the parameters, in an object with the single key
// `variant`. windowJson writes an empty Json in the same case, so a reader cannot treat the two
// `params` alike.
Json neighbourJson(const Neighbour& each) {
  return {{"params", each.strategy.custom() ? Json{{"variant", each.label}} : toJson(each.strategy.params)},
          {"label", each.label},
          {"total", each.total},
          {"edge", each.edge},
          {"isBase", each.isBase}};
}

// `min` and `max` are the bare totals of the same neighbours that `worst` and `best` give in full.
// When those neighbours are absent the four are empty, while the median and the shares are still
// written.
Json neighbourhoodJson(const Neighbourhood& near) {
  const auto total = [](const Neighbour& each) { return each.total; };
  const auto positionKey = [](Neighbourhood::Position position) { return POSITIONS[static_cast<int>(position)]; };
  return {{"variants", near.variants},
          {"min", nullOr(near.worst, total)},
          {"median", near.median},
          {"max", nullOr(near.best, total)},
          {"beatHoldShare", near.beatHoldShare},
          {"positiveShare", near.positiveShare},
          {"best", nullOr(near.best, neighbourJson)},
          {"worst", nullOr(near.worst, neighbourJson)},
          {"sameSignShare", orNull(near.sameSignShare)},
          {"baseBeatsBench", near.baseBeatsBench},
          {"bestPosition", nullOr(near.bestPosition, positionKey)},
          {"edgeVariants", near.edgeVariants}};
}

Json yearJson(const YearRow& row) {
  return {{"year", row.year}, {"strategy", row.strategy}, {"hold", row.hold},
          {"btc", row.btc},   {"cash", row.cash},         {"bars", row.bars}};
}

Json coinJson(const CoinRow& row) { return {{"symbol", row.symbol}, {"strategy", row.strategy}, {"hold", row.hold}}; }

Json coinStatsJson(const CoinStats& stats) {
  return {{"count", stats.count},
          {"medianStrategy", stats.medianStrategy},
          {"medianHold", stats.medianHold},
          {"positiveShare", stats.positiveShare},
          {"beatHoldShare", stats.beatHoldShare}};
}

// The robustness checks: one `blockOf` for each thing that they may answer.

Json blockOf(Unavailable) { return {{"unavailable", "Для этой идеи проверка пока недоступна."}}; }

// `tooShort` marks this refusal by a key of its own, as `unavailable` and `tooFew` do for the
// others, so a reader can tell a refusal from a result by testing for the key.
Json blockOf(const TooShort& answer) { return {{"tooShort", true}, {"message", answer.message}}; }

// The limit in the message is the constant that monteCarlo tests, so text and rule change
// together: with 7 trades it names 7 and 10.
Json blockOf(TooFewTrades answer) {
  return {{"tooFew", true},
          {"trades", answer.trades},
          {"message", fill("Слишком мало сделок для выводов: {0}, нужно хотя бы {1}.", answer.trades, MC_MIN_TRADES)}};
}

Json segmentJson(const TestStats& stats) {
  const TestStats::Idea& idea = stats.strategy;
  return {{"exposure", idea.exposure},        {"total", idea.total},      {"cagr", idea.cagr},
          {"maxDrawdown", idea.maxDrawdown},  {"tExcess", stats.tExcess}, {"benchTotal", stats.chosenRow().total},
          {"significant", stats.significant}, {"verdict", stats.verdict}, {"trades", idea.trades}};
}

// `learn` and `check` have the same members, both written by segmentJson, so the change from one
// stretch to the other can be read key by key.
Json blockOf(const Holdout& found) {
  return {
      {"from", found.from},
      {"cut", found.cut},
      {"to", found.to},
      {"learn", segmentJson(found.learn)},
      {"check", segmentJson(found.check)},
      {"explain",
       "Если на отрезке проверки результат резко хуже — скорее всего, параметры подогнаны под первые годы. [[Песочница и отложенная выборка|Отложенный отрезок]] честен, только если параметры подбирались, не глядя на него."},
      {"seenText", orNull(found.seenText)}};
}

Json windowJson(const WfWindow& window) {
  const Variant& chosen = window.chosen;
  return {{"isStart", window.isStart},
          {"oosStart", window.oosStart},
          {"oosEnd", window.oosEnd},
          {"isFrom", window.isFrom},
          {"oosFrom", window.oosFrom},
          {"oosTo", window.oosTo},
          {"label", chosen.label},
          {"params", chosen.strategy.custom() ? Json() : toJson(chosen.strategy.params)},
          {"isBase", chosen.isBase},
          {"isTotal", window.isTotal},
          {"isExcess", window.isExcess},
          {"oosTotal", window.oosTotal},
          {"oosRefTotal", window.oosRefTotal}};
}

// The lines run from the definition to a closing remark. The one in between appears only when
// `efficiency` is absent and explains the gap that blockOf leaves in that member, so the list has
// two or three entries.
std::vector<std::string> explanation(const WalkForward& found) {
  std::vector<std::string> lines = {
      "[[Эффективность walk-forward]] — годовое превышение над эталоном на [[Окно проверки|окнах проверки]], делённое на среднее годовое превышение на [[Окно изучения|окнах изучения]]. Около 1 — идея переносится на будущее; около 0 или ниже — то, что находилось в прошлом, не повторялось."};
  if (!found.efficiency) {
    lines.emplace_back(
        "На [[Окно изучения|окнах изучения]] лучшие параметры в среднем не обгоняли эталон: переносить на будущее нечего.");
  }
  lines.emplace_back("Если лучшие параметры скачут от окна к окну, «оптимальных» параметров у идеи нет.");
  return lines;
}

Json blockOf(const WalkForward& found) {
  const VerdictName& verdict = WF_VERDICTS[static_cast<int>(found.verdict)];
  // The object starts from the window lengths, `isYears` and `oosMonths`, and the figures join
  // them on the same level and not in a nested object.
  return withMembers(toJson(found.wf), {{"windows", listOf(found.windows, windowJson)},
                                        {"result", toJson(found.result)},
                                        {"efficiency", orNull(found.efficiency)},
                                        {"verdict", verdict.key},
                                        {"candidates", found.candidates},
                                        {"verdictText", verdict.text},
                                        {"baseShare", found.baseShare},
                                        {"changes", found.changes},
                                        {"explain", explanation(found)}});
}

// `runs` is passed in because the experiment does not keep it. The limit of 0.01 chooses the
// sentence: with 1000 runs, 9 as good give 10/1001 and the fixed text, while 10 give 11/1001 and
// the text with the share.
Json randomJson(const RandomEntries& random, std::size_t runs) {
  const TotalsHistogram& bins = random.histogram;
  return {
      {"runs", runs},
      {"actual", random.actual},
      {"pValue", random.pValue},
      {"histogram",
       {{"lo", bins.lo}, {"hi", bins.hi}, {"counts", bins.counts}, {"markBin", bins.markBin}, {"edges", bins.edges}}},
      {"text",
       random.pValue < 0.01
           ? "Случайные входы с теми же сделками почти никогда не давали такого итога: меньше чем в 1 % случаев."
           : fill("Случайные входы с теми же сделками дали не меньше в {0} случаев.", percentText(random.pValue))}};
}

// Drawdowns are negative, so `p5` is a deep one: with `p5` at -0.4, about one order in twenty
// falls further than 40 %.
Json permutationJson(const Permutation& orders, std::size_t runs) {
  return {{"runs", runs},
          {"actual", orders.actual},
          {"median", orders.median},
          {"p5", orders.p5},
          {"worst", orders.worst},
          {"text", fill("С теми же сделками в другом порядке [[Просадка|просадка]] в 1 случае из 20 была бы хуже {0}.",
                        percentText(orders.p5))}};
}

// The sentence takes `p5` and `p95` before the median, so its values are not in the order of the
// members above; a changed placeholder must be matched to this list.
Json bootstrapJson(const Bootstrap& totals, std::size_t runs) {
  return {
      {"runs", runs},
      {"p5", totals.p5},
      {"p50", totals.p50},
      {"p95", totals.p95},
      {"lossProb", totals.lossProb},
      {"notBeatBenchProb", totals.notBeatBenchProb},
      {"text",
       fill(
           "Итог при другом наборе тех же сделок: от {0} до {1} (медиана {2}); вероятность убытка {3}, вероятность не обогнать эталон {4}.",
           percentText(totals.p5), percentText(totals.p95), percentText(totals.p50), percentText(totals.lossProb),
           percentText(totals.notBeatBenchProb))}};
}

// `random` is empty when the trades could not be placed at random. The verdict is then `luck`, so
// that key alone does not tell a comparison that was not made from one that was lost.
Json blockOf(const MonteCarlo& found) {
  const VerdictName& verdict = MC_VERDICTS[static_cast<int>(found.verdict)];
  return {
      {"trades", found.trades},
      {"verdict", verdict.key},
      {"verdictText", verdict.text},
      {"random", found.random ? randomJson(*found.random, found.runs) : Json()},
      {"permutation", permutationJson(found.permutation, found.runs)},
      {"bootstrap", bootstrapJson(found.bootstrap, found.runs)},
      {"notes",
       Json::array(
           {"Это проверка одной гипотезы: если вы перепробовали много вариантов, смотрите на [[Планка значимости|планку значимости]], а не только на эту долю.",
            "Перестановка и [[Бутстреп|бутстреп]] считают сделки независимыми и не учитывают время вне рынка, поэтому это оценка разброса, а не прогноз. Доходности сделок — в валюте пары."})}};
}

// Overload resolution picks the blockOf for the held type at compile time. The lambda must stand
// below the overloads: argument-dependent lookup does not reach functions of an unnamed namespace
// that are declared later.
constexpr auto ANY_BLOCK = [](const auto& answer) { return blockOf(answer); };

}  // namespace

Json toJson(const FullAnalysis& analysis) {
  const BenchmarkDef& benchmark = benchmarkDef(analysis.benchmark);
  // `weights` only says whether `rebalances` is present, so a count of 0 still gives true.
  return {{"weights", analysis.rebalances.has_value()},
          {"rebalances", orNull(analysis.rebalances)},
          {"benchmark", benchmark.key},
          {"benchmarkLabel", benchmark.label},
          {"benchTotal", analysis.benchTotal},
          {"starts", startsJson(analysis.starts)},
          {"venue", nullOr(analysis.venue, venueJson)},
          {"liquidationAt", orNull(analysis.liquidationAt)},
          {"side", sideName(analysis.side)},
          {"leverage", analysis.leverage},
          {"liquidations", analysis.liquidations},
          {"unleveraged", nullOr(analysis.unleveraged, unleveragedJson)},
          {"total", analysis.total},
          {"holdTotal", analysis.holdTotal},
          {"trades", tradesJson(analysis.trades)},
          {"tradeList", listOf(analysis.tradeList, datedTradeJson)},
          {"shift", shiftJson(analysis)},
          {"neighbours", neighbourhoodJson(analysis.neighbours)},
          {"years", listOf(analysis.years, yearJson)},
          {"coins", listOf(analysis.coins, coinJson)},
          {"coinStats", nullOr(analysis.coinStats, coinStatsJson)},
          {"currentDrawdown", analysis.currentDrawdown},
          {"maxDrawdown", analysis.maxDrawdown},
          {"holdMaxDrawdown", analysis.holdMaxDrawdown},
          {"strengths", strengthsOf(analysis)},
          {"weaknesses", weaknessesOf(analysis)}};
}

// A type added to one of these variants needs a blockOf of its own above, or the visit does not
// compile.
Json toJson(const HoldoutAnswer& answer) { return std::visit(ANY_BLOCK, answer); }
Json toJson(const WalkForwardAnswer& answer) { return std::visit(ANY_BLOCK, answer); }
Json toJson(const MonteCarloAnswer& answer) { return std::visit(ANY_BLOCK, answer); }
Json toJson(Unavailable answer) { return blockOf(answer); }
Json toJson(WfWindows wf) { return {{"isYears", wf.isYears}, {"oosMonths", wf.oosMonths}}; }

}  // namespace mv
