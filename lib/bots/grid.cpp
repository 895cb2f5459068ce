/*
 * Validates a grid's settings, lays its price levels and runs the grid over a series of candles.
 * `gridBacktest` makes all its checks first, then anchors the levels to the first open and gives
 * them to a `GridBook`, which holds the orders and the money. `runCandles` drives that book candle
 * by candle and gathers raw sums in the `GridResult`; `summarise` then divides those sums in
 * place, so it must run once, after the last candle.
 */
#include "bots/grid.h"

#include <algorithm>
#include <cmath>

#include "bots/account.h"
#include "bots/grid-book.h"
#include "support/error.h"

namespace mv {
namespace {

/// Where the funding is unknown, the position pays the exchanges' standard 0.01 % every eight hours.
constexpr double kStandardFundingPerYear = 0.0001 * 3 * 365;
/// How far the price is run, as a multiple, to project a liquidation.
constexpr double kProjection = 1000;

// Conditions are written as "not good" so that NaN, the default of both prices, is refused too.
// The ratio must be finite because geometric spacing takes its root: bounds of 1e-300 and 1e10 are
// finite themselves, but their ratio overflows.
void checkBounds(const GridParams& p) {
  if (p.mode == GridMode::price) {
    if (!(GRID_PRICE.holds(p.lower) && p.upper > p.lower && std::isfinite(p.upper / p.lower))) {
      fail("Границы сетки: нижняя больше нуля и меньше верхней");
    }
    return;
  }
  if (!GRID_LOWER_PCT.holds(p.lowerPct)) fail("Нижняя граница: от 0 до 100 % ниже цены старта");
  if (!GRID_UPPER_PCT.holds(p.upperPct)) fail("Верхняя граница: от 0 до 1000 % выше цены старта");
}

void checkPerpetual(const GridParams& p) {
  if (!GRID_LEVERAGE.holds(p.leverage)) fail("Плечо фьючерсной сетки: от 1 до 50");
  if (!GRID_MAINT.holds(p.maintPct)) fail("Поддерживающая маржа: от 0 до 10 %");
  if (!GRID_PERP_FEE.holds(p.perpFeePct)) fail("Комиссия фьючерса: от 0 до 1 %");
  if (p.direction == GridDirection::neutral && p.trailing) {
    fail("У нейтральной сетки трейлинга нет: сдвиг за ценой добавлял бы позицию против движения");
  }
}

// A perpetual takes its fee from `perpFeePct`, which `checkPerpetual` has already tested, so only
// the slippage of `costs` matters there. NaN fails both comparisons and is refused.
void checkGridCosts(const GridParams& params, const Costs& costs) {
  const auto sane = [](double share) { return share >= 0 && share < 0.1; };
  if (params.perp && !sane(costs.slippage())) fail("Проскальзывание: от 0 до 10 %");
  if (!params.perp && !(sane(costs.fee()) && sane(costs.slippage()))) fail("Комиссия и проскальзывание: от 0 до 10 %");
}

/// The moment of a payment inside the candle is unknown, so it falls on the worse of the opening and closing positions.
double fundingPayment(double rate, double opening, double closing, double price, double ppy) {
  // An unknown rate is a charge whichever side is held. Going from 2 coins to -3 at a price of 100
  // with 365 candles a year costs 3 × 100 × 0.1095 / 365 = 0.09.
  if (std::isnan(rate)) return -std::max(std::abs(opening), std::abs(closing)) * price * kStandardFundingPerYear / ppy;
  // A positive rate charges longs and pays shorts. Opening flat and closing with 2 coins at 100
  // and a rate of 0.0001 gives min(0, -0.02) = -0.02; at -0.0001 the income of 0.02 is not
  // credited.
  return std::min(-opening * price * rate, -closing * price * rate);
}

/// Adds a close to the curve and to the sums that `summarise` turns into shares.
void observeClose(const GridBook& book, const Candle& bar, size_t i, GridResult& run) {
  const GridBook::Account& account = book.account();
  const double value = account.valueAt(bar.c);
  // An account worth nothing or less counts as unleveraged, which avoids dividing by zero or a
  // negative ratio.
  const double leverage = value > 0 ? std::abs(account.position) * bar.c / value : 0;
  run.stratCurve[i] = value;
  run.exposure += leverage;
  run.maxLev = std::max(run.maxLev, leverage);
  run.endState.share = leverage;
  // The edges are those of the cells as they now stand, after any trailing shift. A halted grid
  // still counts as below or above but not as in range, so the three shares may add up to less
  // than 1.
  if (bar.c < book.lowest()) {
    ++run.belowShare;
  } else if (bar.c > book.highest()) {
    ++run.aboveShare;
  } else if (book.running()) {
    ++run.inRangeShare;
  }
  if (account.liquidationPx && !run.liquidatedAt) run.liquidatedAt = bar.t;
}

void runCandles(GridBook& book, CandleSpan bars, const Costs& costs, GridResult& run) {
  for (size_t i = 0; i < bars.size(); ++i) {
    run.trailShifts += book.openCandle(bars[i]);
    // Read after the trailing shift and before the candle's trades, so that funding can compare
    // the positions on both sides of those trades.
    const double opening = book.account().position;
    book.trade(bars[i]);
    // Funding may cover fewer candles than the prices do; the rest count as unknown.
    const double rate = i < costs.fundingBars.size() ? costs.fundingBars[i] : UNKNOWN;
    if (!std::isnan(rate)) ++run.fundingKnownShare;
    if (run.params.perp && !book.account().liquidationPx) {
      const double payment = fundingPayment(rate, opening, book.account().position, bars[i].c, costs.ppy);
      run.funding += payment;
      // Settled before the close is observed, so the curve's value for this candle already
      // includes the payment.
      book.settle(payment);
    }
    observeClose(book, bars[i], i, run);
  }
}

void summarise(GridBook& book, GridResult& run) {
  // The divisor is the number of candles, which is not zero because `gridBacktest` refuses an
  // empty series.
  for (double* sum : {&run.exposure, &run.inRangeShare, &run.belowShare, &run.aboveShare, &run.fundingKnownShare}) {
    *sum /= static_cast<double>(run.stratCurve.size());
  }
  const GridBook::Account& account = book.account();
  run.strat = returnsOf(run.stratCurve);
  run.trades = account.rounds;
  run.gridProfit = account.gridProfit;
  run.fees = account.fees;
  run.stopped = account.stopped;
  run.coinQty = account.position;
  run.cash = book.cash();
  run.orders = book.restingOrders();
  // Moves the list out of the book, so it can be taken only once.
  run.events = book.takeEvents();
  run.endState.held = account.openCells > 0;
}

void summarisePerpetual(const GridBook& book, double lastPrice, GridResult& run) {
  run.side = run.params.side();
  run.leverage = run.params.leverage;
  run.liquidationPx = book.account().liquidationPx;
  run.ruined = run.endState.ruined = run.liquidationPx.has_value();
  run.liquidations = run.ruined ? 1 : 0;
  run.liqNow = run.endState.liqPx = book.liquidationPrice();
  // With a last price of 50 the two runs go to 0.05 and to 50000. Unlike `liqNow`, they let the
  // resting orders change the position on the way.
  run.liqDown = book.liquidationOnWayTo(lastPrice / kProjection);
  run.liqUp = book.liquidationOnWayTo(lastPrice * kProjection);
}

}  // namespace

void checkGrid(const GridParams& params) {
  if (!GRID_LEVELS.holds(params.levels)) fail("Число уровней сетки: от 3 до 200");
  checkBounds(params);
  const auto isPrice = [](double price) { return GRID_STOP_TAKE.holds(price) && std::isfinite(price); };
  if (!isPrice(params.stopPx) || !isPrice(params.takePx))
    fail("Стоп и тейк: цена не меньше нуля (0 — не используется)");
  if (params.perp) checkPerpetual(params);
}

// A start of 200 with 15 % each way gives 170 and 230; in price mode the start price plays no
// part.
GridBounds gridBounds(double startPrice, const GridParams& params) {
  if (params.mode == GridMode::price) return {params.lower, params.upper};
  return {startPrice * (1 - params.lowerPct / 100), startPrice * (1 + params.upperPct / 100)};
}

// Needs a `count` of at least 2. Three levels from 100 to 400 are 100, 250, 400 in arithmetic
// spacing and 100, 200, 400 in geometric, where the ratio is the square root of 4.
double gridLevel(double lower, double upper, int count, Spacing spacing, int i) {
  if (spacing == Spacing::arith) return lower + (upper - lower) * i / (count - 1);
  return lower * std::pow(std::pow(upper / lower, 1.0 / (count - 1)), i);
}

std::vector<double> gridLevels(double lower, double upper, int count, Spacing spacing) {
  std::vector<double> levels;
  // A negative count would become a huge size in the cast; clamped to 0, it yields an empty list.
  levels.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) levels.push_back(gridLevel(lower, upper, count, spacing, i));
  return levels;
}

double gridStepPct(double lower, double upper, int count, Spacing spacing) {
  return (gridLevel(lower, upper, count, spacing, 1) / gridLevel(lower, upper, count, spacing, 0) - 1) * 100;
}

// The default 17 levels from 0.85 to 1.15 give (1.15 / 0.85)^(1/16) - 1, about 1.91 %.
double gridStepPct(const GridParams& params) {
  const GridBounds bounds = gridBounds(1, params);
  return gridStepPct(bounds.lower, bounds.upper, params.levels, params.spacing);
}

GridResult gridBacktest(CandleSpan bars, const GridParams& params, const Costs& costs, size_t minBars) {
  checkGrid(params);
  // Emptiness is tested on its own because `minBars` may be 0, and the first candle is read below.
  if (bars.empty() || bars.size() < minBars) fail("Слишком мало свечей для сетки");
  checkGridCosts(params, costs);

  GridResult run;
  run.params = params;
  run.bounds = gridBounds(bars.front().o, params);
  run.levels = gridLevels(run.bounds.lower, run.bounds.upper, params.levels, params.spacing);
  run.stepPct = gridStepPct(run.bounds.lower, run.bounds.upper, params.levels, params.spacing);
  run.holdCurve = lumpSumCurve(bars, costs);
  run.hold = returnsOf(run.holdCurve);
  run.stratCurve.resize(bars.size());

  GridBook book(run.levels, params, costs, bars.front());
  // Must be read before the candles run, while the open cells are still just those of the start
  // position.
  run.startBought = static_cast<size_t>(book.account().openCells);
  runCandles(book, bars, costs, run);
  summarise(book, run);
  if (params.perp) summarisePerpetual(book, bars.back().c, run);
  return run;
}

Series halfReturns(CandleSpan bars, const Costs& costs) {
  Series curve = lumpSumCurve(bars, costs);
  // The kept half earns nothing: a lump sum grown to 1.4 becomes 0.5 + 0.7 = 1.2.
  for (double& value : curve) value = 0.5 + value / 2;
  return returnsOf(curve);
}

}  // namespace mv
