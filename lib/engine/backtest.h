// The backtest engine. Its execution model is pessimistic throughout: a signal is decided on a close and filled at
// the next open, both sides pay fee and slippage, and where the order of prices inside a candle is unknown the worst
// one is assumed.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/costs.h"
#include "engine/plan.h"
#include "market/candle.h"

namespace mv {

inline constexpr std::size_t MIN_BACKTEST_BARS = 30;

struct Trade {
  std::size_t entry = 0;         ///< the candle at whose open the position was entered
  std::size_t exit = 0;          ///< the candle in which it was closed; the last one for the open trade
  double ret = 0;                ///< of the whole capital
  double entryPx = 0;            ///< after slippage
  std::optional<double> stopPx;  ///< as it stood at the exit; a trailing level is not shown
  std::optional<double> takePx;
  std::optional<double> exitPx;  ///< after slippage, or the liquidation price; absent for the open trade
  bool liquidated = false;
  bool ambiguous = false;  ///< the exit candle touched both the stop and the target, and the stop was taken
  bool open = false;

  bool operator==(const Trade&) const = default;
};

/// What happens at the next open. `Buy` also opens a short, `Sell` also closes one.
enum class Action { Wait, Buy, Hold, Sell, Rebalance };

/// "wait", "buy", "hold", "sell" or "rebalance".
std::string_view actionName(Action action);

struct EndState {
  bool held = false;
  Action action = Action::Wait;
  std::size_t barsHeld = 0;  ///< closed candles in the current position, or in the last one
  bool ruined = false;
  std::optional<double> entryPx;
  std::optional<double> liqPx;   ///< of the held position, when it can be liquidated
  std::optional<double> share;   ///< constant share only: the coin's share at the last close
  std::optional<double> target;  ///< constant share only
};

/// The outcome of a run; the bots' engines give the same form.
struct BacktestResult {
  Series strat;  ///< return of the whole capital in each candle
  Series hold;   ///< return of holding the coin
  Series stratCurve;
  Series holdCurve;
  std::size_t trades = 0;  ///< the open one included; for a constant share, the rebalances
  std::vector<Trade> tradeList;
  double exposure = 0;
  Side side = Side::Long;
  double leverage = 1;
  std::size_t liquidations = 0;
  bool ruined = false;
  std::size_t skippedEntries = 0;  ///< a level stop or target was missing or already on the wrong side
  std::size_t ambiguousExits = 0;
  bool weights = false;  ///< a constant-share run: no separate trades
  EndState endState;

  double total() const { return stratCurve.back() - 1; }
  double holdTotal() const { return holdCurve.back() - 1; }
};

/// Runs a plan made for these candles. Throws on bad costs or fewer than `MIN_BACKTEST_BARS` candles.
BacktestResult backtest(CandleSpan bars, const Plan& plan, const Costs& costs = {});

/// `backtest(...)` without the returns and the curve of holding the coin, which stay empty: for a caller that has them
/// from another run on the same candles and costs.
BacktestResult backtestWithoutHolding(CandleSpan bars, const Plan& plan, const Costs& costs = {});

/// `backtest(...).strat` alone.
Series strategyReturns(CandleSpan bars, const Plan& plan, const Costs& costs = {});

/// The last value of `backtest(...).stratCurve`, to the bit, without building series or trades.
double finalEquity(CandleSpan bars, const Plan& plan, const Costs& costs = {});

/// The time of the candle in which the first liquidated trade ended.
std::optional<double> liquidationTime(const BacktestResult& result, CandleSpan bars);

/// Returns of holding: a purchase at the first open with slippage and one fee, then close to close.
Series holdSeries(CandleSpan bars, const Costs& costs);

/// The running product of (1 + return), starting from 1 before the first candle.
Series curveOf(std::span<const double> returns);

/// The last value of that curve.
double growthOf(std::span<const double> returns);

/// The deepest fall from the running peak, as a fraction (0 or negative). The peak starts at the first value.
double maxDrawdown(std::span<const double> curve);
/// `maxDrawdown(curveOf(returns))`, without drawing the curve.
double maxDrawdownOfReturns(std::span<const double> returns);

}  // namespace mv
