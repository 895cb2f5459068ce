#include <algorithm>
#include <cmath>

#include "engine/formulas.h"

namespace mv {
namespace {

/// Rows `first` to `last`, both included.
struct Rows {
  int first;
  int last;
};

/// The volume of a sliding window of candles, spread over equal rows of price.
///
/// Ties between rows decide the POC and the value area, so a row is always the sum of its candles' parts from the
/// oldest to the newest, and is never corrected by subtracting. What sliding saves is the rows that stay untouched:
/// while the window's range holds, only those of the candle that leaves are summed again, from the parts that each
/// candle keeps.
class Histogram {
 public:
  Histogram(CandleSpan bars, std::size_t window, std::size_t rows)
      : bars_(bars),
        window_(window),
        volume_(rows),
        edges_(rows + 1),
        parts_(window * rows),
        spans_(bars.size()),
        densities_(densitiesOf(bars)),
        top_(static_cast<int>(rows) - 1) {}

  /// Covers the window that ends at candle `i` and ranges from `lo` to `hi`.
  void moveTo(std::size_t i, double lo, double hi) {
    const std::size_t oldest = i + 1 - window_;
    if (lo == lo_ && hi == hi_ && i == newest_ + 1) {
      sumAgain(spans_[oldest - 1], oldest, i);
      add(i, spans_[oldest - 1].slot);  // the place that the leaving candle frees
    } else {
      lo_ = lo;
      hi_ = hi;
      step_ = (hi - lo) / static_cast<double>(volume_.size());
      for (std::size_t row = 0; row < edges_.size(); ++row) edges_[row] = priceAt(static_cast<double>(row));
      std::fill(volume_.begin(), volume_.end(), 0.0);
      for (std::size_t k = oldest; k <= i; ++k) add(k, k - oldest);
    }
    newest_ = i;
  }

  double priceAt(double row) const { return lo_ + row * step_; }

  /// The row with the most volume; of equal ones, the nearest to `close`.
  int pointOfControl(double close) const {
    const int closeRow = rowOf(close);
    int best = 0;
    for (int row = 1; row <= top_; ++row) {
      if (at(row) < at(best)) continue;
      if (at(row) > at(best) || std::abs(row - closeRow) < std::abs(best - closeRow)) best = row;
    }
    return best;
  }

  /// Grows from `poc` towards the fuller neighbour, upwards on a tie, until it holds `wanted`.
  Rows valueArea(int poc, double wanted) const {
    Rows area{poc, poc};
    for (double held = at(poc); held < wanted && (area.first > 0 || area.last < top_);) {
      const double above = area.last < top_ ? at(area.last + 1) : -1;
      const double below = area.first > 0 ? at(area.first - 1) : -1;
      held += at(above >= below ? ++area.last : --area.first);
    }
    return area;
  }

  double total() const {
    double sum = 0;
    for (const double volume : volume_) sum += volume;
    return sum;
  }

 private:
  /// A candle's rows, and the place of its parts among those of the window's candles.
  struct Span {
    Rows rows;
    std::size_t slot;
  };

  double at(int row) const { return volume_[static_cast<std::size_t>(row)]; }
  double& at(int row) { return volume_[static_cast<std::size_t>(row)]; }
  double& partOf(std::size_t slot, int row) { return parts_[slot * volume_.size() + static_cast<std::size_t>(row)]; }

  int rowOf(double price) const {
    return static_cast<int>(std::clamp((price - lo_) / step_, 0.0, static_cast<double>(top_)));
  }

  /// A candle's volume is taken to lie evenly over its range. Its part in a row it does not reach is kept as 0, which
  /// leaves a sum as it is. Always inlined: in WebAssembly a call in the loop over the window's candles would keep the
  /// loop's numbers in memory.
  [[gnu::always_inline]] void add(std::size_t k, std::size_t slot) {
    const Candle& bar = bars_[k];
    const Rows rows{rowOf(bar.l), rowOf(bar.h)};
    spans_[k] = {rows, slot};
    if (!(bar.v > 0)) return;
    if (bar.h <= bar.l) {
      at(rows.first) += bar.v;
      return;
    }
    const auto spreadOver = [&](int row) {
      const auto edge = static_cast<std::size_t>(row);
      const double overlap = std::min(bar.h, edges_[edge + 1]) - std::max(bar.l, edges_[edge]);
      const double part = overlap > 0 ? densities_[k] * overlap : 0;
      partOf(slot, row) = part;
      if (overlap > 0) at(row) += part;
    };
    // The low and the high cut only the first and the last row. Those are spread apart from the rows between, so that
    // each comparison of a price with an edge, a branch in WebAssembly, nearly always goes the same way where it is.
    spreadOver(rows.first);
    for (int row = rows.first + 1; row < rows.last; ++row) spreadOver(row);
    if (rows.last > rows.first) spreadOver(rows.last);
  }

  /// Each candle adds the parts it kept, in the order in which the rows were first summed. One without a range puts
  /// all its volume in the first row it shares, as `add` does.
  void sumAgain(Span leaving, std::size_t from, std::size_t to) {
    const Rows rows = leaving.rows;
    for (int row = rows.first; row <= rows.last; ++row) at(row) = 0;
    for (std::size_t k = from; k < to; ++k) {
      const Rows shared{std::max(rows.first, spans_[k].rows.first), std::min(rows.last, spans_[k].rows.last)};
      if (shared.first > shared.last || !(bars_[k].v > 0)) continue;
      if (bars_[k].h <= bars_[k].l) {
        at(shared.first) += bars_[k].v;
        continue;
      }
      for (int row = shared.first; row <= shared.last; ++row) at(row) += partOf(spans_[k].slot, row);
    }
  }

  /// The volume of each candle over a unit of price. It does not depend on the rows, and a candle is spread again
  /// whenever the window's range moves, so it is found once.
  static Series densitiesOf(CandleSpan bars) {
    return seriesOf(bars.size(), [&](std::size_t k) { return bars[k].v / (bars[k].h - bars[k].l); });
  }

  CandleSpan bars_;
  std::size_t window_;
  Series volume_;
  Series edges_;             ///< the price at the foot of each row and at the top of the last, for the current range
  Series parts_;             ///< each candle's part of each row it reaches, by slot and row
  std::vector<Span> spans_;  ///< by candle; valid for those in the window
  Series densities_;
  int top_;
  std::size_t newest_ = 0;
  double lo_ = UNKNOWN;
  double hi_ = UNKNOWN;
  double step_ = UNKNOWN;
};

}  // namespace

VolumeProfile volumeProfile(CandleSpan bars, std::size_t window, std::size_t rows, double va) {
  constexpr double TOLERANCE = 1e-9;
  const Series unknown(bars.size(), UNKNOWN);
  VolumeProfile out{unknown, unknown, unknown, unknown};
  const Series lows = rollingMin(column(bars, &Candle::l), window);
  const Series highs = rollingMax(column(bars, &Candle::h), window);
  Histogram histogram(bars, window, rows);
  for (std::size_t i = window - 1; i < bars.size(); ++i) {
    if (!(highs[i] > lows[i])) continue;
    histogram.moveTo(i, lows[i], highs[i]);
    const double total = histogram.total();
    if (!(total > 0)) continue;
    const int poc = histogram.pointOfControl(bars[i].c);
    const Rows area = histogram.valueArea(poc, total * va / 100 - TOLERANCE * total);
    out.poc[i] = histogram.priceAt(poc + 0.5);
    out.vah[i] = histogram.priceAt(area.last + 1);
    out.val[i] = histogram.priceAt(area.first);
    out.dist[i] = (bars[i].c - out.poc[i]) / out.poc[i] * 100;
  }
  return out;
}

}  // namespace mv
