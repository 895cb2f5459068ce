// The fill rules of one position. Each is written once for both sides: `sign` is +1 for a long and -1 for a short, so
// `sign * (a - b) > 0` reads "a is better for the position than b".
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/costs.h"
#include "engine/plan.h"
#include "market/candle.h"

namespace mv {

/// A long without leverage is plain spot: it pays no funding and cannot be liquidated.
inline bool borrows(Side side, const Costs& costs) { return side == Side::Short || costs.leverage > 1; }

/// A stop or a target touched inside a candle.
struct LevelHit {
  double price;  ///< before slippage
  bool ambiguous;
};

class Position {
 public:
  /// Opens at the open of candle `i` on the signal of the candle before it. Gives nothing when a level stop or a
  /// level target is unknown or already on the wrong side of the entry price.
  static std::optional<Position> enter(const Plan& plan, const Costs& costs, std::size_t i, double open) {
    Position position(plan, costs, open);
    const double atr = plan.atr ? (*plan.atr)[i - 1] : UNKNOWN;
    position.placeStop(plan, i - 1, atr);
    position.placeTarget(plan, i - 1, atr);
    if (plan.stopLv && !(position.stop_ && position.better(position.entryPx_, *position.stop_))) return std::nullopt;
    if (plan.takeLv && !(position.take_ && position.better(*position.take_, position.entryPx_))) return std::nullopt;
    position.hasLevels_ = position.stop_ || position.take_ || position.trailDistance_;
    return position;
  }

  double entryPx() const { return entryPx_; }
  std::optional<double> stopPx() const { return stop_; }
  std::optional<double> takePx() const { return take_; }
  std::optional<double> liqPx() const { return liqPx_; }
  bool hasLevels() const { return hasLevels_; }

  /// What a unit of the stake is worth at a price. The margin is isolated, so the size stays as it was at entry.
  /// `unlevered` leaves out the multiplication by the leverage and the side, which is then by 1.
  template <bool unlevered = false>
  double worthAt(double price) const {
    const double move = price / entryPx_ - 1;
    return 1 + (unlevered ? move : leverage_ * sign_ * move);
  }

  /// A long without leverage: it cannot be liquidated, and its worth moves with the price alone.
  bool unlevered() const { return leverage_ * sign_ == 1 && !liqPx_; }

  bool liquidatedAt(double price) const { return liqPx_ && !better(price, *liqPx_); }

  /// A synthetic candle's high and low are not known, so its coarse bounds stand in for them.
  bool liquidatedInside(const Candle& bar) const {
    return liqPx_ && liquidatedAt(bar.synthetic() ? worseOf(bar.lb, bar.hb) : worseOf(bar.l, bar.h));
  }

  /// When both levels are touched the stop is taken. A candle that opens beyond a level fills at its open. Always
  /// inlined, since the backtest's loop over quiet candles must make no call.
  [[gnu::always_inline]] std::optional<LevelHit> levelHitInside(const Candle& bar) const {
    const std::optional<double> stop = stopLevel();
    const bool reachesTarget = take_ && !better(*take_, betterOf(bar.l, bar.h));
    if (stop && !better(worseOf(bar.l, bar.h), *stop)) {
      const bool ambiguous = reachesTarget && better(bar.o, *stop) && better(*take_, bar.o);
      return LevelHit{worseOf(bar.o, *stop), ambiguous};
    }
    if (reachesTarget) return LevelHit{betterOf(bar.o, *take_), false};
    return std::nullopt;
  }

  bool closesBeyondLevel(const Candle& bar) const {
    const std::optional<double> stop = stopLevel();
    return (stop && !better(bar.c, *stop)) || (take_ && !better(*take_, bar.c));
  }

  double bestPriceOf(const Candle& bar) const { return betterOf(bar.l, bar.h); }

  /// Moves the trailing and the break-even stop after a candle that reached `price`. They act from the next candle
  /// only, since the price may have come back before it got there.
  void follow(double price) {
    extreme_ = betterOf(extreme_, price);
    if (breakevenMove_ > 0 && sign_ * (price - entryPx_) >= breakevenMove_) stop_ = betterOf(*stop_, breakevenPx_);
  }

 private:
  Position(const Plan& plan, const Costs& costs, double open)
      : sign_(signOf(plan.side)),
        leverage_(costs.leverage),
        entryPx_(open * (1 + sign_ * costs.slippage())),
        extreme_(entryPx_),
        breakevenPx_(entryPx_ * (1 + sign_ * (2 * costs.fee() + 2 * costs.slippage()))) {
    if (borrows(plan.side, costs)) liqPx_ = entryPx_ * (1 - sign_ * costs.liquidationDistance());
  }

  static std::optional<double> known(double value) {
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
  }

  /// An ATR that is not known yet leaves the trade without the stops that are measured in it.
  void placeStop(const Plan& plan, std::size_t signal, double atr) {
    if (plan.stopLv) {
      stop_ = known((*plan.stopLv)[signal]);
    } else if (plan.stopAtr > 0) {
      stop_ = known(entryPx_ - sign_ * plan.stopAtr * atr);
    }
    if (plan.trailAtr > 0) trailDistance_ = known(plan.trailAtr * atr);
    if (stop_) breakevenMove_ = plan.breakevenR * risk();
  }

  void placeTarget(const Plan& plan, std::size_t signal, double atr) {
    if (plan.takeR > 0 && stop_) {
      take_ = entryPx_ + sign_ * plan.takeR * risk();
    } else if (plan.takeLv) {
      take_ = known((*plan.takeLv)[signal]);
    } else if (plan.takeAtr > 0) {
      take_ = known(entryPx_ + sign_ * plan.takeAtr * atr);
    }
  }

  double risk() const { return std::abs(entryPx_ - *stop_); }

  /// The tighter of the fixed stop and the trailing one.
  std::optional<double> stopLevel() const {
    if (!trailDistance_) return stop_;
    const double trailing = extreme_ - sign_ * *trailDistance_;
    return stop_ ? betterOf(*stop_, trailing) : trailing;
  }

  bool better(double a, double b) const { return sign_ * (a - b) > 0; }
  double betterOf(double a, double b) const { return better(a, b) ? a : b; }
  double worseOf(double a, double b) const { return better(a, b) ? b : a; }

  double sign_;
  double leverage_;
  double entryPx_;
  double extreme_;  ///< the best price up to the previous candle
  double breakevenPx_;
  double breakevenMove_ = 0;  ///< the gain in price that moves the stop to break-even; 0 is never
  std::optional<double> stop_;
  std::optional<double> take_;
  std::optional<double> trailDistance_;
  std::optional<double> liqPx_;
  bool hasLevels_ = false;  ///< asked in every candle, and fixed at entry: a level is only ever moved
};

}  // namespace mv
