// A grid bot on candles: resting limit orders between two prices, each cell buying at its lower edge and selling at
// its upper one, on the spot market or on a USDT perpetual. The investment is 1.
//
// The model is pessimistic: both orders of prices inside a candle are walked and the worse one is kept, a cell
// completes no round inside one candle unless allowed one, and a limit order never fills better than at its price.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backtest.h"
#include "market/candles.h"

namespace mv {

enum class GridMode { pct, price };
enum class Spacing { geom, arith };
enum class Intrabar {
  strict,  ///< what was opened in a candle is not closed in it
  one,     ///< each cell may complete one round inside a candle
};
enum class GridDirection { longs, shorts, neutral };

/// Why a grid stopped trading before its last candle.
enum class GridHalt { stop, take, liquidation };

/// The word that a fill and the advice give for a halt.
std::string_view haltWord(GridHalt halt);
/// The key that an answer gives for a halt.
std::string_view haltKey(GridHalt halt);

/// `normalizeGrid` (bots/bots-json.h) reads them from a request.
struct GridParams {
  GridMode mode = GridMode::pct;
  double lower = kNaN;  ///< prices, in price mode
  double upper = kNaN;
  double lowerPct = 15;  ///< distances from the start price, in percent mode
  double upperPct = 15;
  int levels = 17;
  Spacing spacing = Spacing::geom;
  bool startBuy = true;  ///< open at the market the cells that the price has already passed
  bool trailing = false;
  double stopPx = 0;  ///< 0 is off
  double takePx = 0;
  Intrabar intrabar = Intrabar::strict;
  bool perp = false;  ///< the members below count only on a perpetual
  GridDirection direction = GridDirection::longs;
  double leverage = 1;
  double maintPct = 0.5;
  double perpFeePct = 0.055;

  Side side() const { return perp && direction == GridDirection::shorts ? Side::Short : Side::Long; }
};

/// What `checkGrid` allows.
inline constexpr Range GRID_PRICE{0, std::numeric_limits<double>::infinity(), true};  ///< of either bound in price mode
inline constexpr Range GRID_LOWER_PCT{0, 100, true, true};
inline constexpr Range GRID_UPPER_PCT{0, 1000, true};
inline constexpr Range GRID_LEVELS{3, 200};
inline constexpr Range GRID_STOP_TAKE{0};  ///< of the stop's and the target's price; 0 is off
inline constexpr Range GRID_LEVERAGE{1, MAX_LEVERAGE};
inline constexpr Range GRID_MAINT{0, 10, true, true};
inline constexpr Range GRID_PERP_FEE{0, 1, false, true};

/// The names of the directions of a perpetual grid, by their keys in a request.
inline constexpr std::pair<std::string_view, std::string_view> GRID_DIRECTION_NAMES[] = {
    {"long", "лонг"}, {"short", "шорт"}, {"neutral", "нейтральная"}};

/// Throws the message of the first setting that is out of bounds.
void checkGrid(const GridParams& params);

struct GridBounds {
  double lower;
  double upper;
};

GridBounds gridBounds(double startPrice, const GridParams& params);
std::vector<double> gridLevels(double lower, double upper, int count, Spacing spacing = Spacing::geom);
/// The level of index `i` among `count` from `lower` to `upper`.
double gridLevel(double lower, double upper, int count, Spacing spacing, int i);
/// How far the second level lies above the lowest, in per cent of the lowest.
double gridStepPct(double lower, double upper, int count, Spacing spacing);
/// The same for a grid laid from a start price of 1: in percent mode the step does not depend on the price.
double gridStepPct(const GridParams& params);

/// One fill. Only a market fill and a liquidation have a reason.
struct GridEvent {
  double t = 0;
  OrderSide side{};
  double px = 0;
  double qty = 0;
  std::optional<double> profit;  ///< of the round that this fill completes
  std::string_view why;
};

struct GridOrder {
  OrderSide side;
  double px;
  double qty;
};

/// `exposure` is the mean of the position's value over the account's; `trades` counts completed rounds.
struct GridResult : BacktestResult {
  GridParams params;
  GridBounds bounds{};
  std::vector<double> levels;  ///< as they stood at the start
  double stepPct = 0;

  double gridProfit = 0;  ///< of the completed rounds
  double funding = 0;
  double fees = 0;
  double inRangeShare = 0;
  double belowShare = 0;
  double aboveShare = 0;
  double maxLev = 0;
  double fundingKnownShare = 0;
  size_t trailShifts = 0;
  size_t startBought = 0;

  std::optional<GridHalt> stopped;
  double coinQty = 0;             ///< negative for a net short
  double cash = 0;                ///< on a perpetual, the margin without the open result
  std::vector<GridOrder> orders;  ///< resting after the last candle
  std::vector<GridEvent> events;

  std::optional<double> liquidatedAt;
  std::optional<double> liquidationPx;
  std::optional<double> liqNow;   ///< of the final position as it is
  std::optional<double> liqDown;  ///< if the price ran straight down, filling every order on its way
  std::optional<double> liqUp;

  size_t rounds() const { return trades; }
  /// The part of the total that the rounds do not show: open positions, stops and the costs of starting.
  double revaluation() const { return total() - gridProfit - funding; }
};

/// A perpetual grid pays `costs.fundingBars`, and where that is unknown a standard rate for a candle of `costs.ppy`.
GridResult gridBacktest(CandleSpan bars, const GridParams& params, const Costs& costs = {}, size_t minBars = 2);

/// Returns of the "50/50" benchmark: half of the money bought at the first open, half kept, never rebalanced.
Series halfReturns(CandleSpan bars, const Costs& costs = {});

}  // namespace mv
