// Buying in parts: a fixed amount at the open of every N-th candle until the budget is spent. The budget is 1.
#pragma once

#include <optional>
#include <vector>

#include "bots/account.h"
#include "support/range.h"

namespace mv {

/// `normalizeDca` (bots/bots-json.h) reads them from a request.
struct DcaParams {
  double amount = 100;  ///< one purchase, in the budget's unit
  int every = 7;        ///< candles between purchases
};

inline constexpr double kDefaultBudget = 1000;

/// What `checkDca` allows of each purchase; the budget must cover one.
inline constexpr Range DCA_AMOUNT_RANGE{0, std::numeric_limits<double>::infinity(), true};
inline constexpr Range DCA_EVERY_RANGE{1, 1000};

/// Throws the message of the first setting that is out of bounds.
void checkDca(const DcaParams& params, double budget);

struct DcaResult {
  Series strat;
  Series stratCurve;
  Series lumpCurve;  ///< the whole budget spent at the first open instead
  std::vector<MarketFill> buys;
  double spent = 0;
  double qty = 0;
  double cash = 1;                 ///< with its interest
  std::optional<double> avgPrice;  ///< fees included
  std::optional<size_t> nextIn;    ///< candles from the last one to the next purchase
  double nextAmount = 0;
  bool done = false;
};

DcaResult dcaBacktest(CandleSpan bars, const DcaParams& params, double budget, const Costs& costs = {});

/// A run in the form that the statistics read, with the lump sum in the place of holding.
BacktestResult dcaAsBt(CandleSpan bars, const DcaResult& run);

}  // namespace mv
