// The one preparation of every check-like request: its settings read and checked, its candles loaded, its costs
// adjusted to the idea and the pair, and its benchmarks built.
#pragma once

#include <string>
#include <vector>

#include "analysis/benchmarks.h"
#include "engine/strategies.h"
#include "market/pair-info.h"
#include "support/host.h"

namespace mv {

struct CheckedStrategy {
  Strategy strategy;  ///< for a bot, only its key
  Json params;        ///< the idea's resolved parameters or the bot's normalised settings; {} for a custom rule set
};

struct PreparedCheck : CheckedStrategy {
  std::string exchange;
  std::string tf;
  PairInfo info;
  int maxBars = 0;
  Currency report = Currency::usdt;
  Candles bars;     ///< of the pair, or of its perpetual for a perpetual grid
  Candles btcBars;  ///< BTCUSDT on the same exchange and candle size
  Costs costs;      ///< after every adjustment; any `fundingBars` are this exchange's
  BenchSet bench;   ///< with the chosen benchmark and the report-currency factor
  std::vector<std::string> notes;
  bool fundingHistory = false;  ///< the holding charge follows the funding history of the pair's perpetual
};

/// Each reads its members of a request, with their defaults, and fails for a value that is not allowed.
Costs costsOf(const Json& request, std::string_view tf);
Benchmark benchKey(const Json& request);
Currency reportOf(const Json& request);
CheckedStrategy checkStrategy(const Json& request);

/// The request's `capital` as a budget: 1000 unless it is above 0.
double budgetOf(const Json& request);

/// What the request alone decides: the settings read and checked, the costs adjusted to the idea and the pair, and
/// their notes. `prepare` begins with it, and the attempt that a request will make is told from it before anything
/// runs.
PreparedCheck settingsOf(const Json& request);

/// With `until` or `cacheOnly` in the request it reads only what is on the device. It writes no record.
Task<PreparedCheck> prepare(Host& host, Json request, bool refresh = false);

}  // namespace mv
