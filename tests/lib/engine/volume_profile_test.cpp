#include <gmock/gmock.h>

#include <bit>
#include <filesystem>
#include <fstream>

#include "engine/formulas.h"
#include "support/text.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

/// One window's rows as the profile's definition reads them.
struct Window {
  CandleSpan candles;
  double lo;
  double step;
  int top;

  double edge(int row) const { return lo + row * step; }
  int rowOf(double price) const { return static_cast<int>(std::clamp((price - lo) / step, 0.0, double(top))); }

  /// Each row is the sum of its candles' parts from the oldest candle to the newest.
  Series volumes() const {
    Series volume(static_cast<size_t>(top) + 1, 0.0);
    for (const Candle& bar : candles) {
      if (!(bar.v > 0)) continue;
      if (bar.h <= bar.l) {
        volume[rowOf(bar.l)] += bar.v;
        continue;
      }
      for (int row = rowOf(bar.l); row <= rowOf(bar.h); ++row) {
        const double overlap = std::min(bar.h, edge(row + 1)) - std::max(bar.l, edge(row));
        if (overlap > 0) volume[row] += bar.v / (bar.h - bar.l) * overlap;
      }
    }
    return volume;
  }
};

/// The fullest row; of equal ones, the nearest to the close's.
int fullest(const Series& volume, int closeRow) {
  int poc = 0;
  for (int row = 1; row < std::ssize(volume); ++row) {
    const bool fuller = volume[row] > volume[poc];
    const bool nearer = volume[row] == volume[poc] && std::abs(row - closeRow) < std::abs(poc - closeRow);
    if (fuller || nearer) poc = row;
  }
  return poc;
}

/// The profile of each window, summed afresh in the arithmetic the profile promises: the rows as `Window` sums them,
/// the total the sum of the rows from the lowest, and a value area that grows towards the fuller neighbour, upwards
/// on a tie, until it holds the share `va` of the total.
VolumeProfile definition(CandleSpan bars, size_t window, size_t rows, double va) {
  const Series unknown(bars.size(), UNKNOWN);
  VolumeProfile out{unknown, unknown, unknown, unknown};
  for (size_t i = window - 1; i < bars.size(); ++i) {
    const CandleSpan candles = bars.subspan(i + 1 - window, window);
    const double lo = std::ranges::min(candles, {}, &Candle::l).l;
    const double hi = std::ranges::max(candles, {}, &Candle::h).h;
    if (!(hi > lo)) continue;
    const Window at{candles, lo, (hi - lo) / static_cast<double>(rows), static_cast<int>(rows) - 1};
    const Series volume = at.volumes();
    double total = 0;
    for (const double sum : volume) total += sum;
    if (!(total > 0)) continue;
    const int poc = fullest(volume, at.rowOf(bars[i].c));
    int first = poc;
    int last = poc;
    const auto volumeAt = [&](int row) { return row < 0 || row > at.top ? -1 : volume[row]; };
    for (double held = volume[poc]; held < total * va / 100 - 1e-9 * total && (first > 0 || last < at.top);) {
      held += volume[volumeAt(last + 1) >= volumeAt(first - 1) ? ++last : --first];
    }
    out.poc[i] = lo + (poc + 0.5) * at.step;
    out.vah[i] = at.edge(last + 1);
    out.val[i] = at.edge(first);
    out.dist[i] = (bars[i].c - out.poc[i]) / out.poc[i] * 100;
  }
  return out;
}

/// The candles with their prices on a grid of `tick` and their volumes in whole `lots`, as coarse exchanges give them:
/// rows that tie to the last digit are common then.
Candles rounded(Candles bars, double tick, double lot) {
  const auto on = [](double x, double unit) { return std::round(x / unit) * unit; };
  for (Candle& bar : bars)
    bar = {bar.t, on(bar.o, tick), on(bar.h, tick), on(bar.l, tick), on(bar.c, tick), on(bar.v, lot)};
  return bars;
}

/// Runs of candles without a range or without volume, and a gap in the prices.
Candles withHoles(Candles bars) {
  for (size_t i = 0; i < bars.size(); ++i) {
    Candle& bar = bars[i];
    if (i % 9 == 0) bar.h = bar.l = bar.o = bar.c;
    if (i % 13 == 0) bar.v = 0;
    if (i >= 600 && i < 640) bar = {bar.t, bar.o * 1.5, bar.h * 1.5, bar.l * 1.5, bar.c * 1.5, bar.v};
  }
  return bars;
}

Candles scaled(Candles bars, double price, double volume) {
  for (Candle& bar : bars) bar = {bar.t, bar.o * price, bar.h * price, bar.l * price, bar.c * price, bar.v * volume};
  return bars;
}

/// The last `count` candles of a file of real ones, or none without it.
Candles realCandles(const std::string& name, size_t count) {
  std::ifstream file(std::filesystem::path(MARKET_DIR) / name);
  Candles bars;
  std::string line;
  if (!std::getline(file, line)) return bars;
  while (std::getline(file, line)) {
    const std::vector<std::string_view> fields = split(line, ',');
    const auto number = [&](size_t field) { return std::stod(std::string(fields[field])); };
    bars.push_back({number(0), number(1), number(2), number(3), number(4), number(5)});
  }
  if (bars.size() > count) bars.erase(bars.begin(), bars.end() - static_cast<std::ptrdiff_t>(count));
  return bars;
}

/// Every output to the bit, NaN included: the profile's answers are compared as text.
void expectSame(const VolumeProfile& actual, const VolumeProfile& expected, const std::string& what) {
  const std::pair<const Series*, const Series*> outputs[] = {{&actual.poc, &expected.poc},
                                                             {&actual.vah, &expected.vah},
                                                             {&actual.val, &expected.val},
                                                             {&actual.dist, &expected.dist}};
  for (const auto& [got, want] : outputs) {
    ASSERT_EQ(got->size(), want->size()) << what;
    for (size_t i = 0; i < got->size(); ++i) {
      ASSERT_EQ(std::bit_cast<uint64_t>((*got)[i]), std::bit_cast<uint64_t>((*want)[i]))
          << what << " at " << i << ": " << (*got)[i] << " against " << (*want)[i];
    }
  }
}

TEST(VolumeProfile, EqualsItsDefinitionToTheBit) {
  const Candles walk = randomWalk({.count = 900, .stepSec = 3600, .seed = 7, .firstPrice = 30'000, .volatility = 0.01});
  const struct {
    const char* name;
    Candles bars;
  } series[] = {
      {"a smooth walk", walk},
      {"prices in whole dollars", rounded(walk, 1, 1)},
      {"prices on a coarse grid", rounded(walk, 50, 100)},
      {"flat candles, empty ones and a gap", withHoles(rounded(walk, 5, 1))},
      {"a cheap coin traded in billions", scaled(walk, 1e-7, 1e9)},
      {"a stable price", rounded(scaled(walk, 1.0 / 30'000, 1), 1e-4, 1)},
  };
  const struct {
    size_t window;
    size_t rows;
    double va;
  } settings[] = {{180, 70, 70}, {20, 12, 70}, {50, 200, 95}, {300, 10, 50}};
  for (const auto& [name, bars] : series) {
    for (const auto& [window, rows, va] : settings) {
      expectSame(volumeProfile(bars, window, rows, va), definition(bars, window, rows, va),
                 fill("{0}, window {1}, {2} rows, {3} %", name, window, rows, va));
    }
  }
}

TEST(VolumeProfile, EqualsItsDefinitionOnRealCandles) {
  if (!std::filesystem::exists(MARKET_DIR)) GTEST_SKIP() << "there are no real candles in " << MARKET_DIR;
  for (const char* name : {"binance_BTCUSDT_1h.csv", "binance_DOGEUSDT_1D.csv", "binance_ETHBTC_1D.csv"}) {
    const Candles bars = realCandles(name, 1200);
    ASSERT_GT(bars.size(), 1000U) << name;
    expectSame(volumeProfile(bars, 180, 70, 70), definition(bars, 180, 70, 70), name);
  }
}

}  // namespace
}  // namespace mv::test
