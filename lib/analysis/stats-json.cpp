/*
 * Turns the statistics of a run into JSON. The benchmark rows and the strategy both build on the
 * same three performance figures and add their own members beside them, at the same level.
 */
#include "analysis/stats.h"
#include "support/json.h"

namespace mv {
namespace {

// Takes the base type, so anything a derived row or strategy adds is not written here and has to
// be added by the caller.
Json performanceJson(const Performance& figures) {
  return {{"total", figures.total}, {"cagr", figures.cagr}, {"maxDrawdown", figures.maxDrawdown}};
}

}  // namespace

Json toJson(const BenchmarkRow& row) {
  return withMembers(withMembers({{"key", row.key}, {"label", row.label}}, performanceJson(row)),
                     {{"tExcess", row.tExcess}, {"chosen", row.chosen}});
}

Json toJson(const TestStats& stats) {
  Json rows = Json::array();
  for (const BenchmarkRow& row : stats.benchmarks) rows.push_back(toJson(row));
  // The chosen row's key and label are repeated at the top level; chosenRow indexes the rows, so
  // they must not be empty.
  Json answer = {{"bars", stats.bars},
                 {"years", stats.years},
                 {"strategy", withMembers(performanceJson(stats.strategy),
                                          {{"trades", stats.strategy.trades}, {"exposure", stats.strategy.exposure}})},
                 {"hold", performanceJson(stats.hold)},
                 {"tExcess", stats.tExcess},
                 {"benchmark", stats.chosenRow().key},
                 {"benchmarkLabel", stats.chosenRow().label},
                 {"benchmarks", std::move(rows)},
                 {"plank", stats.plank},
                 {"attempts", stats.attempts},
                 {"significant", stats.significant},
                 {"yearsToSignificance", orNull(stats.yearsToSignificance)},
                 {"beta", stats.beta},
                 {"verdict", stats.verdict},
                 {"side", sideName(stats.side)},
                 {"leverage", stats.leverage},
                 {"liquidations", stats.liquidations},
                 {"notes", stats.notes}};
  // Written only when true, so a reader must take its absence as false.
  if (stats.noTrades) answer["noTrades"] = true;
  return answer;
}

}  // namespace mv
