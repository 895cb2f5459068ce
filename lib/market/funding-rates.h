// Funding is the regular payment between the two sides of a perpetual future. A positive rate is paid by the longs.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "market/candle.h"

namespace mv {

struct FundingPayment {
  double T = 0;     ///< unix seconds
  double rate = 0;  ///< a fraction of the position

  bool operator==(const FundingPayment&) const = default;
};

/// Oldest first.
using Funding = std::vector<FundingPayment>;
using FundingSpan = std::span<const FundingPayment>;

/// Each payment's rate in per cent a year, by the time since the one before; a gap in the data counts as eight hours.
std::vector<double> annualized(FundingSpan funding);

struct AverageFunding {
  std::optional<double> apr;
  size_t payments = 0;
};

/// The mean yearly rate of the payments of the `days` up to `now`.
AverageFunding aprOver(FundingSpan funding, double days, double now);

/// The sum of the rates paid inside each candle; NaN for the candles that end before the history begins.
std::vector<double> fundingPerBar(CandleSpan bars, FundingSpan funding, double stepSec);

/// A coin's spot and perpetual candles at the same times.
struct Legs {
  Candles spot;
  Candles perp;
};

Legs alignLegs(CandleSpan spot, CandleSpan perp);

}  // namespace mv
