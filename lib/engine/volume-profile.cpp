#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/formulas.h"

namespace mv {
namespace {

/// Rows `first` to `last`, both included.
struct Rows {
  int first;
  int last;
};

/// The value area's share of the volume is lowered by this much of the total, so that a sum that falls short of it only
/// in its last digits still closes the area.
constexpr double TOLERANCE = 1e-9;

/// The rows of one window's range: `rows` equal steps of price from its low.
class RowGrid {
 public:
  explicit RowGrid(std::size_t rows) : edges_(rows + 1), top_(static_cast<int>(rows) - 1) {}

  void cover(double lo, double hi) {
    lo_ = lo;
    step_ = (hi - lo) / static_cast<double>(edges_.size() - 1);
    for (std::size_t row = 0; row < edges_.size(); ++row) edges_[row] = priceAt(static_cast<double>(row));
  }

  double priceAt(double row) const { return lo_ + row * step_; }

  int rowOf(double price) const {
    return static_cast<int>(std::clamp((price - lo_) / step_, 0.0, static_cast<double>(top_)));
  }

  /// The price at the foot of a row; the one past the last row is the top of the range.
  double edge(int row) const { return edges_[static_cast<std::size_t>(row)]; }

  /// A candle's volume is taken to lie evenly over its range: its part of a row is its density times the overlap,
  /// nothing where they do not overlap.
  double partOf(const Candle& bar, double density, int row) const {
    const double overlap = std::min(bar.h, edge(row + 1)) - std::max(bar.l, edge(row));
    return overlap > 0 ? density * overlap : 0;
  }

  /// Calls `visit(row, part)` for every row that a candle reaches, with its part; one without a range puts all its
  /// volume in the row of its price, and one without volume reaches none.
  template <class Visit>
  void forEachPart(const Candle& bar, double density, Visit visit) const {
    if (!(bar.v > 0)) return;
    const Rows rows{rowOf(bar.l), rowOf(bar.h)};
    if (bar.h <= bar.l) return visit(rows.first, bar.v);
    for (int row = rows.first; row <= rows.last; ++row) visit(row, partOf(bar, density, row));
  }

  int top() const { return top_; }

 private:
  Series edges_;
  int top_;
  double lo_ = UNKNOWN;
  double step_ = UNKNOWN;
};

/// What a window's profile shows: its most traded row, and the value area around it.
struct Choice {
  int poc;
  Rows area;
};

/// The exact profile. Ties between rows decide the POC and the value area, so each row is the sum of its candles'
/// parts from the oldest to the newest, as the definition reads; this is what every answer shows. It is summed afresh
/// for each window it is asked for.
class ExactProfile {
 public:
  explicit ExactProfile(std::size_t rows) : volume_(rows) {}

  /// The choice for the candles `window` (oldest first) over `grid`; none when the window holds no volume.
  std::optional<Choice> choose(CandleSpan window, std::span<const double> densities, const RowGrid& grid, double close,
                               double va) {
    std::fill(volume_.begin(), volume_.end(), 0.0);
    for (std::size_t k = 0; k < window.size(); ++k) {
      grid.forEachPart(window[k], densities[k], [&](int row, double part) { at(row) += part; });
    }
    double total = 0;
    for (const double volume : volume_) total += volume;
    if (!(total > 0)) return std::nullopt;
    const int poc = pointOfControl(grid.rowOf(close));
    return Choice{poc, valueArea(poc, total * va / 100 - TOLERANCE * total)};
  }

 private:
  double at(int row) const { return volume_[static_cast<std::size_t>(row)]; }
  double& at(int row) { return volume_[static_cast<std::size_t>(row)]; }
  int top() const { return static_cast<int>(volume_.size()) - 1; }

  /// The row with the most volume; of equal ones, the nearest to the close.
  int pointOfControl(int closeRow) const {
    int best = 0;
    for (int row = 1; row <= top(); ++row) {
      if (at(row) < at(best)) continue;
      if (at(row) > at(best) || std::abs(row - closeRow) < std::abs(best - closeRow)) best = row;
    }
    return best;
  }

  /// Grows from `poc` towards the fuller neighbour, upwards on a tie, until it holds `wanted`.
  Rows valueArea(int poc, double wanted) const {
    Rows area{poc, poc};
    for (double held = at(poc); held < wanted && (area.first > 0 || area.last < top());) {
      const double above = area.last < top() ? at(area.last + 1) : -1;
      const double below = area.first > 0 ? at(area.first - 1) : -1;
      held += at(above >= below ? ++area.last : --area.first);
    }
    return area;
  }

  Series volume_;
};

/// The unit roundoff of a double, and the bound on the rounding of a sum of `n` terms of like sign, relative to it.
constexpr double ROUNDOFF = std::numeric_limits<double>::epsilon() / 2;
double sumBound(double n) { return n * ROUNDOFF / (1 - n * ROUNDOFF); }

/// What the row beyond either end reads as: less than any sum.
constexpr double NO_ROW = -std::numeric_limits<double>::infinity();

/// The same profile, quickly: the window slides by adding the new candle's parts and taking off the leaving one's,
/// and a new range is spread at once by the density of each candle over the rows it covers whole. Its sums differ
/// from the exact ones in their last digits, by no more than `error_` (a bound that follows every rounding), so a
/// choice is taken from them only where no sum within that bound could change it; anywhere else the exact profile
/// chooses.
class QuickProfile {
 public:
  QuickProfile(CandleSpan bars, std::span<const double> densities, std::size_t window, const RowGrid& grid)
      : bars_(bars),
        densities_(densities),
        window_(window),
        grid_(grid),
        sums_(grid.top() + 3, NO_ROW),
        inner_(grid.top() + 1) {}

  /// Covers the window that ends at candle `i`, whose range `grid` was just set to when `moved`.
  void moveTo(std::size_t i, bool moved) {
    const std::size_t oldest = i + 1 - window_;
    if (!moved && i == newest_ + 1 && slides_ < MAX_SLIDES) {
      slide(oldest - 1, i);
    } else {
      spread(oldest, i);
    }
    newest_ = i;
  }

  /// The choice, when the bound leaves no doubt about it. Its steps go the same way whatever the sums, and a doubt
  /// found on the way is answered at the end: in WebAssembly a branch that the data decides costs more than the sum.
  std::optional<Choice> choose(double va) const {
    double largest = NO_ROW;
    std::array<double, 4> totals{};
    for (int row = 0; row <= top(); ++row) {
      largest = std::max(largest, at(row));
      totals[static_cast<std::size_t>(row) % 4] += at(row);
    }
    const auto rows = static_cast<double>(top() + 1);
    const Sums sums{.total = (totals[0] + totals[1]) + (totals[2] + totals[3]),
                    .rows = rows,
                    // Each sum is within this of its exact value, itself a sum of up to a window of parts in its order.
                    .error = 2 * (sumBound(static_cast<double>(window_) + 1) * (largest + error_) + error_),
                    .rounding = 2 * sumBound(rows)};
    if (!(sums.total > sums.totalError())) return std::nullopt;  // also when a sum is not a number
    int poc = 0;
    int near = 0;
    for (int row = top(); row >= 0; --row) {
      poc = at(row) == largest ? row : poc;
      near += at(row) >= largest - 2 * sums.error;
    }
    if (near > 1) return std::nullopt;
    const std::optional<Rows> area = valueArea(poc, va, sums);
    if (!area) return std::nullopt;
    return Choice{poc, *area};
  }

 private:
  /// The rows' total, and how far a sum and a sum of sums may be from the exact ones.
  struct Sums {
    double total;
    double rows;
    double error;     ///< of one row's sum
    double rounding;  ///< of a sum of rows, relative to it
    double totalError() const { return rows * error + 1.5 * rounding * (total + rows * error); }
  };

  /// The value area around `poc` that holds the share `va` of the total, when the bounds leave no doubt about it.
  std::optional<Rows> valueArea(int poc, double va, const Sums& sums) const {
    const double totalError = sums.totalError();
    const double share = std::abs(va) / 100 + TOLERANCE;
    const double wanted = sums.total * va / 100 - TOLERANCE * sums.total;
    const double wantedError = 2 * share * (totalError + 8 * ROUNDOFF * (sums.total + totalError));
    Rows area{poc, poc};
    double held = at(poc);
    bool doubt = false;
    for (double taken = 1;; ++taken) {
      const double heldError = taken * sums.error + sums.rounding * (held + taken * sums.error);
      doubt |= std::abs(held - wanted) <= heldError + wantedError;
      if (!(held < wanted && (area.first > 0 || area.last < top()))) break;
      // A side that has no row left reads as minus infinity and loses to any row.
      const double above = at(area.last + 1);
      const double below = at(area.first - 1);
      doubt |= std::abs(above - below) <= 2 * sums.error;
      const bool upwards = above > below;
      area.last += static_cast<int>(upwards);
      area.first -= static_cast<int>(!upwards);
      held += upwards ? above : below;
    }
    if (doubt) return std::nullopt;
    return area;
  }

  /// Sliding rounds every sum once more each step; a fresh spread now and then keeps the bound tight.
  static constexpr int MAX_SLIDES = 1000;

  /// The sums with a row of minus infinity below the first and above the last.
  double at(int row) const { return sums_[static_cast<std::size_t>(row) + 1]; }
  double& at(int row) { return sums_[static_cast<std::size_t>(row) + 1]; }
  int top() const { return grid_.top(); }

  /// Adds (`sign` 1) or takes off (-1) every part of candle `k`, as the exact profile would count them.
  void change(std::size_t k, double sign, double& rounded) {
    grid_.forEachPart(bars_[k], densities_[k], [&](int row, double part) {
      double& sum = at(row);
      sum += sign * part;
      rounded += std::abs(sum);
    });
  }

  void slide(std::size_t leaving, std::size_t entering) {
    double rounded = 0;
    change(leaving, -1, rounded);
    change(entering, 1, rounded);
    error_ += ROUNDOFF * rounded;
    ++slides_;
  }

  /// A candle covers the rows between its first and last whole, where its part is its density times the row's height:
  /// those densities are summed by row at once, from where each candle's whole rows begin and end. The rows it covers
  /// in part get their parts one by one.
  void spread(std::size_t oldest, std::size_t newest) {
    std::fill(sums_.begin() + 1, sums_.end() - 1, 0.0);
    std::fill(inner_.begin(), inner_.end(), Inner{});
    double densities = 0;
    for (std::size_t k = oldest; k <= newest; ++k) densities += spreadCandle(k);
    const auto [widest, largest] = addWholeRows();
    // The parts of each row summed in another order; the densities' running sum, which takes off what it added; and
    // the product of one candle's density and a row's height rounded once, where the exact profile rounds each.
    const auto terms = static_cast<double>(2 * (newest + 1 - oldest) + inner_.size() + 4);
    error_ = 2 * (sumBound(terms) * largest + (2 * sumBound(terms) + 3 * ROUNDOFF) * widest * densities);
    slides_ = 0;
  }

  /// Adds candle `k`'s parts of the rows it covers in part, and marks where its whole rows begin and end. Answers its
  /// density when it has whole rows, else 0.
  double spreadCandle(std::size_t k) {
    const Candle& bar = bars_[k];
    if (!(bar.v > 0)) return 0;
    const Rows rows{grid_.rowOf(bar.l), grid_.rowOf(bar.h)};
    if (bar.h <= bar.l) {
      at(rows.first) += bar.v;
      return 0;
    }
    const double density = densities_[k];
    const auto part = [&](int row) { at(row) += grid_.partOf(bar, density, row); };
    // Whole rows are those whose foot is at or above the low and whose top is at or below the high.
    int first = rows.first + 1;
    int last = rows.last - 1;
    part(rows.first);
    if (rows.last > rows.first) part(rows.last);
    while (first <= last && grid_.edge(first) < bar.l) part(first++);
    while (first <= last && grid_.edge(last + 1) > bar.h) part(last--);
    if (first > last) return 0;
    inner_[static_cast<std::size_t>(first)].density += density;
    inner_[static_cast<std::size_t>(first)].candles += 1;
    if (last + 1 <= top()) {
      inner_[static_cast<std::size_t>(last) + 1].density -= density;
      inner_[static_cast<std::size_t>(last) + 1].candles -= 1;
    }
    return density;
  }

  /// Adds to each row the density of the candles that cover it whole, times its height. Answers the greatest height
  /// and the greatest sum, which the bound on the sums' rounding is made of.
  std::pair<double, double> addWholeRows() {
    double density = 0;
    int candles = 0;
    double widest = 0;
    double largest = 0;
    for (int row = 0; row <= top(); ++row) {
      const Inner& change = inner_[static_cast<std::size_t>(row)];
      candles += change.candles;
      density = candles == 0 ? 0 : density + change.density;  // where no candle covers a row whole, exactly none
      const double height = grid_.edge(row + 1) - grid_.edge(row);
      widest = std::max(widest, std::abs(height));
      double& sum = at(row);
      sum += density * height;
      largest = std::max(largest, std::abs(sum));
    }
    return {widest, largest};
  }

  /// Where the candles' whole rows begin (added) and end (taken off), with how many candles that is.
  struct Inner {
    double density = 0;
    int candles = 0;
  };

  CandleSpan bars_;
  std::span<const double> densities_;
  std::size_t window_;
  const RowGrid& grid_;
  Series sums_;
  std::vector<Inner> inner_;
  double error_ = 0;
  int slides_ = 0;
  std::size_t newest_ = 0;
};

/// The volume of each candle over a unit of price.
Series densitiesOf(CandleSpan bars) {
  return seriesOf(bars.size(), [&](std::size_t k) { return bars[k].v / (bars[k].h - bars[k].l); });
}

}  // namespace

VolumeProfile volumeProfile(CandleSpan bars, std::size_t window, std::size_t rows, double va) {
  const Series unknown(bars.size(), UNKNOWN);
  VolumeProfile out{unknown, unknown, unknown, unknown};
  const Series lows = rollingMin(column(bars, &Candle::l), window);
  const Series highs = rollingMax(column(bars, &Candle::h), window);
  const Series densities = densitiesOf(bars);
  RowGrid grid(rows);
  QuickProfile quick(bars, densities, window, grid);
  ExactProfile exact(rows);
  double lo = UNKNOWN;
  double hi = UNKNOWN;
  for (std::size_t i = window - 1; i < bars.size(); ++i) {
    if (!(highs[i] > lows[i])) continue;
    const bool moved = lows[i] != lo || highs[i] != hi;
    if (moved) grid.cover(lo = lows[i], hi = highs[i]);
    quick.moveTo(i, moved);
    const std::size_t oldest = i + 1 - window;
    std::optional<Choice> choice = quick.choose(va);
    if (!choice) {
      choice =
          exact.choose(bars.subspan(oldest, window), std::span(densities).subspan(oldest, window), grid, bars[i].c, va);
    }
    if (!choice) continue;
    out.poc[i] = grid.priceAt(choice->poc + 0.5);
    out.vah[i] = grid.priceAt(choice->area.last + 1);
    out.val[i] = grid.priceAt(choice->area.first);
    out.dist[i] = (bars[i].c - out.poc[i]) / out.poc[i] * 100;
  }
  return out;
}

}  // namespace mv
