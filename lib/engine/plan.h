#pragma once

#include <cstddef>
#include <optional>

#include "engine/series.h"
#include "engine/spec.h"

namespace mv {

/// A constant share of the capital in the coin, restored when it strays by more than `band` times the target `w`.
struct Weights {
  double w;
  double band;
};

/// What the engine executes. Every series is indexed like the candles, and the engine reads the value of candle
/// i - 1 at the open of candle i. Copies share the series of numbers, so deriving a plan is cheap.
struct Plan {
  Side side = Side::Long;
  Flags entryOk;
  Flags exitOk;
  HoldMode mode = HoldMode::UntilExit;
  std::size_t maxBars = 0;  ///< close after this many closed candles in the position; 0 is off
  std::size_t warmup = 0;   ///< the first candle on which every indicator is known
  bool neverWarm = false;   ///< some indicator is still unknown on the last candle: the history is too short for it
  double stopAtr = 0;
  double takeAtr = 0;
  double trailAtr = 0;
  SharedSeries atr;
  SharedSeries stopLv;  ///< the signal candle's value is fixed at entry
  SharedSeries takeLv;
  double takeR = 0;
  double breakevenR = 0;
  std::optional<Weights> weights;            ///< set for a constant-share plan, which reads only `entryOk`
  std::shared_ptr<const StrategySpec> spec;  ///< the clean rules, when the plan came from rules

  std::size_t size() const { return entryOk.size(); }

  /// Whether a trade can have a stop or a target.
  bool hasLevels() const { return stopAtr > 0 || takeAtr > 0 || trailAtr > 0 || stopLv || takeLv; }

  /// The first candle at whose open a signal of warmed-up indicators can be executed.
  std::size_t firstTradable() const { return warmup + 1; }

  /// Whether the indicators warm up too late for any candle to be traded on.
  bool historyTooShort() const { return neverWarm || firstTradable() >= size(); }
};

/// Enters where the desired position is 1 and exits where it is 0.
Plan planFromPos(Flags pos, Side side = Side::Long);

/// The constant-share plan for `n` candles, free to start at once.
Plan weightsPlan(std::size_t n, double w, double band);

/// The same plan executed one candle later.
Plan shiftPlan(Plan plan);

/// No position before candle `k`: the signals before the close of candle k - 1 are cleared.
Plan startAt(Plan plan, std::size_t k);

/// Trades only inside candles [a, b): whatever is held is closed, with costs, at the open of the window's last candle.
Plan windowPlan(Plan plan, std::size_t a, std::size_t b);

/// The plan for the candles from `k` on, indexed from 0 and already warmed up.
Plan slicePlan(Plan plan, std::size_t k);

}  // namespace mv
