// Holding a coin against four calmer ways of holding it. Each is shown at three ready-made values at once, so that
// the user sees a range and not one lucky number.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "bots/ladder.h"

namespace mv {

inline constexpr int MIN_COMPARE_YEARS = 3;
inline constexpr double SHARE_BAND = 20;
inline constexpr int DCA_EVERY = 7;
inline constexpr int DEFAULT_PRESET = 1;
inline constexpr std::array<std::string_view, 5> VARIANTS = {"hold", "share", "sma", "dca", "ladder"};

inline constexpr struct {
  std::array<double, 3> share = {30, 50, 70};   ///< per cent of the capital in the coin
  std::array<double, 3> sma = {100, 150, 200};  ///< days of the average above which the coin is held
  std::array<int, 3> dca = {3, 6, 12};          ///< months over which it is bought
  std::array<LadderParams, 3> ladder = {{{50, 10}, {100, 20}, {200, 33}}};
} PRESETS;

/// The number of weekly purchases that span `months`.
int dcaBuys(int months);

struct YearReturn {
  int year;
  double ret;
};

struct VariantMetrics {
  double total = 0;
  double cagr = 0;
  double maxDrawdown = 0;
  YearReturn worstYear{};
  std::optional<double> recoveryDays;  ///< from the deepest point back to the peak; none if it never got back
  size_t trades = 0;
  std::optional<size_t> peakI;  ///< none when the deepest fall is counted from the starting capital
  std::optional<size_t> troughI;
};

/// `curve` is the equity at each close, from a capital of 1; it must not be empty.
VariantMetrics metrics(std::span<const double> curve, CandleSpan bars, size_t trades);

struct VariantRun {
  Series curve;
  VariantMetrics metrics;
};

struct VariantRuns {
  VariantRun hold;
  std::array<std::vector<VariantRun>, VARIANTS.size() - 1> calmer;  ///< in the order of `VARIANTS`, then of `PRESETS`
};

struct Comparison {
  VariantRuns whole;
  size_t peakStart = 0;                 ///< the top of holding before its deepest fall
  std::optional<VariantRuns> fromPeak;  ///< everything started afresh there, when enough candles remain
};

/// On daily candles, without leverage; of the costs only the fee, the slippage and the cash yield count.
Comparison compareVariants(CandleSpan bars, const Costs& costs = {});

/// The candles to draw: at most 600 of `count`, evenly spaced, the last one among them.
std::vector<size_t> chartIndexes(size_t count);

}  // namespace mv
