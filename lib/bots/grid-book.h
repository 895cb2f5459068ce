// The orders and the money of one grid bot, and what a move of the price does to them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bots/grid.h"

namespace mv {

/// Spot and perpetual grids keep the same books: a fill moves coins one way and money the other, so the account is
/// worth `balance + position × price` on both. A spot grid is a long grid that borrows nothing and is never liquidated.
class GridBook {
 public:
  struct Account {
    double balance = 1;   ///< the investment plus everything received less everything paid
    double position = 0;  ///< coins, negative for a net short
    int openCells = 0;
    size_t rounds = 0;
    double gridProfit = 0;
    double fees = 0;
    std::optional<GridHalt> stopped;
    std::optional<double> liquidationPx;

    double valueAt(double price) const { return balance + position * price; }
  };

  /// Lays the cells between `levels` and takes the start position at the open of `first`.
  GridBook(const std::vector<double>& levels, const GridParams& params, const Costs& costs, const Candle& first);

  /// Begins a candle: a trailing grid that the last close has left behind moves after it. Gives the cells moved.
  size_t openCandle(const Candle& bar);
  /// Takes the price from the last close through the candle, by the worse of its two possible paths.
  void trade(const Candle& bar);
  /// A payment to the account (or from it, when negative) at the last close.
  void settle(double payment);

  const Account& account() const { return account_; }
  bool running() const { return !account_.stopped; }
  double lowest() const { return cells_.front().lo; }
  double highest() const { return cells_.back().hi; }
  double cash() const;
  std::vector<GridOrder> restingOrders() const;
  std::vector<GridEvent> takeEvents() { return std::move(events_); }

  /// Where the present position would be liquidated if no order filled.
  std::optional<double> liquidationPrice() const;
  /// Where the account would be liquidated if the price ran straight to `target`, filling every order on its way.
  std::optional<double> liquidationOnWayTo(double target) const;

 private:
  static constexpr int kNever = -1;

  struct Cell {
    double lo = 0;
    double hi = 0;
    int dir = 0;     ///< +1 buys at `lo` and sells at `hi`, -1 the reverse, 0 never trades
    double qty = 0;  ///< 0 while the cell is empty
    double entry = 0;
    int openedIn = kNever;   ///< the candle in which its limit order last opened it
    int roundedIn = kNever;  ///< the last candle in which it both opened and closed

    bool held() const { return qty > 0; }
    double openPx() const { return dir > 0 ? lo : hi; }
    double closePx() const { return dir > 0 ? hi : lo; }
  };

  struct Halt {
    double price;
    GridHalt why;
  };

  /// What a walk through one candle may change, kept to try the candle's other path.
  struct Checkpoint {
    Account account;
    size_t events = 0;
    size_t firstCell = 0;
    std::vector<Cell> cells;
  };

  int roleOf(double lo, double hi) const;
  void takeStartPosition();
  size_t shiftsDue() const;
  void shift(double openPrice);
  double levelBeyond(double level) const;

  void saveCheckpoint(const Candle& bar);
  void rollBack();
  double walk(const Candle& bar, double firstExtreme, double secondExtreme);
  void move(double from, double to, bool gap);
  std::optional<Halt> haltCrossed(double from, double to) const;
  void touch(Cell& cell, double level);
  bool survives(double price);
  void stopAt(const Halt& halt);

  bool armed(const Cell& cell) const;
  bool mayClose(const Cell& cell) const;
  double sizeAt(double price) const;
  void open(Cell& cell, double price);
  double close(const Cell& cell, double price);
  void closeAtMarket(const Cell& cell, double price, std::string_view why);
  void book(double coins, double price);
  void record(int dir, double price, double qty, std::string_view why, std::optional<double> profit = std::nullopt);

  GridParams params_;
  double fee_;
  double slippage_;
  double step_;      ///< a difference or a ratio, by the spacing
  double cellSize_;  ///< the money a spot cell spends, or the value of a perpetual cell's position
  int trend_;        ///< +1 for a long grid, -1 for a short one, 0 for a neutral one

  std::vector<Cell> cells_;  ///< from the lowest up
  Account account_;
  std::vector<GridEvent> events_;
  Checkpoint checkpoint_;

  int candle_ = kNever;
  double time_;
  double lastClose_;
  double highestClose_;
  double lowestClose_;
  double lastTested_;  ///< the last price at which the account was found solvent
};

}  // namespace mv
