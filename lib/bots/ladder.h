// Taking profit in steps: everything is bought at the first open, and a part is sold after each rise. The capital is 1.
#pragma once

#include <vector>

#include "bots/account.h"

namespace mv {

/// `normalizeLadder` (bots/bots-json.h) reads them from a request.
struct LadderParams {
  double step = 100;  ///< the rise of a close above the reference price that calls for a sale, in per cent
  double part = 20;   ///< the share of the remaining coins sold each time, in per cent
};

/// Throws the message of the first setting that is out of bounds.
void checkLadder(const LadderParams& params);

struct LadderResult {
  Series strat;
  Series stratCurve;
  Series holdCurve;
  std::vector<MarketFill> sells;
  double qty = 0;
  double cash = 0;
  double ref = 0;        ///< the first open, then the open of the last sale
  double nextPx = 0;     ///< the close that calls for the next sale
  bool pending = false;  ///< a sale is due at the next open

  bool soldOut() const { return qty <= 1e-15; }
};

LadderResult ladderBacktest(CandleSpan bars, const LadderParams& params, const Costs& costs = {});

}  // namespace mv
