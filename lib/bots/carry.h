// Funding carry: the coin is bought on the spot market and the same quantity of its perpetual is sold, so that the
// price nearly cancels out and the funding is the income. Both legs share one account with a capital of 1.
#pragma once

#include <optional>

#include "engine/backtest.h"
#include "market/funding-rates.h"

namespace mv {

/// `normalizeCarry` (bots/bots-json.h) reads them from a request. Rates are in per cent a year.
struct CarryParams {
  int payments = 9;             ///< how many of the last payments are averaged for the signal
  double entryApr = 10.95;      ///< enter when the average is above it
  double exitApr = 3.29;        ///< leave when the average is below it
  double emergencyApr = -21.9;  ///< leave when the last payment alone is below it
  double perpFeePct = 0.055;
  double haircut = 0.9;  ///< the share of the spot leg's value that counts as collateral
  double maintPct = 0.5;
};

/// What `checkCarry` allows; the three rates need only keep their order.
inline constexpr Range CARRY_PAYMENTS{1, 500};
inline constexpr Range CARRY_PERP_FEE{0, 5, false, true};
inline constexpr Range CARRY_HAIRCUT{0, 1, true};

/// Throws the message of the first setting that is out of bounds.
void checkCarry(const CarryParams& params);

/// `trades` counts the closed trades only.
struct CarryResult : BacktestResult {
  double fundingIncome = 0;
  double feesPaid = 0;
  std::optional<size_t> firstSignalBar;  ///< the first candle by whose close the average is complete
  Series maSeries;                       ///< that average at each close

  /// What the basis, the slippage and the cash yield added.
  double basisAndOther() const { return total() - fundingIncome + feesPaid; }
  /// NaN while the average is not complete.
  double lastMa() const { return maSeries.back(); }
};

/// `spot` and `perp` are aligned (see `alignLegs`), and `costs.ppy` gives the length of their candles.
CarryResult carryBacktest(CandleSpan spot, CandleSpan perp, FundingSpan funding, const CarryParams& params,
                          const Costs& costs, size_t minBars = MIN_BACKTEST_BARS);

}  // namespace mv
