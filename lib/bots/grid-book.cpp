#include "bots/grid-book.h"

#include <algorithm>
#include <cmath>

namespace mv {
namespace {

struct HaltName {
  std::string_view word;
  std::string_view key;
};

constexpr HaltName HALT_NAMES[] = {{"стоп", "stop"}, {"тейк", "take"}, {"ликвидация", "liquidation"}};

constexpr double kDust = 1e-15;
/// The same fills summed in another order differ by rounding, which must not decide between two paths.
constexpr double kRounding = 1e-12;

int trendOf(const GridParams& params) {
  if (!params.perp || params.direction == GridDirection::longs) return 1;
  return params.direction == GridDirection::shorts ? -1 : 0;
}

OrderSide sideOf(int dir) { return dir > 0 ? OrderSide::buy : OrderSide::sell; }

/// A move reaches the level it ends on, but not the one it starts from.
bool reaches(double from, double to, double level) {
  return to < from ? level < from && level >= to : level > from && level <= to;
}

}  // namespace

std::string_view haltWord(GridHalt halt) { return HALT_NAMES[static_cast<int>(halt)].word; }

std::string_view haltKey(GridHalt halt) { return HALT_NAMES[static_cast<int>(halt)].key; }

GridBook::GridBook(const std::vector<double>& levels, const GridParams& params, const Costs& costs, const Candle& first)
    : params_(params),
      fee_(params.perp ? params.perpFeePct / 100 : costs.fee()),
      slippage_(costs.slippage()),
      step_(params.spacing == Spacing::arith ? levels[1] - levels[0] : levels[1] / levels[0]),
      cellSize_((params.perp ? params.leverage : 1) / static_cast<double>(levels.size() - 1)),
      trend_(trendOf(params)),
      time_(first.t),
      lastClose_(first.o),
      highestClose_(first.o),
      lowestClose_(first.o),
      lastTested_(first.o) {
  for (size_t i = 1; i < levels.size(); ++i) {
    cells_.push_back({.lo = levels[i - 1], .hi = levels[i], .dir = roleOf(levels[i - 1], levels[i])});
  }
  if (params.startBuy && trend_ != 0) takeStartPosition();
}

/// A neutral grid buys below the start price, sells above it, and leaves the cell around it idle.
int GridBook::roleOf(double lo, double hi) const {
  if (trend_ != 0) return trend_;
  if (hi <= lastClose_) return 1;
  return lo >= lastClose_ ? -1 : 0;
}

void GridBook::takeStartPosition() {
  const double price = lastClose_ * (1 + trend_ * slippage_);
  for (Cell& cell : cells_) {
    if (trend_ * (cell.openPx() - lastClose_) >= 0) open(cell, price);
  }
  if (account_.openCells == 0) return;
  record(trend_, price, std::abs(account_.position), params_.perp ? "стартовая позиция" : "стартовая покупка");
}

size_t GridBook::openCandle(const Candle& bar) {
  const size_t shifts = candle_ != kNever && params_.trailing && running() ? shiftsDue() : 0;
  ++candle_;
  time_ = bar.t;
  for (size_t k = 0; k < shifts; ++k) shift(bar.o);
  return shifts;
}

double GridBook::levelBeyond(double level) const {
  if (params_.spacing == Spacing::arith) return level + trend_ * step_;
  return trend_ > 0 ? level * step_ : level / step_;
}

size_t GridBook::shiftsDue() const {
  size_t shifts = 0;
  double edge = trend_ > 0 ? highest() : lowest();
  while (shifts < cells_.size() && trend_ * (lastClose_ - edge) > 0 && levelBeyond(edge) > 0) {
    edge = levelBeyond(edge);
    ++shifts;
  }
  return shifts;
}

/// The cell farthest from the price becomes the nearest, and is opened at the market.
void GridBook::shift(double openPrice) {
  const bool up = trend_ > 0;
  const double edge = up ? highest() : lowest();
  const double beyond = levelBeyond(edge);
  std::rotate(cells_.begin(), up ? cells_.begin() + 1 : cells_.end() - 1, cells_.end());
  Cell& cell = up ? cells_.back() : cells_.front();
  if (cell.held()) closeAtMarket(cell, openPrice, "трейлинг: закрыта дальняя ячейка");
  cell = {.lo = std::min(edge, beyond), .hi = std::max(edge, beyond), .dir = trend_};
  open(cell, openPrice * (1 + trend_ * slippage_));
  record(trend_, cell.entry, cell.qty, up ? "трейлинг вверх" : "трейлинг вниз");
}

void GridBook::trade(const Candle& bar) {
  if (running()) {
    saveCheckpoint(bar);
    const double lowFirst = walk(bar, bar.l, bar.h);
    rollBack();
    const double highFirst = walk(bar, bar.h, bar.l);
    if (lowFirst < highFirst - kRounding) {
      rollBack();
      walk(bar, bar.l, bar.h);
    }
  }
  lastClose_ = bar.c;
  highestClose_ = std::max(highestClose_, bar.c);
  lowestClose_ = std::min(lowestClose_, bar.c);
}

/// Only the cells that the candle touches can change, so a candle costs the same however many levels there are.
void GridBook::saveCheckpoint(const Candle& bar) {
  const auto [low, high] = std::minmax({lastClose_, bar.o, bar.h, bar.l, bar.c});
  const auto first = std::partition_point(cells_.begin(), cells_.end(), [low = low](auto& c) { return c.hi < low; });
  const auto last = std::find_if(first, cells_.end(), [high = high](auto& c) { return c.lo > high; });
  checkpoint_.account = account_;
  checkpoint_.events = events_.size();
  checkpoint_.firstCell = static_cast<size_t>(first - cells_.begin());
  checkpoint_.cells.assign(first, last);
}

void GridBook::rollBack() {
  account_ = checkpoint_.account;
  events_.resize(checkpoint_.events);
  std::copy(checkpoint_.cells.begin(), checkpoint_.cells.end(), cells_.data() + checkpoint_.firstCell);
}

/// Gives the account's value at the close.
double GridBook::walk(const Candle& bar, double firstExtreme, double secondExtreme) {
  double from = lastTested_ = lastClose_;
  survives(from);
  bool gap = true;  // from the last close to the open, where nothing traded
  for (const double to : {bar.o, firstExtreme, secondExtreme, bar.c}) {
    if (running() && to != from) move(from, to, gap);
    from = to;
    gap = false;
  }
  // No path crosses a stop that lies above the start, or below the body of a synthetic candle.
  const double coarseLow = bar.synthetic() ? bar.lb : bar.l;
  if (!params_.perp && running() && params_.stopPx > 0 && params_.stopPx >= coarseLow) {
    stopAt({std::min(params_.stopPx, bar.o), GridHalt::stop});
  }
  return account_.valueAt(bar.c);
}

/// Fills the orders on the way in the order the price meets them; at one price they come before a stop or a take.
/// Across a gap the limit orders still fill at their levels, but a stop or a take is a market order, which the first
/// price after the gap fills.
void GridBook::move(double from, double to, bool gap) {
  const double end = to;
  std::optional<Halt> halt = haltCrossed(from, to);
  if (halt) to = halt->price;
  const bool down = to < from;
  const size_t count = checkpoint_.cells.size();
  for (size_t k = 0; k < count && running(); ++k) {
    Cell& cell = cells_[checkpoint_.firstCell + (down ? count - 1 - k : k)];
    const double level = down ? cell.lo : cell.hi;
    if (cell.dir != 0 && reaches(from, to, level)) touch(cell, level);
  }
  if (halt && gap) to = halt->price = end;
  if (running() && survives(to) && halt) stopAt(*halt);
}

/// On the spot market a stop lies below and a take above; on a perpetual either may lie on either side.
std::optional<GridBook::Halt> GridBook::haltCrossed(double from, double to) const {
  const bool down = to < from;
  std::optional<Halt> halt;
  if ((params_.perp || down) && params_.stopPx > 0 && reaches(from, to, params_.stopPx)) {
    halt = {params_.stopPx, GridHalt::stop};
  }
  if ((params_.perp || !down) && params_.takePx > 0 && reaches(from, halt ? halt->price : to, params_.takePx)) {
    if (!halt || halt->price != params_.takePx) halt = {params_.takePx, GridHalt::take};
  }
  return halt;
}

/// A limit order fills exactly at its level, even when the price has gapped past it.
void GridBook::touch(Cell& cell, double level) {
  if (!cell.held()) {
    if (level != cell.openPx() || !armed(cell) || !survives(level)) return;
    open(cell, level);
    cell.openedIn = candle_;
    record(cell.dir, level, cell.qty, {});
  } else if (level == cell.closePx() && mayClose(cell) && survives(level)) {
    const double profit = close(cell, level);
    account_.gridProfit += profit;
    ++account_.rounds;
    record(-cell.dir, level, cell.qty, {}, profit);
    if (cell.openedIn == candle_) cell.roundedIn = candle_;
    cell.qty = 0;
  }
}

/// Liquidates the account unless it keeps its maintenance margin at `price`. The margin is isolated: all of it is lost.
bool GridBook::survives(double price) {
  const double size = std::abs(account_.position);
  if (!params_.perp || size <= kDust || account_.valueAt(price) > params_.maintPct / 100 * size * price) {
    lastTested_ = price;
    return true;
  }
  const double at =
      std::clamp(liquidationPrice().value_or(price), std::min(lastTested_, price), std::max(lastTested_, price));
  events_.push_back({time_, OrderSide::liq, at, size, std::nullopt, haltWord(GridHalt::liquidation)});
  account_.balance = account_.position = 0;
  account_.openCells = 0;
  account_.stopped = GridHalt::liquidation;
  account_.liquidationPx = at;
  return false;
}

/// The cells stay as they are: nothing reads those of a stopped grid, and a roll-back needs them.
void GridBook::stopAt(const Halt& halt) {
  for (const Cell& cell : cells_) {
    if (cell.held()) closeAtMarket(cell, halt.price, haltWord(halt.why));
  }
  account_.balance = std::max(account_.balance, 0.0);  // slippage cannot take more than the margin
  account_.stopped = halt.why;
}

void GridBook::settle(double payment) {
  account_.balance += payment;
  if (!running()) account_.balance = std::max(account_.balance, 0.0);
  lastTested_ = lastClose_;
  survives(lastClose_);
}

/// An opening order cannot rest on the wrong side of the price: it is placed once a close has been beyond it.
bool GridBook::armed(const Cell& cell) const {
  return params_.startBuy || (cell.dir > 0 ? cell.lo < highestClose_ : cell.hi > lowestClose_);
}

bool GridBook::mayClose(const Cell& cell) const {
  return cell.openedIn != candle_ || (params_.intrabar == Intrabar::one && cell.roundedIn != candle_);
}

/// A spot cell pays its fee out of its own money; a perpetual's comes out of the common margin.
double GridBook::sizeAt(double price) const { return cellSize_ / (params_.perp ? price : price * (1 + fee_)); }

void GridBook::open(Cell& cell, double price) {
  cell.qty = sizeAt(price);
  cell.entry = price;
  ++account_.openCells;
  book(cell.dir * cell.qty, price);
}

/// Gives the cell's result after the fees of both sides.
double GridBook::close(const Cell& cell, double price) {
  book(-cell.dir * cell.qty, price);
  if (--account_.openCells == 0) account_.position = 0;  // drops what rounding has left over
  return cell.qty * (cell.dir * (price - cell.entry) - (price + cell.entry) * fee_);
}

void GridBook::closeAtMarket(const Cell& cell, double price, std::string_view why) {
  const double fill = price * (1 - cell.dir * slippage_);
  close(cell, fill);
  record(-cell.dir, fill, cell.qty, why);
}

void GridBook::book(double coins, double price) {
  const double fee = std::abs(coins) * price * fee_;
  account_.position += coins;
  account_.balance -= coins * price + fee;
  account_.fees += fee;
}

void GridBook::record(int dir, double price, double qty, std::string_view why, std::optional<double> profit) {
  events_.push_back({time_, sideOf(dir), price, qty, profit, why});
}

double GridBook::cash() const {
  double cash = account_.balance;
  if (params_.perp && running()) {
    for (const Cell& cell : cells_) cash += cell.dir * cell.qty * cell.entry;
  }
  return cash;
}

std::vector<GridOrder> GridBook::restingOrders() const {
  std::vector<GridOrder> orders;
  if (!running()) return orders;
  for (const Cell& cell : cells_) {
    if (cell.held()) {
      orders.push_back({sideOf(-cell.dir), cell.closePx(), cell.qty});
    } else if (cell.dir != 0 && armed(cell)) {
      orders.push_back({sideOf(cell.dir), cell.openPx(), sizeAt(cell.openPx())});
    }
  }
  return orders;
}

std::optional<double> GridBook::liquidationPrice() const {
  const double size = std::abs(account_.position);
  if (size < kDust) return std::nullopt;
  const double price = account_.balance / (params_.maintPct / 100 * size - account_.position);
  return price > 0 ? std::optional(price) : std::nullopt;
}

std::optional<double> GridBook::liquidationOnWayTo(double target) const {
  if (!running()) return std::nullopt;
  GridBook future = *this;
  ++future.candle_;
  const Candle run{.o = lastClose_, .h = target, .l = target, .c = target};
  future.saveCheckpoint(run);
  future.walk(run, target, target);
  return future.account_.liquidationPx;
}

}  // namespace mv
