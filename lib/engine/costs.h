#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/series.h"
#include "support/range.h"

namespace mv {

inline constexpr int MAX_LEVERAGE = 50;

/// What `checkCosts` allows, in per cent where the setting is one.
inline constexpr Range FEE_RANGE{0, 5};  ///< the fee's and the slippage's
inline constexpr Range LEVERAGE_RANGE{1, MAX_LEVERAGE};
inline constexpr Range CARRY_RANGE{0, 500};
inline constexpr Range MAINT_RANGE{0, 10};
inline constexpr Range CASH_YIELD_RANGE{0, 100};
inline constexpr Range POSITION_RANGE{1, 100};

inline constexpr std::pair<std::string_view, double> PERIODS_PER_YEAR[] = {
    {"1m", 525600}, {"1h", 8760}, {"4h", 2190}, {"1D", 365}};

/// Candles a year for a candle size; nothing for an unknown one.
std::optional<double> periodsPerYear(std::string_view tf);

/// What cash earns in one candle at a yearly rate in per cent.
double cashBarRate(double yieldPct, double ppy);

/// How far the price must move against a position to liquidate it, as a fraction of the entry price: the margin of
/// 1 / leverage less the maintenance margin that must remain.
constexpr double liquidationDistance(double leverage, double maintPct) { return 1 / leverage - maintPct / 100; }

/// The execution settings of a run. `normalizeCosts` (engine/engine-json.h) reads them from a request.
struct Costs {
  double feePct = 0.1;    ///< of the position's full size, on each side
  double slipPct = 0.05;  ///< of the price, on each side, always against the trader
  double leverage = 1;
  double carryPct = 0;  ///< holding charge, a year
  double maintPct = 0.5;
  double ppy = 365;  ///< candles a year
  double cashYieldPct = 0;
  bool cashFlat = false;     ///< credit the cash yield to the strategy
  double positionPct = 100;  ///< share of the current capital put into each position
  Series fundingBars;        ///< funding paid inside each candle, NaN where unknown; empty without a history

  double fee() const { return feePct / 100; }
  double slippage() const { return slipPct / 100; }

  /// What the strategy's idle cash earns in one candle: nothing unless `cashFlat` is set.
  double cashBar() const { return cashFlat ? cashBarRate(cashYieldPct, ppy) : 0; }

  /// How far the price must move against a position to liquidate it, as a fraction of the entry price.
  double liquidationDistance() const { return mv::liquidationDistance(leverage, maintPct); }
};

/// Throws the message of the first setting that is out of bounds or not a number.
void checkCosts(const Costs& costs);

}  // namespace mv
