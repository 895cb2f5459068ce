#include "engine/formulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>

#include "support/sample.h"

namespace mv {
namespace {

/// An average that starts as the mean of the first `n` known values and then takes each one in with `next`.
template <class Next>
class Smoothing {
 public:
  Smoothing(std::size_t n, Next next) : n_(n), next_(next) {}

  /// Takes in the next known value; gives the average, NaN until `n` values are in.
  double add(double value) {
    if (seen_ == n_) return average_ = next_(average_, value);
    average_ += value;
    return ++seen_ == n_ ? average_ /= static_cast<double>(n_) : UNKNOWN;
  }

 private:
  std::size_t n_;
  Next next_;
  std::size_t seen_ = 0;
  double average_ = 0;
};

/// A NaN is passed over without restarting.
template <class Next>
Series smoothed(Values x, std::size_t n, Next next) {
  Smoothing average(n, next);
  return seriesOf(x.size(), [&](std::size_t i) { return std::isnan(x[i]) ? UNKNOWN : average.add(x[i]); });
}

/// Wilder's step, which takes in a value with the weight 1/n.
auto wilderStep(std::size_t n) {
  const auto length = static_cast<double>(n);
  return [length](double average, double value) { return (average * (length - 1) + value) / length; };
}

/// A sum kept as the rounded sum and what its roundings have left out, which together hold it to about twice the
/// precision of a double.
class CompensatedSum {
 public:
  void add(double value) {
    const double sum = rounded_ + value;
    const double back = sum - rounded_;
    left_ += (rounded_ - (sum - back)) + (value - back);
    rounded_ = sum;
  }

  void add(const CompensatedSum& other) {
    add(other.rounded_);
    left_ += other.left_;
  }

  /// The sum divided by `n`, a whole number below 2^26, rounded once: so the mean of equal values is that value, and a
  /// value that is the exact mean of its window equals it. `inverse` is 1 / n.
  double over(double n, double inverse) const {
    const double mean = rounded_ * inverse;
    if (!std::isfinite(mean)) return mean;
    // mean × n, in two halves that each have few enough digits to be multiplied by n exactly.
    const double split = mean * 134217729;  // 2^27 + 1
    const double high = split - (split - mean);
    const double low = mean - high;
    return mean + (((rounded_ - high * n) - low * n) + left_) * inverse;
  }

 private:
  double rounded_ = 0;
  double left_ = 0;
};

/// Hands `use` the sum of the `n` values ending at each place from n - 1 on. Cut into blocks of `n`, a window is the
/// end of one block and the start of the next, so sums taken from each block's end and from its start answer all
/// windows: no value outside a window ever enters its sum, as it would in a running sum that takes the leaving value
/// back out, and a NaN counts only while it is in the window.
template <class Use>
void forEachWindow(Values x, std::size_t n, Use use) {
  if (n == 0) return;
  std::vector<CompensatedSum> toBlockEnd(n);
  for (std::size_t block = 0; block + n <= x.size(); block += n) {
    const std::size_t last = block + n - 1;
    CompensatedSum tail;
    for (std::size_t k = n; k-- > 0;) {
      tail.add(x[block + k]);
      toBlockEnd[k] = tail;
    }
    CompensatedSum head;
    for (std::size_t k = 0; k < n && last + k < x.size(); ++k) {
      if (k > 0) head.add(x[last + k]);
      CompensatedSum window = toBlockEnd[k];
      window.add(head);
      use(last + k, window);
    }
  }
}

/// Cuts the series into blocks of `n`. Any window is the end of one block and the start of the next, so two running
/// extremes, one from each end of every block, answer all windows (van Herk; Gil and Werman).
template <class Pick>
Series rollingExtreme(Values x, std::size_t n, Pick pick) {
  Series out(x.size(), UNKNOWN);
  Series toBlockEnd(n);
  for (std::size_t block = 0; block + n <= x.size(); block += n) {
    const std::size_t last = block + n - 1;
    double extreme = x[last];
    for (std::size_t k = n; k-- > 0;) toBlockEnd[k] = extreme = pick(extreme, x[block + k]);
    extreme = x[last];
    for (std::size_t k = 0; k < n && last + k < x.size(); ++k) {
      extreme = pick(extreme, x[last + k]);
      out[last + k] = pick(toBlockEnd[k], extreme);
    }
  }
  return out;
}

/// Counts the marked places below a given one in logarithmic time (a Fenwick tree).
class PlaceCounter {
 public:
  explicit PlaceCounter(std::size_t places) : tree_(places) {}

  void mark(std::size_t place) {
    for (; place < tree_.size(); place |= place + 1) ++tree_[place];
  }

  std::uint32_t below(std::size_t place) const {
    std::uint32_t count = 0;
    for (; place > 0; place &= place - 1) count += tree_[place - 1];
    return count;
  }

 private:
  std::vector<std::uint32_t> tree_;
};

/// A number that orders like the value, for any value but NaN; 0 and -0, which are equal, share one.
std::uint64_t orderedBits(double value) {
  const double zeroUnsigned = value + 0.0;  // -0 + 0 is 0
  std::uint64_t bits = 0;
  std::memcpy(&bits, &zeroUnsigned, sizeof bits);
  return bits >> 63 ? ~bits : bits | std::uint64_t{1} << 63;
}

/// Sorts by `key`, a byte at a time from the lowest, keeping the order of equal bytes (a radix sort). A sort that
/// compares doubles mispredicts a branch at almost every step; this one takes no branch on the values.
template <class Item>
void sortByKey(std::vector<Item>& items) {
  std::vector<Item> sorted(items.size());
  for (int shift = 0; shift < 64; shift += 8) {
    const auto digit = [shift](const Item& item) { return static_cast<std::size_t>(item.key >> shift & 0xff); };
    std::array<std::size_t, 257> starts{};
    for (const Item& item : items) ++starts[digit(item) + 1];
    if (std::find(starts.begin(), starts.end(), items.size()) != starts.end()) continue;  // one byte for all
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (const Item& item : items) sorted[starts[digit(item)]++] = item;
    items.swap(sorted);
  }
}

/// Each known value's place among all of them in ascending order; equal values share one.
std::vector<std::size_t> sortedPlaces(Values x) {
  struct Item {
    std::uint64_t key;
    std::size_t index;
  };
  std::vector<Item> items;
  items.reserve(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!std::isnan(x[i])) items.push_back({orderedBits(x[i]), i});
  }
  sortByKey(items);
  std::vector<std::size_t> places(x.size());
  for (std::size_t k = 1; k < items.size(); ++k) {
    places[items[k].index] = items[k].key == items[k - 1].key ? places[items[k - 1].index] : k;
  }
  return places;
}

/// The values that stand out strictly beyond their `left` and `right` neighbours, set on the last neighbour's place.
/// Comparing with each neighbour in turn is, for values without NaN, the same as comparing with their extreme, and
/// settles most places after one or two.
template <class Beyond>
Series confirmedSwings(Values x, std::size_t left, std::size_t right, Beyond beyond) {
  const auto standsOut = [&](std::size_t swing) {
    for (std::size_t k = 1; k <= left; ++k) {
      if (!beyond(x[swing], x[swing - k])) return false;
    }
    for (std::size_t k = 1; k <= right; ++k) {
      if (!beyond(x[swing], x[swing + k])) return false;
    }
    return true;
  };
  Series out(x.size(), UNKNOWN);
  for (std::size_t i = left + right; i < x.size(); ++i) {
    if (standsOut(i - right)) out[i] = x[i - right];
  }
  return out;
}

/// Flags the swings at which the price and the oscillator went opposite ways since the swing before.
struct Disagreement {
  Series priceFell, priceRose;
};

Disagreement disagreement(Values swingPrices, Values osc, DivergenceParams p) {
  Disagreement out{Series(osc.size()), Series(osc.size())};
  std::size_t previous = 0;
  double previousPrice = UNKNOWN;
  double previousOsc = UNKNOWN;
  for (std::size_t i = 0; i < osc.size(); ++i) {
    const double price = swingPrices[i];
    if (std::isnan(price)) continue;
    const double value = osc[i - p.right];
    if (i - previous <= p.maxGap) {
      out.priceFell[i] = price < previousPrice && value > previousOsc;
      out.priceRose[i] = price > previousPrice && value < previousOsc;
    }
    previous = i;
    previousPrice = price;
    previousOsc = value;
  }
  return out;
}

}  // namespace

Series column(CandleSpan bars, double Candle::*field) {
  return seriesOf(bars.size(), [&](std::size_t i) { return bars[i].*field; });
}

Series sma(Values x, std::size_t n) {
  Series out(x.size(), UNKNOWN);
  const auto length = static_cast<double>(n);
  const double inverse = 1 / length;
  forEachWindow(x, n, [&](std::size_t i, const CompensatedSum& sum) { out[i] = sum.over(length, inverse); });
  return out;
}

Series rollingSum(Values x, std::size_t n) {
  Series out(x.size(), UNKNOWN);
  forEachWindow(x, n, [&](std::size_t i, const CompensatedSum& sum) { out[i] = sum.over(1, 1); });
  return out;
}

Series ema(Values x, std::size_t n) {
  const double k = 2 / static_cast<double>(n + 1);
  return smoothed(x, n, [k](double average, double value) { return value * k + average * (1 - k); });
}

Series rma(Values x, std::size_t n) { return smoothed(x, n, wilderStep(n)); }

Series rollingStd(Values x, std::size_t n) {
  return seriesFrom(n - 1, x.size(), [&](std::size_t i) {
    return std::sqrt(squaredDeviations(x.subspan(i + 1 - n, n)) / static_cast<double>(n));
  });
}

Series rollingMax(Values x, std::size_t n) {
  return rollingExtreme(x, n, [](double a, double b) { return std::max(a, b); });
}

Series rollingMin(Values x, std::size_t n) {
  return rollingExtreme(x, n, [](double a, double b) { return std::min(a, b); });
}

Series expandingRank(Values x, std::size_t warmup) {
  const std::vector<std::size_t> places = sortedPlaces(x);
  PlaceCounter seen(x.size());
  std::size_t count = 0;
  return seriesOf(x.size(), [&](std::size_t i) {
    if (std::isnan(x[i])) return UNKNOWN;
    seen.mark(places[i]);
    return ++count < warmup ? UNKNOWN : seen.below(places[i]) / static_cast<double>(count);
  });
}

Series delayed(Values x, std::size_t n) {
  return seriesFrom(n, x.size(), [&](std::size_t i) { return x[i - n]; });
}

/// The averages of the gains and of the losses are taken in one pass: both are unknown on the same candles, and the
/// divisions that each of them waits on then overlap.
Series rsi(Values closes, std::size_t n) {
  Smoothing gains(n, wilderStep(n));
  Smoothing losses(n, wilderStep(n));
  return seriesFrom(1, closes.size(), [&](std::size_t i) {
    const double change = closes[i] - closes[i - 1];
    if (std::isnan(change)) return UNKNOWN;
    const double gain = gains.add(std::max(change, 0.0));
    const double loss = losses.add(std::max(-change, 0.0));
    return loss == 0 ? 100 : 100 - 100 / (1 + gain / loss);
  });
}

Series atr(CandleSpan bars, std::size_t n) {
  const auto trueRange = [&](std::size_t i) {
    const Candle& bar = bars[i];
    if (i == 0) return bar.h - bar.l;
    return std::max(bar.h, bars[i - 1].c) - std::min(bar.l, bars[i - 1].c);
  };
  return rma(seriesOf(bars.size(), trueRange), n);
}

Series obv(CandleSpan bars) {
  Series out(bars.size());
  for (std::size_t i = 1; i < bars.size(); ++i) {
    const int direction = (bars[i].c > bars[i - 1].c) - (bars[i].c < bars[i - 1].c);
    out[i] = out[i - 1] + (std::isnan(bars[i].v) ? 0 : direction * bars[i].v);
  }
  return out;
}

Swings swings(CandleSpan bars, std::size_t left, std::size_t right) {
  return {confirmedSwings(column(bars, &Candle::h), left, right, std::greater<>()),
          confirmedSwings(column(bars, &Candle::l), left, right, std::less<>())};
}

Series carriedForward(Series x) {
  for (std::size_t i = 1; i < x.size(); ++i) {
    if (std::isnan(x[i])) x[i] = x[i - 1];
  }
  return x;
}

Divergence divergence(CandleSpan bars, Values osc, DivergenceParams p) {
  Swings found = swings(bars, p.left, p.right);
  Disagreement atBottoms = disagreement(found.bottom, osc, p);
  Disagreement atTops = disagreement(found.top, osc, p);
  return {.bull = std::move(atBottoms.priceFell),
          .hbull = std::move(atBottoms.priceRose),
          .bear = std::move(atTops.priceRose),
          .hbear = std::move(atTops.priceFell),
          .low = carriedForward(std::move(found.bottom)),
          .high = carriedForward(std::move(found.top))};
}

}  // namespace mv
