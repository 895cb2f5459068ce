// The signal engine against a plain reference: the fill rules written out once more, one candle at a time, with no
// loop over quiet candles and no flags compiled in, then both run on seeded random walks of every kind of plan.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backtest.h"
#include "support/numbers.h"

namespace mv::test {
namespace {

// What a reference run yields. `strat` holds the return of the whole capital for each candle,
// `trades` the closed trades plus one still open at the end, and `exposure` the fraction of
// candles counted as in the market. `finish` fills the last two fields.
struct Reference {
  Series strat;
  std::vector<Trade> trades;
  std::size_t liquidations = 0;
  std::size_t skippedEntries = 0;
  std::size_t ambiguousExits = 0;
  bool ruined = false;
  double exposure = 0;
  EndState endState;
};

// Turns NaN and infinity into "no level", so that later code has to test only for an empty
// optional.
std::optional<double> finite(double x) { return std::isfinite(x) ? std::optional(x) : std::nullopt; }

/// The rules of the engine read literally, one candle at a time, each step a function. Where they leave a choice
/// open, it is taken as the engine takes it: an exit due at an open that lies at or beyond the liquidation price is a
/// liquidation, and its candle counts in the market like any other liquidation's; a position whose worth after costs
/// would fall to zero or below is liquidated rather than losing more than its stake.
class ReferenceRun {
 public:
  // Percentages become fractions once, here. With leverage 10 and 0.5 % maintenance `liqDist_` is
  // 0.1 - 0.005 = 0.095, so a long from 100 is liquidated at 90.5. A long pays carry on the
  // borrowed part only (L - 1), a short on its full size, which is why an unlevered long carries
  // nothing.
  ReferenceRun(CandleSpan bars, const Plan& plan, const Costs& costs)
      : bars_(bars),
        plan_(plan),
        costs_(costs),
        s_(plan.side == Side::Short ? -1 : 1),
        L_(costs.leverage),
        fee_(costs.feePct / 100),
        slip_(costs.slipPct / 100),
        feeL_(fee_ * L_),
        liqDist_(1 / L_ - costs.maintPct / 100),
        canLiq_(plan.side == Side::Short || L_ > 1),
        carryBar_(costs.carryPct / 100 * (plan.side == Side::Long ? L_ - 1 : L_) / costs.ppy),
        funding_(!costs.fundingBars.empty() && canLiq_),
        cashBar_(costs.cashFlat ? std::pow(1 + costs.cashYieldPct / 100, 1 / costs.ppy) - 1 : 0),
        w_(costs.positionPct / 100),
        whileTrue_(plan.mode == HoldMode::WhileTrue) {
    // One candle with a low bound switches the whole run to judging levels on closes, not just
    // that candle.
    for (const Candle& bar : bars) onClose_ = onClose_ || !std::isnan(bar.lb);
    out_.strat.assign(bars.size(), 0.0);
  }

  Reference run() {
    // A ruin ends the loop; the remaining candles keep the return of 0 assigned in the
    // constructor.
    for (std::size_t i = 0; i < bars_.size() && !out_.ruined; ++i) candle(i);
    finish();
    return out_;
  }

 private:
  // How the position ended in the candle. `book` needs the difference because after a sale at the
  // open the whole capital sits in cash for that candle, while after an exit inside it only the
  // unstaked part earns the cash yield.
  enum class Closed { None, AtOpen, Intrabar, Liquidated };

  /// What one candle comes to.
  struct Step {
    Closed closed = Closed::None;
    bool entered = false;
    bool ambiguous = false;
    // Return of the position alone, measured from its worth at the previous close, or from the
    // stake in the entry candle.
    double rPos = 0;
    double exitPx = 0;
    double share = 0;  ///< of the capital in the position
  };

  // Decisions use flags of the previous close and fill at this open, so nothing is known ahead of
  // time. An exit and an entry are alternatives here: a position sold at an open is never reopened
  // at that same open.
  void candle(std::size_t i) {
    const bool sigE = i > 0 && plan_.entryOk[i - 1];
    // The wait ends at the first close without the entry condition while flat. No entry can follow
    // in this candle, as `sigE` is false; the next one needs the condition to return.
    if (!held_ && fresh_ && !sigE) fresh_ = false;
    // Starts from the share as it drifted by the last close; `enter` replaces it with the
    // configured stake.
    Step step{.share = pf_};
    if (held_) {
      exitAtOpen(i, sigE, step);
    } else if (sigE && !fresh_) {
      enter(i, step);
    }
    // `held_` stays true after a sale at the open until `book` clears it, so the second test is
    // what keeps a sold position out of the candle's range.
    if (held_ && step.closed == Closed::None) inside(i, step);
    book(i, step);
  }

  // Worth of one unit of stake at price p, before fees. A long with leverage 3 from 100 is worth
  // 1.3 at 110; a short with the same leverage is worth 0.7.
  double G(double p) const { return 1 + L_ * s_ * (p / entryPx_ - 1); }
  // The tighter of two stops, or the more favourable of two prices: the higher for a long, the
  // lower for a short.
  double betterOf(double a, double b) const { return s_ > 0 ? std::max(a, b) : std::min(a, b); }
  double prevClose(std::size_t i) const { return i > 0 ? bars_[i - 1].c : bars_[i].o; }

  // Cost of holding for one candle as a fraction of the position. A known funding rate replaces
  // the flat carry, an unknown one falls back to it. A negative value is income, and `partial`
  // cuts it to zero: a short at 1x with a rate of 0.01 gets 0.01 in a full candle and nothing in
  // one it entered or left midway.
  double carry(std::size_t i, bool partial) const {
    if (!funding_ || std::isnan(costs_.fundingBars[i])) return carryBar_;
    const double v = s_ * costs_.fundingBars[i] * L_;
    return partial ? std::max(v, 0.0) : v;
  }

  // Leaves `step` untouched when no exit is due. Otherwise the position is sold at the open with
  // slippage and one fee, and no carry is charged for the candle.
  void exitAtOpen(std::size_t i, bool sigE, Step& step) {
    const bool sigX = i > 0 && plan_.exitOk[i - 1];
    const bool timeUp = plan_.maxBars > 0 && barsHeld_ >= plan_.maxBars;
    if (!((whileTrue_ ? !sigE : sigX) || timeUp || pending_)) return;
    const double o = bars_[i].o;
    step.exitPx = o * (1 - s_ * slip_);
    step.rPos = G(step.exitPx) / G(prevClose(i)) * (1 - feeL_) - 1;
    // The liquidation test takes the raw open, not the price after slippage; the second condition
    // catches costs that alone eat up the stake.
    if ((canLiq_ && s_ * (o - liqPx_) <= 0) || step.rPos <= -1) {
      step.closed = Closed::Liquidated;
      ++inMarket_;
    } else {
      step.closed = Closed::AtOpen;
      // A plain signal exit lets the next open buy again if the signal holds; an exit by time or
      // by a level makes the next entry wait. This must read `pending_` before it is cleared
      // below.
      fresh_ = timeUp || pending_;
    }
    pending_ = false;
  }

  // Runs only with `sigE` set, which implies i > 0, so the indices i - 1 are valid. Levels and ATR
  // come from the candle that gave the signal, while distances are measured from the filled price,
  // slippage included.
  void enter(std::size_t i, Step& step) {
    const double E = bars_[i].o * (1 + s_ * slip_);
    const double atr = plan_.atr ? (*plan_.atr)[i - 1] : kNaN;
    stop_ = std::nullopt;
    // A plan with its own stop levels never falls back to the ATR stop, even where the level is
    // missing.
    if (plan_.stopLv) {
      stop_ = finite((*plan_.stopLv)[i - 1]);
    } else if (plan_.stopAtr > 0 && std::isfinite(atr)) {
      stop_ = E - s_ * plan_.stopAtr * atr;
    }
    take_ = plan_.takeLv ? finite((*plan_.takeLv)[i - 1]) : std::nullopt;
    // A target in R outranks a level series as long as there is a stop to measure the risk from:
    // entry 100, stop 96 and `takeR` 3 give 112. Without a stop it is dropped, and the target from
    // the level series stands or the ATR target applies.
    if (plan_.takeR > 0 && stop_) {
      take_ = E + s_ * plan_.takeR * std::abs(E - *stop_);
    } else if (!plan_.takeLv && plan_.takeAtr > 0 && std::isfinite(atr)) {
      take_ = E + s_ * plan_.takeAtr * atr;
    }
    // Only levels from a series can void an entry. They must exist and lie strictly on their own
    // side, so a long's stop exactly at the entry price is refused too.
    const bool badStop = plan_.stopLv && !(stop_ && s_ * (E - *stop_) > 0);
    const bool badTake = plan_.takeLv && !(take_ && s_ * (*take_ - E) > 0);
    if (badStop || badTake) {
      ++out_.skippedEntries;
      // The signal has to lapse before another try, so one unbroken run of signals counts as a
      // single skipped entry.
      fresh_ = true;
      return;
    }
    held_ = step.entered = true;
    entryPx_ = ext_ = E;
    aE_ = atr;
    liqPx_ = E * (1 - s_ * liqDist_);
    // Fixed at entry. Later moves of the stop do not change the risk that `breakEven` measures
    // against.
    riskR_ = stop_ ? std::abs(E - *stop_) : 0;
    barsHeld_ = 0;
    start_ = i;
    // Capital before this candle, so the trade's return includes the entry candle with its fee.
    tStart_ = eq_;
    step.share = w_;
  }

  // The part of the candle after the open, for a position still held. Liquidation is tested before
  // any level, since the order within a candle is unknown and the worst is assumed. Wide bounds,
  // where present, stand in for the high and low in that test only.
  void inside(std::size_t i, Step& step) {
    const Candle& bar = bars_[i];
    ++inMarket_;
    const double low = std::isnan(bar.lb) ? bar.l : bar.lb;
    const double high = std::isnan(bar.hb) ? bar.h : bar.hb;
    if (canLiq_ && (s_ > 0 ? low <= liqPx_ : high >= liqPx_)) {
      step.closed = Closed::Liquidated;
      return;
    }
    const std::optional<double> hit = levels(bar, step);
    // In the entry candle the return is measured from the stake itself and pays the entry fee;
    // later it is measured from the worth at the previous close.
    const double refG = step.entered ? 1 : G(prevClose(i));
    const double entryFee = step.entered ? 1 - feeL_ : 1;
    if (hit) {
      step.exitPx = *hit * (1 - s_ * slip_);
      // An exit in the entry candle pays both fees: with a fee of 0.1 % and leverage 2 that is a
      // factor of 0.998 twice. The candle counts as partly held, so funding can only cost here.
      step.rPos = G(step.exitPx) / refG * (1 - feeL_) * entryFee * (1 - carry(i, true)) - 1;
      step.closed = Closed::Intrabar;
    } else {
      step.rPos = G(bar.c) / refG * entryFee * (1 - carry(i, step.entered)) - 1;
    }
    if (step.rPos <= -1) {
      step.closed = Closed::Liquidated;
    } else if (!hit) {
      // Counts the entry candle too. With `maxBars` 1 a position opened in candle 1 has a count of
      // 1 at its close and is sold at the open of candle 2.
      ++barsHeld_;
    }
  }

  /// The stop, the target and the trailing stop in a candle: the price of an exit inside it, if any.
  std::optional<double> levels(const Candle& bar, Step& step) {
    // Trailing uses the ATR at entry throughout the trade; when that was unknown, the trade has no
    // trailing stop.
    const bool trailing = plan_.trailAtr > 0 && std::isfinite(aE_);
    if (!stop_ && !take_ && !trailing) return std::nullopt;
    // A missing stop becomes an infinite level on the side the price cannot reach, so the
    // comparisons below need no special case.
    double stopLevel = stop_.value_or(-s_ * kInfinity);
    // `ext_` still holds the best price up to the previous candle. It is updated only after the
    // tests, because this candle's high may have come after its low.
    if (trailing) stopLevel = betterOf(stopLevel, ext_ - s_ * plan_.trailAtr * aE_);
    const double takeLevel = take_.value_or(s_ * kInfinity);
    std::optional<double> hit;
    if (onClose_) {
      // No fill happens here: the exit is only marked, and `exitAtOpen` carries it out at the next
      // open, whatever the price is by then.
      pending_ = s_ * (bar.c - stopLevel) <= 0 || s_ * (bar.c - takeLevel) >= 0;
      ext_ = betterOf(ext_, bar.c);
    } else if (s_ > 0) {
      // The stop goes first, so a candle touching both levels counts as stopped. A gap fills at
      // the open: with a stop at 95 and an open at 90 the price is 90.
      if (bar.l <= stopLevel) {
        hit = std::min(bar.o, stopLevel);
        // Ambiguous only if the candle opened between the two levels and reached both; an open
        // beyond either level settles which came first.
        step.ambiguous = bar.o > stopLevel && bar.o < takeLevel && bar.h >= takeLevel;
      } else if (bar.h >= takeLevel) {
        hit = std::max(bar.o, takeLevel);
      }
      ext_ = std::max(ext_, bar.h);
    } else {
      // The same rules mirrored: the stop lies above the price and the target below.
      if (bar.h >= stopLevel) {
        hit = std::max(bar.o, stopLevel);
        step.ambiguous = bar.o < stopLevel && bar.o > takeLevel && bar.l <= takeLevel;
      } else if (bar.l <= takeLevel) {
        hit = std::min(bar.o, takeLevel);
      }
      ext_ = std::min(ext_, bar.l);
    }
    // Skipped once an exit is decided, so the stop recorded in the trade is the one that was in
    // force.
    if (!hit && !pending_) breakEven(bar);
    return hit;
  }

  /// Moves the stop to break-even, from the next candle, after a move of `breakevenR` times the risk.
  void breakEven(const Candle& bar) {
    // `riskR_` is 0 for a trade without a stop, which leaves nothing to measure the move by.
    if (plan_.breakevenR <= 0 || riskR_ <= 0) return;
    const double reach = onClose_ ? bar.c : s_ > 0 ? bar.h : bar.l;
    if (s_ * (reach - entryPx_) < plan_.breakevenR * riskR_) return;
    // Shifted by the fee and slippage of both sides: 0.1 % and 0.05 % put a long's stop at 1.003
    // times the entry price.
    const double be = entryPx_ * (1 + s_ * (2 * fee_ + 2 * slip_));
    stop_ = stop_ ? betterOf(*stop_, be) : be;
  }

  /// The return of the whole capital in the candle, and the trade it closed.
  void book(std::size_t i, Step& step) {
    // The stake and the cash beside it are combined into one return. The entry candle uses the
    // configured share, later ones the share left by the previous close.
    const double a = step.share;
    double r = cashBar_;
    switch (step.closed) {
      case Closed::Liquidated:
        // Replaces whatever return was computed, so a loss never exceeds the stake even where
        // costs or a gap would go beyond it.
        step.rPos = -1;
        step.exitPx = canLiq_ ? liqPx_ : bars_[i].o;
        step.ambiguous = false;
        ++out_.liquidations;
        // Only a full stake ends the run. With half the capital staked the other half survives and
        // can be staked again.
        out_.ruined = w_ >= 1;
        fresh_ = true;
        r = a * step.rPos + (1 - a) * cashBar_;
        break;
      // The position's result is settled first, then the entire capital earns the cash yield for
      // the candle.
      case Closed::AtOpen: r = (1 + a * step.rPos) * (1 + cashBar_) - 1; break;
      case Closed::Intrabar:
        fresh_ = true;
        r = a * step.rPos + (1 - a) * cashBar_;
        break;
      case Closed::None:
        // A flat candle keeps `cashBar_`, which is zero unless idle cash earns a yield.
        if (!held_) break;
        r = a * step.rPos + (1 - a) * cashBar_;
        // The share drifts with the price and is not reset: a half stake that doubles makes r 0.5
        // and leaves 0.5 * 2 / 1.5, or two thirds, in the position.
        pf_ = a * (1 + step.rPos) / (1 + r);
        break;
    }
    out_.strat[i] = r;
    eq_ *= 1 + r;
    if (step.closed == Closed::None) return;
    out_.ambiguousExits += step.ambiguous;
    // For a sale at the open the candle's cash yield is divided out again, since it was earned
    // after the trade had ended. `stopPx` is the stop as last moved, not as first set.
    out_.trades.push_back({.entry = start_,
                           .exit = i,
                           .ret = eq_ / (step.closed == Closed::AtOpen ? 1 + cashBar_ : 1) / tStart_ - 1,
                           .entryPx = entryPx_,
                           .stopPx = stop_,
                           .takePx = take_,
                           .exitPx = step.exitPx,
                           .liquidated = step.closed == Closed::Liquidated,
                           .ambiguous = step.ambiguous});
    held_ = false;
    // A level hit on the close can coincide with a liquidation through costs. A mark left over
    // from it would sell the next position at its first open.
    pending_ = false;
    pf_ = 0;
  }

  // Needs at least one candle. A position still held becomes an open trade without an exit price,
  // and the flags of the last close decide the action due at the next open.
  void finish() {
    const std::size_t last = bars_.size() - 1;
    if (held_) {
      out_.trades.push_back({.entry = start_,
                             .exit = last,
                             .ret = eq_ / tStart_ - 1,
                             .entryPx = entryPx_,
                             .stopPx = stop_,
                             .takePx = take_,
                             .open = true});
    }
    out_.exposure = static_cast<double>(inMarket_) / static_cast<double>(bars_.size());
    const bool entrySignal = plan_.entryOk[last] != 0;
    const bool exitSignal = whileTrue_ ? !entrySignal : plan_.exitOk[last] != 0;
    const bool timeUp = plan_.maxBars > 0 && barsHeld_ >= plan_.maxBars;
    out_.endState.held = held_;
    out_.endState.barsHeld = barsHeld_;
    // Ruin outranks any signal, as there is no capital left to act with.
    if (out_.ruined) {
      out_.endState.action = Action::Wait;
    } else if (held_) {
      out_.endState.action = exitSignal || timeUp || pending_ ? Action::Sell : Action::Hold;
    } else {
      out_.endState.action = entrySignal && !fresh_ ? Action::Buy : Action::Wait;
    }
  }

  CandleSpan bars_;
  // Plan and costs are held by reference and must outlive the run.
  const Plan& plan_;
  const Costs& costs_;
  const double s_;  ///< +1 for a long, -1 for a short
  // C++ initialises members in the order of declaration, and `feeL_`, `liqDist_` and those after
  // them are computed from members above. Reordering these lines would read values not yet set.
  const double L_;
  const double fee_;
  const double slip_;
  const double feeL_;
  const double liqDist_;
  const bool canLiq_;
  const double carryBar_;
  const bool funding_;
  const double cashBar_;
  const double w_;
  const bool whileTrue_;
  bool onClose_ = false;

  bool held_ = false;
  bool fresh_ = false;  ///< a new entry waits for a close without the entry condition
  // A level was crossed on a close; the exit waits for the next open.
  bool pending_ = false;
  std::size_t barsHeld_ = 0;
  std::size_t start_ = 0;
  // Candles in which the position was held past the open or liquidated; an ordinary sale at the
  // open does not count.
  std::size_t inMarket_ = 0;
  double entryPx_ = 0;
  double liqPx_ = 0;
  double riskR_ = 0;
  // Best price since entry: the high for a long and the low for a short, or the best close when
  // levels are judged on closes.
  double ext_ = 0;
  double aE_ = kNaN;
  double eq_ = 1;
  double tStart_ = 1;
  double pf_ = 0;
  std::optional<double> stop_;
  std::optional<double> take_;
  Reference out_;
};

Reference referenceBacktest(CandleSpan bars, const Plan& plan, const Costs& costs) {
  return ReferenceRun(bars, plan, costs).run();
}

/// A small seeded generator whose sequence is the same on every platform.
class Walker {
 public:
  // Unsigned arithmetic wraps by definition, so the multiplication may overflow without harm to
  // reproducibility. Standard distributions are avoided because their output differs between
  // libraries.
  explicit Walker(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them into [0, 1). The
  // value 1 is never reached, which also keeps the index in `pick` below N.
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double between(double a, double b) { return a + (b - a) * uniform(); }
  bool chance(double p) { return uniform() < p; }
  template <class T, std::size_t N>
  T pick(const T (&options)[N]) {
    return options[static_cast<std::size_t>(uniform() * static_cast<double>(N))];
  }

 private:
  // SplitMix64: a constant step of the state, followed by mixing of its bits.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

/// A walk of candles with gaps at the open; a synthetic walk carries its body as high and low and coarse bounds around.
Candles randomWalk(Walker& rnd, std::size_t n, double volatility, bool synthetic) {
  Candles bars;
  double close = 100;
  for (std::size_t i = 0; i < n; ++i) {
    // Draws are made in separate statements because their order decides the walk; C++ does not fix
    // the order of evaluation among function arguments.
    const double o = close * (1 + volatility * rnd.between(-0.3, 0.3));
    const double c = o * (1 + volatility * rnd.between(-1, 1));
    const double h = std::max(o, c) * (1 + volatility * rnd.between(0, 0.8));
    const double l = std::min(o, c) * (1 - volatility * rnd.between(0, 0.8));
    if (synthetic) {
      bars.push_back({.t = static_cast<double>(i) * 3600,
                      .o = o,
                      .h = std::max(o, c),
                      .l = std::min(o, c),
                      .c = c,
                      .v = 1,
                      .hb = h,
                      .lb = l});
    } else {
      bars.push_back({.t = static_cast<double>(i) * 3600, .o = o, .h = h, .l = l, .c = c, .v = 1});
    }
    close = c;
  }
  return bars;
}

/// Signals that come in runs, as conditions on indicators do.
Flags runs(Walker& rnd, std::size_t n, double stay) {
  Flags flags(n);
  bool on = rnd.chance(0.5);
  for (auto& flag : flags) {
    if (!rnd.chance(stay)) on = !on;
    flag = on;
  }
  return flags;
}

/// A level per candle at some ATRs from the close, now and then missing or on the wrong side.
SharedSeries levels(Walker& rnd, const Candles& bars, const Series& atr, double side) {
  Series out(bars.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    // One level in twenty gets a negative distance and lands behind the close, so that entries are
    // skipped for it. `side` is +1 for levels above the close and -1 for those below.
    const double distance = rnd.chance(0.05) ? -0.5 : rnd.between(0.5, 4);
    out[i] = rnd.chance(0.05) ? kNaN : bars[i].c + side * distance * (std::isnan(atr[i]) ? 1 : atr[i]);
  }
  return std::make_shared<const Series>(std::move(out));
}

struct Case {
  Candles bars;
  Plan plan;
  Costs costs;
};

// The seed alone determines the case. All draws come from one generator, so adding, removing or
// moving a draw changes everything drawn after it.
Case randomCase(std::uint64_t seed) {
  Walker rnd(seed);
  // Never below 30, the fewest candles the engine accepts.
  const auto n = static_cast<std::size_t>(rnd.between(30, 400));
  const double volatility = rnd.pick({0.005, 0.02, 0.06});
  Case c{.bars = randomWalk(rnd, n, volatility, rnd.chance(0.2))};

  Series atr(n);
  const auto warmup = static_cast<std::size_t>(rnd.between(0, 20));
  // The unknown start imitates an indicator warming up and covers entries without a usable ATR.
  for (std::size_t i = 0; i < n; ++i) atr[i] = i < warmup ? kNaN : c.bars[i].c * volatility * rnd.between(0.5, 2);
  Plan& plan = c.plan;
  plan.side = rnd.chance(0.5) ? Side::Long : Side::Short;
  const double sign = signOf(plan.side);
  plan.mode = rnd.chance(0.3) ? HoldMode::WhileTrue : HoldMode::UntilExit;
  plan.entryOk = runs(rnd, n, rnd.pick({0.0, 0.5, 0.8, 0.95}));
  plan.exitOk = runs(rnd, n, rnd.pick({0.5, 0.8, 0.95}));
  plan.maxBars = rnd.chance(0.3) ? static_cast<std::size_t>(rnd.between(1, 12)) : 0;
  plan.atr = std::make_shared<const Series>(atr);
  if (rnd.chance(0.5)) {
    if (rnd.chance(0.3)) {
      plan.stopLv = levels(rnd, c.bars, atr, -sign);
    } else if (rnd.chance(0.7)) {
      plan.stopAtr = rnd.between(0.5, 3);
    }
    if (rnd.chance(0.2)) {
      plan.takeLv = levels(rnd, c.bars, atr, sign);
    } else if (rnd.chance(0.3)) {
      plan.takeR = rnd.between(0.5, 3);
    } else if (rnd.chance(0.5)) {
      plan.takeAtr = rnd.between(0.5, 4);
    }
    if (rnd.chance(0.4)) plan.trailAtr = rnd.between(0.5, 3);
    if (rnd.chance(0.3)) plan.breakevenR = rnd.between(0.3, 2);
  }

  Costs& costs = c.costs;
  if (rnd.chance(0.25)) {  // an unlevered long with nothing charged: the engine's plainest path
    costs = {.feePct = rnd.between(0, 0.2), .slipPct = rnd.between(0, 0.1)};
    return c;
  }
  costs.feePct = rnd.pick({0.0, 0.04, 0.1, 0.3});
  costs.slipPct = rnd.pick({0.0, 0.02, 0.05, 0.2});
  costs.leverage = rnd.pick({1.0, 1.5, 3.0, 10.0, 25.0});
  // Each pairing with the leverages above leaves a positive distance to liquidation; the tightest,
  // 25 and 2 %, leaves 0.04 - 0.02 = 0.02.
  costs.maintPct = rnd.pick({0.0, 0.5, 2.0});
  costs.carryPct = rnd.pick({0.0, 10.0, 60.0});
  costs.ppy = rnd.pick({365.0, 2190.0, 8760.0});
  costs.cashYieldPct = rnd.pick({0.0, 4.0});
  costs.cashFlat = rnd.chance(0.5);
  // 100 is listed twice so that half of these draws stake the whole capital, which a ruin
  // requires.
  costs.positionPct = rnd.pick({100.0, 100.0, 50.0, 20.0});
  if (rnd.chance(0.4)) {
    costs.fundingBars.resize(n);
    // Unknown rates are mixed in to exercise the fallback to the flat carry.
    for (double& rate : costs.fundingBars) rate = rnd.chance(0.2) ? kNaN : rnd.between(-0.002, 0.003);
  }
  return c;
}

// The tolerance is absolute up to a magnitude of 1 and relative above it, so prices and small
// returns are held to a fitting precision.
void expectNear(double engine, double reference, const std::string& what) {
  EXPECT_NEAR(engine, reference, 1e-9 * std::max(1.0, std::abs(reference))) << what;
}

void expectNear(std::optional<double> engine, std::optional<double> reference, const std::string& what) {
  // A failed assertion leaves only this helper, not the test, which is why the callers check
  // `HasFailure` themselves.
  ASSERT_EQ(engine.has_value(), reference.has_value()) << what;
  if (engine) expectNear(*engine, *reference, what);
}

/// What each walk came to, so that a run of walks is seen to reach every rule.
struct Reached {
  std::size_t trades = 0;
  std::size_t liquidations = 0;
  std::size_t ruins = 0;
  std::size_t skipped = 0;
  std::size_t ambiguous = 0;
  std::size_t stopped = 0;
  std::size_t timed = 0;
  std::size_t synthetic = 0;
  std::size_t plain = 0;
};

TEST(BacktestReference, AgreesTradeByTradeAndCandleByCandleOnRandomWalks) {
  Reached reached;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    const Case c = randomCase(seed);
    const std::string at = "seed " + std::to_string(seed);
    const BacktestResult engine = backtest(c.bars, c.plan, c.costs);
    const Reference reference = referenceBacktest(c.bars, c.plan, c.costs);

    ASSERT_EQ(engine.strat.size(), reference.strat.size()) << at;
    double equity = 1;
    for (std::size_t i = 0; i < reference.strat.size(); ++i) {
      expectNear(engine.strat[i], reference.strat[i], at + ", candle " + std::to_string(i));
      equity *= 1 + reference.strat[i];
      expectNear(engine.stratCurve[i], equity, at + ", capital after candle " + std::to_string(i));
      // Stops at the first mismatch, since later candles build on this one and would only repeat
      // it.
      if (testing::Test::HasFailure()) return;
    }
    ASSERT_EQ(engine.tradeList.size(), reference.trades.size()) << at;
    for (std::size_t k = 0; k < reference.trades.size(); ++k) {
      const Trade& e = engine.tradeList[k];
      const Trade& r = reference.trades[k];
      const std::string trade = at + ", trade " + std::to_string(k);
      EXPECT_EQ(e.entry, r.entry) << trade;
      EXPECT_EQ(e.exit, r.exit) << trade;
      expectNear(e.ret, r.ret, trade + " ret");
      expectNear(e.entryPx, r.entryPx, trade + " entryPx");
      expectNear(e.stopPx, r.stopPx, trade + " stopPx");
      expectNear(e.takePx, r.takePx, trade + " takePx");
      expectNear(e.exitPx, r.exitPx, trade + " exitPx");
      EXPECT_EQ(e.liquidated, r.liquidated) << trade;
      EXPECT_EQ(e.ambiguous, r.ambiguous) << trade;
      EXPECT_EQ(e.open, r.open) << trade;
      if (testing::Test::HasFailure()) return;
      // Counts exits at the stop or worse, as slippage and gaps push the price beyond it.
      reached.stopped +=
          !r.open && !r.liquidated && r.exitPx && r.stopPx && signOf(c.plan.side) * (*r.exitPx - *r.stopPx) <= 0;
      // An entry at candle 1 with a limit of 3 leaves at candle 4. A signal exit that falls on the
      // same open is counted as well.
      reached.timed += c.plan.maxBars > 0 && !r.open && r.exit - r.entry == c.plan.maxBars;
    }
    EXPECT_EQ(engine.trades, reference.trades.size()) << at;
    EXPECT_EQ(engine.liquidations, reference.liquidations) << at;
    EXPECT_EQ(engine.ruined, reference.ruined) << at;
    EXPECT_EQ(engine.skippedEntries, reference.skippedEntries) << at;
    EXPECT_EQ(engine.ambiguousExits, reference.ambiguousExits) << at;
    EXPECT_DOUBLE_EQ(engine.exposure, reference.exposure) << at;
    // The shorter ways through the same walk.
    EXPECT_EQ(finalEquity(c.bars, c.plan, c.costs), engine.stratCurve.back()) << at;
    // These comparisons are exact: the shorter ways must give the same bits, not merely close
    // values.
    EXPECT_EQ(strategyReturns(c.bars, c.plan, c.costs), engine.strat) << at;
    const BacktestResult alone = backtestWithoutHolding(c.bars, c.plan, c.costs);
    EXPECT_TRUE(alone.hold.empty() && alone.holdCurve.empty()) << at;
    EXPECT_EQ(alone.strat, engine.strat) << at;
    EXPECT_EQ(alone.stratCurve, engine.stratCurve) << at;
    EXPECT_EQ(alone.tradeList, engine.tradeList) << at;
    EXPECT_EQ(
        std::tie(alone.exposure, alone.liquidations, alone.ruined, alone.skippedEntries, alone.ambiguousExits),
        std::tie(engine.exposure, engine.liquidations, engine.ruined, engine.skippedEntries, engine.ambiguousExits))
        << at;
    if (testing::Test::HasFailure()) return;

    reached.trades += reference.trades.size();
    reached.liquidations += reference.liquidations;
    reached.ruins += reference.ruined;
    reached.skipped += reference.skippedEntries;
    reached.ambiguous += reference.ambiguousExits;
    // The first candle is enough to tell, as `randomWalk` makes either all candles of a walk
    // synthetic or none.
    reached.synthetic += c.bars[0].synthetic() && c.plan.hasLevels() && !reference.trades.empty();
    reached.plain += c.costs.leverage == 1 && c.plan.side == Side::Long && c.costs.carryPct == 0 &&
                     c.costs.positionPct == 100 && !c.costs.cashFlat && !reference.trades.empty();
  }
  // The walks reach every rule, many times over.
  for (const auto& [count, what] : {std::pair{reached.trades, "trades"},
                                    {reached.liquidations, "liquidations"},
                                    {reached.ruins, "ruins"},
                                    {reached.skipped, "skipped entries"},
                                    {reached.ambiguous, "ambiguous exits"},
                                    {reached.stopped, "stops"},
                                    {reached.timed, "time exits"},
                                    {reached.synthetic, "synthetic runs with levels"},
                                    {reached.plain, "plain runs"}}) {
    // Guards the test itself: a change in the draws that no longer reached some rule would
    // otherwise pass unnoticed.
    EXPECT_GE(count, 50U) << what;
  }
}

}  // namespace
}  // namespace mv::test
