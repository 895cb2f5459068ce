/*
 * Holds the steps from a prepared check to a recorded answer. `entryOf` or `botEntryOf` describes
 * the attempt, `judge` counts it against the journal and computes its statistics, and `notesOf`,
 * `equityPoints` and `commonAnswer` shape the reply. None of them writes to the journal: `judge`
 * hands back the finished entry, and its caller adds it.
 */
#include "service/attempt.h"

#include "engine/engine-json.h"
#include "support/numbers.h"

namespace mv {
namespace {

constexpr size_t kChartPoints = 600;

/// Room for the members that an answer goes on to add: an object that outgrows its room copies all it holds.
constexpr size_t kAnswerMembers = 48;

}  // namespace

Json entryOf(const PreparedCheck& check, Side side) {
  const Costs& costs = check.costs;
  // A strategy with a spec is recorded by that spec in place of its parameters. `fundingHistory`
  // tells whether funding was really loaded, not whether it was asked for.
  return {{"exchange", check.exchange},
          {"symbol", check.info.symbol},
          {"tf", check.tf},
          {"strategy", check.strategy.key},
          {"params", check.strategy.spec ? Json{{"spec", toJson(*check.strategy.spec)}} : check.params},
          {"side", sideName(side)},
          {"leverage", costs.leverage},
          {"carryPct", costs.carryPct},
          {"feePct", costs.feePct},
          {"slipPct", costs.slipPct},
          {"positionPct", costs.positionPct},
          {"fundingHistory", !costs.fundingBars.empty()},
          {"benchmark", benchmarkDef(check.bench.chosen).key},
          {"cashYieldPct", costs.cashYieldPct},
          {"cashFlat", costs.cashFlat},
          {"maxBars", check.maxBars},
          {"reportCcy", currencyName(check.report)},
          {"bars", check.bars.size()}};
}

Json botEntryOf(const PreparedCheck& check, Side side, double leverage) {
  // The later members replace those of `entryOf`, so whatever leverage, carry or position share
  // the check's costs hold does not reach a bot's entry.
  Json entry = withMembers(entryOf(check, side), {{"leverage", leverage}, {"carryPct", 0}, {"positionPct", 100}});
  entry.erase("fundingHistory");
  return entry;
}

Json withOutcome(Json entry, const Outcome& outcome) {
  // Without a time the member is not written at all, as for a walk-forward.
  if (outcome.toT) entry["toT"] = *outcome.toT;
  // A t of 2.34567 is kept as 2.346, and a total of 0.12345 per unit as four decimals.
  entry["tExcess"] = roundToDecimals(outcome.tExcess, 3);
  entry["strategyTotal"] = roundToDecimals(outcome.strategyTotal, 4);
  entry["holdTotal"] = roundToDecimals(outcome.holdTotal, 4);
  return entry;
}

AttemptCount countAttempts(Journal& journal, std::span<const Json> entries) {
  return {.before = journal.uniqueAttempts(), .attempts = journal.attemptsWith(entries)};
}

Judged judge(Journal& journal, const PreparedCheck& check, const BacktestResult& result, Json entry) {
  const AttemptCount count = countAttempts(journal, {&entry, 1});
  TestStats stats = analyse(result, check.costs.ppy, count.attempts, &check.bench);
  // Must come before the return, which moves `stats` away. The last candle is read here, so the
  // check needs at least one.
  const Outcome outcome{check.bars.back().t, stats.tExcess, stats.strategy.total, stats.hold.total};
  return {std::move(stats), count.repeat(), withOutcome(std::move(entry), outcome)};
}

std::vector<std::string> notesOf(const PreparedCheck& check, const TestStats& stats) {
  std::vector<std::string> notes;
  if (stats.noTrades) notes.emplace_back(NO_TRADES_NOTE);
  notes.insert(notes.end(), check.notes.begin(), check.notes.end());
  notes.insert(notes.end(), stats.notes.begin(), stats.notes.end());
  return notes;
}

Json equityPoints(CandleSpan bars, std::initializer_list<NamedCurve> curves) {
  // The division rounds down, so the number of points varies: 1199 candles give step 1 and 1199
  // points, while 1500 give step 2 and 751 points, the last candle included. The lower limit of 1
  // keeps `i % step` from dividing by zero on short histories.
  const size_t step = std::max<size_t>(1, bars.size() / kChartPoints);
  Json points = Json::array();
  for (size_t i = 0; i < bars.size(); ++i) {
    if (i % step != 0 && i + 1 != bars.size()) continue;
    Json::object_t point;
    point.reserve(curves.size() + 1);
    point.emplace_back("t", bars[i].t);
    // Each curve needs a value for each candle; the index is not checked.
    for (const NamedCurve& curve : curves) point.emplace_back(curve.name, curve.values[i]);
    points.push_back(std::move(point));
  }
  return points;
}

Json commonAnswer(const PreparedCheck& check, const Judged& judged, const std::vector<std::string>& notes,
                  Json series) {
  Json answer = toJson(judged.stats);
  // Done before the first member is added, so that the growth below does not copy the statistics.
  answer.get_ref<Json::object_t&>().reserve(kAnswerMembers);
  answer["repeat"] = judged.repeat;
  answer["notes"] = notes;
  answer["series"] = std::move(series);
  return withMembers(std::move(answer), {{"exchange", check.exchange},
                                         {"symbol", check.info.symbol},
                                         {"pair", toJson(check.info)},
                                         {"reportCcy", currencyName(check.report)},
                                         {"tf", check.tf},
                                         {"from", check.bars.front().t},
                                         {"to", check.bars.back().t},
                                         {"maxBars", check.maxBars}});
}

}  // namespace mv
