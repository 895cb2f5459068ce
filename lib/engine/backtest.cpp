#include "engine/backtest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/constant-share.h"
#include "engine/position.h"
#include "support/error.h"

namespace mv {
namespace {

/// What a position pays for one candle, as a fraction of the stake.
class HoldingCharge {
 public:
  /// A long pays the constant rate on the borrowed part only, a short on the whole position.
  HoldingCharge(Side side, const Costs& costs)
      : constant_(costs.carryPct / 100 * (side == Side::Short ? costs.leverage : costs.leverage - 1) / costs.ppy),
        keptOfConstant_(keptAfter(constant_)),
        fundingWeight_(signOf(side) * costs.leverage) {
    if (borrows(side, costs)) funding_ = costs.fundingBars;
  }

  /// Whether nothing is ever charged.
  bool none() const { return keptOfConstant_ == 1 && funding_.empty(); }

  /// The share of the stake's growth that the charge leaves. In a candle held only in part the position may have
  /// missed the payment, so only a charge counts, no income.
  double keptIn(std::size_t i, bool partial) const {
    if (i >= funding_.size() || std::isnan(funding_[i])) return keptOfConstant_;
    const double charge = funding_[i] * fundingWeight_;
    return keptAfter(partial ? std::max(charge, 0.0) : charge);
  }

 private:
  /// A charge never takes more than the stake.
  static double keptAfter(double charge) { return std::max(1 - charge, 0.0); }

  double constant_;
  double keptOfConstant_;  ///< the same in every candle, so found once
  double fundingWeight_;
  std::span<const double> funding_;
};

/// Calls `f(std::bool_constant<a>{}, std::bool_constant<b>{})`, so that `f` is compiled for each pair of flags.
template <class F>
void withFlags(bool a, bool b, F f) {
  if (a) {
    b ? f(std::true_type{}, std::true_type{}) : f(std::true_type{}, std::false_type{});
  } else {
    b ? f(std::false_type{}, std::true_type{}) : f(std::false_type{}, std::false_type{});
  }
}

/// The first place in `[from, to)` whose flag is `set`, or `to`. A plan's flags come in long runs, so they are read
/// eight at a time: of a word of eight, the lowest byte is the earliest flag.
std::size_t firstFlag(const Flags& flags, std::size_t from, std::size_t to, bool set) {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kLows = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  const std::uint8_t* const data = flags.data();
  std::size_t i = from;
  const auto scan = [&](auto marks) {
    for (; i + 8 <= to; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, data + i, sizeof word);
      if (const std::uint64_t found = marks(word)) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
    while (i < to && (data[i] != 0) != set) ++i;
    return i;
  };
  // A zero byte is the lowest byte whose high bit the subtraction sets and the word lacks: a byte above it may be
  // marked by the borrow as well, but never one below it.
  return set ? scan([](std::uint64_t word) { return word; })
             : scan([](std::uint64_t word) { return (word - kLows) & ~word & kHighs; });
}

/// What changes in every candle in which a position is held.
struct Stake {
  double share = 0;          ///< of the capital, in the position
  double worth = 1;          ///< of a unit of the stake at the previous close
  double growth = 1;         ///< of the whole capital since the entry
  std::size_t barsHeld = 0;  ///< closed candles in the position
  std::size_t inMarket = 0;  ///< candles counted in the market: the closed ones and one closed inside
};

/// The return of holding in candle `i`: a purchase at the first open with slippage and one fee, then close to close.
double holdingReturn(CandleSpan bars, const Costs& costs, std::size_t i) {
  if (i > 0) return bars[i].c / bars[i - 1].c - 1;
  return bars[0].c / (bars[0].o * (1 + costs.slippage())) * (1 - costs.fee()) - 1;
}

/// Synthetic candles have no true high and low, so a run that has levels tests them on the closes instead.
bool anySynthetic(CandleSpan bars) {
  return std::any_of(bars.begin(), bars.end(), [](const Candle& bar) { return bar.synthetic(); });
}

/// Holding the coin: its returns and their curve, which is `curveOf` them.
struct Holding {
  Series returns;
  Series curve;
  bool anySynthetic = false;  ///< found in the same pass, for a plan with levels, the only one it matters to
};

/// What a pass over the candles costs is mostly the reading of them, so one pass finds all that a backtest needs of
/// every candle before its signal run. A candle's bounds are read only when they matter.
Holding holdingOver(CandleSpan bars, const Costs& costs, bool withLevels) {
  Holding holding{.returns = Series(bars.size()), .curve = Series(bars.size())};
  double equity = 1;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    holding.returns[i] = holdingReturn(bars, costs, i);
    holding.curve[i] = equity *= 1 + holding.returns[i];
    if (withLevels) holding.anySynthetic |= bars[i].synthetic();
  }
  return holding;
}

/// One run of a signal plan. Each step gives the return of the whole capital in its candle.
class SignalRun {
 public:
  /// Closed trades go to `trades` unless it is null. `syntheticBars`: whether any candle is synthetic.
  SignalRun(CandleSpan bars, const Plan& plan, const Costs& costs, std::vector<Trade>* trades, bool syntheticBars)
      : bars_(bars),
        plan_(plan),
        costs_(costs),
        charge_(plan.side, costs),
        cashBar_(costs.cashBar()),
        afterFee_(std::max(1 - costs.fee() * costs.leverage, 0.0)),
        afterSlippage_(1 - signOf(plan.side) * costs.slippage()),
        levelsOnClose_(plan.hasLevels() && syntheticBars),
        trades_(trades) {}

  /// Walks all candles and gives the final capital. `record(i, r, equity)` is told each candle's return and the
  /// capital after it; a ruined capital earns nothing more, so the candles after the ruin are told 0.
  ///
  /// Most candles are quiet: nothing enters, leaves or is liquidated in them. They are walked in loops of their own
  /// that make no call, because in WebAssembly a loop that calls anything keeps its running numbers in memory rather
  /// than in registers; what such a loop steps through is always inlined. Every other candle takes the full step.
  ///
  /// Never inlined: its callers hold series to destroy, and in WebAssembly with exceptions every call that may throw
  /// made in such a frame goes through JavaScript.
  template <class Record>
  [[gnu::noinline]] double walk(Record record) {
    double equity = 1;
    std::size_t i = 0;
    const auto book = [&](double r) {
      record(i, r, equity *= 1 + r);
      ++i;
    };
    while (i < bars_.size() && !ruined_) {
      if (position_) {
        Stake stake = stake_;  // a copy of its own for the stretch, which can stay in registers
        const std::size_t due = exitFallsDue(i, stake);
        withFlags(position_->hasLevels(), plain(stake), [&](auto withLevels, auto isPlain) {
          for (std::optional<double> r; i < due && (r = holdQuietly<withLevels, isPlain>(i, stake));) book(*r);
        });
        stake_ = stake;
      } else {
        const std::size_t due = entryFallsDue(i);
        while (i < due) book(cashBar_);  // NOLINT(bugprone-infinite-loop): book() steps i
      }
      if (i < bars_.size()) book(position_ ? stepHeld(i) : stepFlat(i));
    }
    for (; i < bars_.size(); ++i) record(i, 0.0, equity);
    return equity;
  }

  /// Adds the open trade, the counts and the state after the last candle.
  void report(BacktestResult& result) const {
    if (position_) {
      result.tradeList.push_back(tradeUpTo(bars_.size() - 1));
      result.tradeList.back().open = true;
    }
    result.trades = result.tradeList.size();
    const std::size_t inMarket = barsInMarket_ + (position_ ? stake_.inMarket : 0);
    result.exposure = static_cast<double>(inMarket) / static_cast<double>(bars_.size());
    result.liquidations = liquidations_;
    result.ruined = ruined_;
    result.skippedEntries = skippedEntries_;
    result.ambiguousExits = ambiguousExits_;
    result.endState = {
        .held = position_.has_value(), .action = nextAction(), .barsHeld = stake_.barsHeld, .ruined = ruined_};
    if (position_) {
      result.endState.entryPx = position_->entryPx();
      result.endState.liqPx = position_->liqPx();
    }
  }

 private:
  // The decisions at the open of candle `i`, which also tell what will happen after the last candle.
  bool entrySignal(std::size_t i) const { return i > 0 && plan_.entryOk[i - 1]; }
  bool entryDue(std::size_t i) const { return entrySignal(i) && !needsFreshSignal_; }
  bool exitForced(const Stake& stake) const {
    return exitPending_ || (plan_.maxBars > 0 && stake.barsHeld >= plan_.maxBars);
  }
  bool signalExit(std::size_t i) const {
    return plan_.mode == HoldMode::WhileTrue ? !entrySignal(i) : plan_.exitOk[i - 1];
  }
  bool exitDue(std::size_t i, const Stake& stake) const { return exitForced(stake) || signalExit(i); }

  /// The first candle from `i` on at whose open the signals or the time limit close the position; the candle after the
  /// last at most. The position counts one more closed candle in each candle before it that it lives through.
  std::size_t exitFallsDue(std::size_t i, const Stake& stake) const {
    if (exitForced(stake)) return i;
    const std::size_t limit =
        plan_.maxBars > 0 ? std::min(bars_.size(), i + plan_.maxBars - stake.barsHeld) : bars_.size();
    // The signals of candle k - 1 decide at the open of candle k; `i` is past the entry, so never the first candle.
    const bool whileTrue = plan_.mode == HoldMode::WhileTrue;
    return firstFlag(whileTrue ? plan_.entryOk : plan_.exitOk, i - 1, limit - 1, /*set=*/!whileTrue) + 1;
  }

  Action nextAction() const {
    if (position_) return exitDue(bars_.size(), stake_) ? Action::Sell : Action::Hold;
    return !ruined_ && entryDue(bars_.size()) ? Action::Buy : Action::Wait;
  }

  /// The first candle from `i` on at whose open an entry falls due; the candle after the last at most. A wait for a
  /// fresh signal ends in the first candle without a signal, which is in cash like those before the entry.
  std::size_t entryFallsDue(std::size_t i) {
    if (needsFreshSignal_) {
      i = firstCandle(i, /*signalled=*/false);
      if (i == bars_.size()) return i;
      needsFreshSignal_ = false;
      ++i;
    }
    return firstCandle(i, /*signalled=*/true);
  }

  /// The first candle from `i` on whose entry signal is `signalled`, or the candle after the last.
  std::size_t firstCandle(std::size_t i, bool signalled) const {
    if (i == 0 && !signalled) return 0;  // the first candle has no signal before it
    return firstFlag(plan_.entryOk, std::max<std::size_t>(i, 1) - 1, bars_.size() - 1, signalled) + 1;
  }

  /// The return of a held candle that the position lives through; nothing, with nothing changed, for any other. It is
  /// the path that `stepHeld` takes through such a candle; the growth is found before the levels move, which it does
  /// not depend on. No exit by the signals or the time limit is due at its open (`exitFallsDue`); one on a level is.
  template <bool withLevels, bool plain>
  [[gnu::always_inline]] std::optional<double> holdQuietly(std::size_t i, Stake& stake) {
    const Candle& bar = bars_[i];
    if ((withLevels && exitPending_) || position_->liquidatedInside(bar)) return std::nullopt;
    if (withLevels && levelHit(bar)) return std::nullopt;
    const Close close = toClose<plain>(i, stake);
    if (close.growth <= 0) return std::nullopt;
    if (withLevels) followLevels(bar);
    return bookClose<plain>(close, stake);
  }

  /// Plain: an unlevered long that holds the whole capital, with nothing charged for holding it and nothing earned by
  /// cash. Every factor of a held candle's return but the price is then exactly 1, and multiplying by 1 leaves a
  /// number as it is. The quiet candles of a plain position leave those factors out, since each multiplication
  /// lengthens the chain of operations that a candle waits on. A quiet candle is never the entry candle.
  bool plain(const Stake& stake) const {
    return position_->unlevered() && charge_.none() && stake.share == 1 && cashBar_ == 0;
  }

  double stepFlat(std::size_t i) {
    if (!entrySignal(i)) needsFreshSignal_ = false;
    return entryDue(i) && enter(i) ? stepInside(i) : cashBar_;
  }

  double stepHeld(std::size_t i) { return exitDue(i, stake_) ? exitAtOpen(i) : stepInside(i); }

  bool enter(std::size_t i) {
    position_ = Position::enter(plan_, costs_, i, bars_[i].o);
    if (!position_) {
      ++skippedEntries_;
      needsFreshSignal_ = true;
      return false;
    }
    entry_ = i;
    stake_ = {.share = costs_.positionPct / 100};
    return true;
  }

  /// The rest of the candle is spent in cash; that yield belongs to the capital but not to the trade.
  double exitAtOpen(std::size_t i) {
    const double exitPx = bars_[i].o * afterSlippage_;
    const double growth = position_->worthAt(exitPx) / stake_.worth * afterFee_;
    if (position_->liquidatedAt(bars_[i].o) || growth <= 0) return liquidate(i);
    const double capitalGrowth = 1 + stake_.share * (growth - 1);
    stake_.growth *= capitalGrowth;
    needsFreshSignal_ = exitForced(stake_);
    close(i, exitPx, Exit::Plain);
    return capitalGrowth * (1 + cashBar_) - 1;
  }

  /// Liquidation is tested first: the order of prices inside a candle is unknown, so the worst one is assumed.
  double stepInside(std::size_t i) {
    const Candle& bar = bars_[i];
    if (position_->liquidatedInside(bar)) return liquidate(i);
    if (position_->hasLevels()) {
      if (const auto hit = levelHit(bar)) return exitInside(i, *hit);
      followLevels(bar);
    }
    return holdToClose(i);
  }

  /// Synthetic candles have no true high and low, so their levels are tested on the close, and act at the next open.
  [[gnu::always_inline]] std::optional<LevelHit> levelHit(const Candle& bar) const {
    return levelsOnClose_ ? std::nullopt : position_->levelHitInside(bar);
  }

  /// Moves the levels after a candle in which none was hit.
  [[gnu::always_inline]] void followLevels(const Candle& bar) {
    if (levelsOnClose_) {
      exitPending_ = position_->closesBeyondLevel(bar);
      if (!exitPending_) position_->follow(bar.c);
    } else {
      position_->follow(position_->bestPriceOf(bar));
    }
  }

  /// A unit of the stake's worth at the close of candle `i`, and its growth over the candle after costs; a growth of 0
  /// or less is a liquidation.
  struct Close {
    double worth;
    double growth;
  };

  template <bool plain = false>
  Close toClose(std::size_t i, const Stake& stake) const {
    const double worth = position_->worthAt<plain>(bars_[i].c);
    return {worth, plain ? worth / stake.worth : afterCosts(worth / stake.worth, i, /*partial=*/i == entry_)};
  }

  double holdToClose(std::size_t i) {
    const Close close = toClose(i, stake_);
    return close.growth <= 0 ? liquidate(i) : bookClose(close, stake_);
  }

  template <bool plain = false>
  double bookClose(Close close, Stake& stake) {
    const double r = plain ? countIn(close.growth - 1, stake) : account(close.growth, stake);
    if (stake.share < 1) stake.share = stake.share * close.growth / (1 + r);  // floats with the price; never restored
    stake.worth = close.worth;
    ++stake.barsHeld;
    return r;
  }

  double exitInside(std::size_t i, LevelHit hit) {
    const double exitPx = hit.price * afterSlippage_;
    const double growth = afterCosts(position_->worthAt(exitPx) / stake_.worth * afterFee_, i, /*partial=*/true);
    if (growth <= 0) return liquidate(i);
    const double r = account(growth, stake_);
    ambiguousExits_ += hit.ambiguous;
    needsFreshSignal_ = true;
    close(i, exitPx, hit.ambiguous ? Exit::Ambiguous : Exit::Plain);
    return r;
  }

  /// The stake is lost, and never more than the stake: a gap beyond the liquidation price, or costs that exceed what
  /// is left of the margin, end here as well.
  double liquidate(std::size_t i) {
    const double r = account(0, stake_);
    ++liquidations_;
    ruined_ = costs_.positionPct >= 100;
    needsFreshSignal_ = true;
    close(i, position_->liqPx().value_or(bars_[i].o), Exit::Liquidation);
    return r;
  }

  /// Takes the entry fee, on the entry candle, and the holding charge from the stake's growth in candle `i`.
  double afterCosts(double growth, std::size_t i, bool partial) const {
    return growth * (i == entry_ ? afterFee_ : 1) * charge_.keptIn(i, partial);
  }

  /// Counts a candle in the market, and turns the stake's growth into the return of the whole capital.
  double account(double growth, Stake& stake) {
    return countIn(stake.share * (growth - 1) + (1 - stake.share) * cashBar_, stake);
  }

  /// Counts a candle in the market in which the whole capital returned `r`.
  double countIn(double r, Stake& stake) {
    stake.growth *= 1 + r;
    ++stake.inMarket;
    return r;
  }

  enum class Exit { Plain, Ambiguous, Liquidation };

  void close(std::size_t i, double exitPx, Exit exit) {
    if (trades_) {
      Trade& trade = trades_->emplace_back(tradeUpTo(i));
      trade.exitPx = exitPx;
      trade.liquidated = exit == Exit::Liquidation;
      trade.ambiguous = exit == Exit::Ambiguous;
    }
    barsInMarket_ += stake_.inMarket;
    position_.reset();
    exitPending_ = false;
  }

  Trade tradeUpTo(std::size_t i) const {
    return {.entry = entry_,
            .exit = i,
            .ret = stake_.growth - 1,
            .entryPx = position_->entryPx(),
            .stopPx = position_->stopPx(),
            .takePx = position_->takePx()};
  }

  const CandleSpan bars_;
  const Plan& plan_;
  const Costs& costs_;
  const HoldingCharge charge_;
  const double cashBar_;
  const double afterFee_;       ///< the fee is taken on the whole position, so leverage multiplies it
  const double afterSlippage_;  ///< of an exit price
  const bool levelsOnClose_;    ///< synthetic candles have no true high and low to test a stop against
  std::vector<Trade>* const trades_;

  std::optional<Position> position_;
  std::size_t entry_ = 0;
  Stake stake_;
  bool exitPending_ = false;
  bool needsFreshSignal_ = false;  ///< the entry condition must be false on some close before the next entry
  bool ruined_ = false;

  std::size_t barsInMarket_ = 0;  ///< of the positions closed so far
  std::size_t liquidations_ = 0;
  std::size_t skippedEntries_ = 0;
  std::size_t ambiguousExits_ = 0;
};

/// The curve is built along the walk: it is `curveOf(strat)`, with no second pass.
BacktestResult signalBacktest(CandleSpan bars, const Plan& plan, const Costs& costs, bool syntheticBars) {
  BacktestResult result{
      .strat = Series(bars.size()), .stratCurve = Series(bars.size()), .side = plan.side, .leverage = costs.leverage};
  SignalRun run(bars, plan, costs, &result.tradeList, syntheticBars);
  run.walk([returns = std::span(result.strat), curve = std::span(result.stratCurve)](std::size_t i, double r,
                                                                                     double equity) {
    returns[i] = r;
    curve[i] = equity;
  });
  run.report(result);
  return result;
}

BacktestResult weightsBacktest(CandleSpan bars, const Plan& plan, const Costs& costs) {
  const auto firstSignal = std::find(plan.entryOk.begin(), plan.entryOk.end(), 1);
  const std::size_t start = static_cast<std::size_t>(firstSignal - plan.entryOk.begin()) + 1;
  ConstantShareRun run = runConstantShare(bars, *plan.weights, start, costs);
  const bool started = start < bars.size();
  const Action whenStarted = run.rebalanceDue ? Action::Rebalance : Action::Hold;
  const Action beforeStart = start == bars.size() ? Action::Buy : Action::Wait;
  return {.strat = std::move(run.returns),
          .trades = run.rebalances,
          .exposure = run.meanShare,
          .weights = true,
          .endState = {.held = started,
                       .action = started ? whenStarted : beforeStart,
                       .share = run.lastShare,
                       .target = plan.weights->w}};
}

void checkRun(CandleSpan bars, const Plan& plan, const Costs& costs) {
  checkCosts(costs);
  if (plan.weights && costs.leverage > 1) fail("Плечо к «постоянной доле» не применяется: поставьте плечо 1x");
  if (bars.size() < MIN_BACKTEST_BARS) fail("Слишком мало свечей для проверки (нужно хотя бы 30)");
  if (plan.size() != bars.size()) throw std::logic_error("the plan was made for other candles");
}

}  // namespace

std::string_view actionName(Action action) {
  switch (action) {
    case Action::Wait: return "wait";
    case Action::Buy: return "buy";
    case Action::Hold: return "hold";
    case Action::Sell: return "sell";
    case Action::Rebalance: return "rebalance";
  }
  return {};
}

BacktestResult backtest(CandleSpan bars, const Plan& plan, const Costs& costs) {
  checkRun(bars, plan, costs);
  Holding holding = holdingOver(bars, costs, plan.hasLevels());
  BacktestResult result =
      plan.weights ? weightsBacktest(bars, plan, costs) : signalBacktest(bars, plan, costs, holding.anySynthetic);
  if (plan.weights) result.stratCurve = curveOf(result.strat);
  result.hold = std::move(holding.returns);
  result.holdCurve = std::move(holding.curve);
  return result;
}

BacktestResult backtestWithoutHolding(CandleSpan bars, const Plan& plan, const Costs& costs) {
  checkRun(bars, plan, costs);
  if (!plan.weights) return signalBacktest(bars, plan, costs, plan.hasLevels() && anySynthetic(bars));
  BacktestResult result = weightsBacktest(bars, plan, costs);
  result.stratCurve = curveOf(result.strat);
  return result;
}

Series strategyReturns(CandleSpan bars, const Plan& plan, const Costs& costs) {
  checkRun(bars, plan, costs);
  if (plan.weights) return weightsBacktest(bars, plan, costs).strat;
  Series returns(bars.size());
  SignalRun(bars, plan, costs, nullptr, plan.hasLevels() && anySynthetic(bars))
      .walk([returns = std::span(returns)](std::size_t i, double r, double) { returns[i] = r; });
  return returns;
}

double finalEquity(CandleSpan bars, const Plan& plan, const Costs& costs) {
  if (plan.weights) return growthOf(strategyReturns(bars, plan, costs));
  checkRun(bars, plan, costs);
  return SignalRun(bars, plan, costs, nullptr, plan.hasLevels() && anySynthetic(bars))
      .walk([](std::size_t, double, double) {});
}

std::optional<double> liquidationTime(const BacktestResult& result, CandleSpan bars) {
  for (const Trade& trade : result.tradeList) {
    if (trade.liquidated) return bars[trade.exit].t;
  }
  return std::nullopt;
}

Series holdSeries(CandleSpan bars, const Costs& costs) {
  return seriesOf(bars.size(), [&](std::size_t i) { return holdingReturn(bars, costs, i); });
}

Series curveOf(std::span<const double> returns) {
  Series curve(returns.size());
  double equity = 1;
  for (std::size_t i = 0; i < returns.size(); ++i) curve[i] = equity *= 1 + returns[i];
  return curve;
}

double growthOf(std::span<const double> returns) {
  double equity = 1;
  for (const double r : returns) equity *= 1 + r;
  return equity;
}

double maxDrawdown(std::span<const double> curve) {
  double peak = -kInfinity;
  double deepest = 0;
  for (const double value : curve) {
    peak = std::max(peak, value);
    deepest = std::min(deepest, value / peak - 1);
  }
  return deepest;
}

double maxDrawdownOfReturns(std::span<const double> returns) {
  double equity = 1;
  double peak = -kInfinity;
  double deepest = 0;
  for (const double r : returns) {
    equity *= 1 + r;
    peak = std::max(peak, equity);
    deepest = std::min(deepest, equity / peak - 1);
  }
  return deepest;
}

}  // namespace mv
