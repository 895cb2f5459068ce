// The signal engine against a plain reference: the fill rules written out once more, one candle at a time, with no
// loop over quiet candles and no flags compiled in, then both run on seeded random walks of every kind of plan.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/backtest.h"
#include "support/numbers.h"

namespace mv::test {
namespace {

struct Reference {
  Series strat;
  std::vector<Trade> trades;
  std::size_t liquidations = 0;
  std::size_t skippedEntries = 0;
  std::size_t ambiguousExits = 0;
  bool ruined = false;
  double exposure = 0;
  EndState endState;
};

std::optional<double> finite(double x) { return std::isfinite(x) ? std::optional(x) : std::nullopt; }

/// The rules of the engine read literally. Where they leave a choice open, it is taken as the engine takes it: an exit
/// due at an open that lies at or beyond the liquidation price is a liquidation, and its candle counts in the market
/// like any other liquidation's; a position whose worth after costs would fall to zero or below is liquidated rather
/// than losing more than its stake.
Reference referenceBacktest(CandleSpan bars, const Plan& plan, const Costs& costs) {
  const std::size_t n = bars.size();
  const double s = plan.side == Side::Short ? -1 : 1;
  const double L = costs.leverage;
  const double fee = costs.feePct / 100;
  const double slip = costs.slipPct / 100;
  const double feeL = fee * L;
  const double liqDist = 1 / L - costs.maintPct / 100;
  const bool canLiq = plan.side == Side::Short || L > 1;
  const double carryBar = costs.carryPct / 100 * (plan.side == Side::Long ? L - 1 : L) / costs.ppy;
  const bool funding = !costs.fundingBars.empty() && canLiq;
  const double cashBar = costs.cashFlat ? std::pow(1 + costs.cashYieldPct / 100, 1 / costs.ppy) - 1 : 0;
  const double w = costs.positionPct / 100;
  bool onClose = false;
  for (const Candle& bar : bars) onClose = onClose || !std::isnan(bar.lb);
  const bool whileTrue = plan.mode == HoldMode::WhileTrue;

  const auto carry = [&](std::size_t i, bool partial) {
    if (!funding || std::isnan(costs.fundingBars[i])) return carryBar;
    const double v = s * costs.fundingBars[i] * L;
    return partial ? std::max(v, 0.0) : v;
  };

  Reference out{.strat = Series(n, 0.0)};
  bool held = false, fresh = false, pending = false;
  std::size_t barsHeld = 0, start = 0, inMarket = 0;
  double entryPx = 0, liqPx = 0, riskR = 0, ext = 0, aE = kNaN, eq = 1, tStart = 1, pf = 0;
  std::optional<double> stop, take;
  const auto G = [&](double p) { return 1 + L * s * (p / entryPx - 1); };
  const auto betterOf = [&](double a, double b) { return s > 0 ? std::max(a, b) : std::min(a, b); };

  for (std::size_t i = 0; i < n && !out.ruined; ++i) {
    const Candle& bar = bars[i];
    const bool sigE = i > 0 && plan.entryOk[i - 1];
    const bool sigX = i > 0 && plan.exitOk[i - 1];
    const double prevC = i > 0 ? bars[i - 1].c : bar.o;
    if (!held && fresh && !sigE) fresh = false;

    enum { None, AtOpen, Intrabar, Liquidated } closed = None;
    bool entered = false, ambiguous = false;
    double rPos = 0, exitPx = 0, a = pf;

    if (held) {
      const bool timeUp = plan.maxBars > 0 && barsHeld >= plan.maxBars;
      if ((whileTrue ? !sigE : sigX) || timeUp || pending) {
        exitPx = bar.o * (1 - s * slip);
        rPos = G(exitPx) / G(prevC) * (1 - feeL) - 1;
        closed = (canLiq && s * (bar.o - liqPx) <= 0) || rPos <= -1 ? Liquidated : AtOpen;
        if (closed == AtOpen) fresh = timeUp || pending;
        inMarket += closed == Liquidated;
        pending = false;
      }
    } else if (sigE && !fresh) {
      const double E = bar.o * (1 + s * slip);
      const double atr = plan.atr ? (*plan.atr)[i - 1] : kNaN;
      stop = plan.stopLv                              ? finite((*plan.stopLv)[i - 1])
             : plan.stopAtr > 0 && std::isfinite(atr) ? std::optional(E - s * plan.stopAtr * atr)
                                                      : std::nullopt;
      take = plan.takeLv ? finite((*plan.takeLv)[i - 1]) : std::nullopt;
      if (plan.takeR > 0 && stop) {
        take = E + s * plan.takeR * std::abs(E - *stop);
      } else if (!plan.takeLv && plan.takeAtr > 0 && std::isfinite(atr)) {
        take = E + s * plan.takeAtr * atr;
      }
      if ((plan.stopLv && !(stop && s * (E - *stop) > 0)) || (plan.takeLv && !(take && s * (*take - E) > 0))) {
        ++out.skippedEntries;
        fresh = true;
      } else {
        held = entered = true;
        entryPx = ext = E;
        aE = atr;
        liqPx = E * (1 - s * liqDist);
        riskR = stop ? std::abs(E - *stop) : 0;
        barsHeld = 0;
        start = i;
        tStart = eq;
        a = w;
      }
    }

    if (held && closed == None) {
      const double refG = entered ? 1 : G(prevC);
      const double low = std::isnan(bar.lb) ? bar.l : bar.lb;
      const double high = std::isnan(bar.hb) ? bar.h : bar.hb;
      std::optional<double> hit;
      if (canLiq && (s > 0 ? low <= liqPx : high >= liqPx)) {
        closed = Liquidated;
      } else {
        const bool trailing = plan.trailAtr > 0 && std::isfinite(aE);
        if (stop || take || trailing) {
          double stopLevel = stop.value_or(-s * kInfinity);
          if (trailing) stopLevel = betterOf(stopLevel, ext - s * plan.trailAtr * aE);
          const double takeLevel = take.value_or(s * kInfinity);
          if (onClose) {
            pending = s * (bar.c - stopLevel) <= 0 || s * (bar.c - takeLevel) >= 0;
            ext = betterOf(ext, bar.c);
          } else if (s > 0) {
            if (bar.l <= stopLevel) {
              hit = std::min(bar.o, stopLevel);
              ambiguous = bar.o > stopLevel && bar.o < takeLevel && bar.h >= takeLevel;
            } else if (bar.h >= takeLevel) {
              hit = std::max(bar.o, takeLevel);
            }
            ext = std::max(ext, bar.h);
          } else {
            if (bar.h >= stopLevel) {
              hit = std::max(bar.o, stopLevel);
              ambiguous = bar.o < stopLevel && bar.o > takeLevel && bar.l <= takeLevel;
            } else if (bar.l <= takeLevel) {
              hit = std::min(bar.o, takeLevel);
            }
            ext = std::min(ext, bar.l);
          }
          if (plan.breakevenR > 0 && riskR > 0 && !hit && !pending) {
            const double reach = onClose ? bar.c : s > 0 ? bar.h : bar.l;
            if (s * (reach - entryPx) >= plan.breakevenR * riskR) {
              const double be = entryPx * (1 + s * (2 * fee + 2 * slip));
              stop = stop ? betterOf(*stop, be) : be;
            }
          }
        }
        const double entryFee = entered ? 1 - feeL : 1;
        if (hit) {
          exitPx = *hit * (1 - s * slip);
          rPos = G(exitPx) / refG * (1 - feeL) * entryFee * (1 - carry(i, true)) - 1;
          closed = Intrabar;
        } else {
          rPos = G(bar.c) / refG * entryFee * (1 - carry(i, entered)) - 1;
        }
        if (rPos <= -1) {
          closed = Liquidated;
        } else if (!hit) {
          ++barsHeld;
        }
      }
      ++inMarket;
    }

    double r = cashBar;
    if (closed == Liquidated) {
      rPos = -1;
      exitPx = canLiq ? liqPx : bar.o;
      ++out.liquidations;
      out.ruined = w >= 1;
      fresh = true;
      ambiguous = false;
      r = a * rPos + (1 - a) * cashBar;
    } else if (closed == AtOpen) {
      r = (1 + a * rPos) * (1 + cashBar) - 1;
    } else if (held) {
      r = a * rPos + (1 - a) * cashBar;
      if (closed == Intrabar) fresh = true;
    }
    if (held && closed == None) pf = a * (1 + rPos) / (1 + r);
    out.strat[i] = r;
    eq *= 1 + r;

    if (closed != None) {
      out.ambiguousExits += ambiguous;
      out.trades.push_back({.entry = start,
                            .exit = i,
                            .ret = eq / (closed == AtOpen ? 1 + cashBar : 1) / tStart - 1,
                            .entryPx = entryPx,
                            .stopPx = stop,
                            .takePx = take,
                            .exitPx = exitPx,
                            .liquidated = closed == Liquidated,
                            .ambiguous = ambiguous});
      held = false;
      pending = false;
      pf = 0;
    }
  }

  if (held) {
    out.trades.push_back({.entry = start,
                          .exit = n - 1,
                          .ret = eq / tStart - 1,
                          .entryPx = entryPx,
                          .stopPx = stop,
                          .takePx = take,
                          .open = true});
  }
  out.exposure = static_cast<double>(inMarket) / static_cast<double>(n);
  const bool lastEntry = plan.entryOk[n - 1] != 0;
  const bool timeUp = plan.maxBars > 0 && barsHeld >= plan.maxBars;
  out.endState.held = held;
  out.endState.barsHeld = barsHeld;
  out.endState.action =
      out.ruined ? Action::Wait
      : held ? ((whileTrue ? !lastEntry : plan.exitOk[n - 1] != 0) || timeUp || pending ? Action::Sell : Action::Hold)
      : lastEntry && !fresh ? Action::Buy
                            : Action::Wait;
  return out;
}

/// A small seeded generator whose sequence is the same on every platform.
class Walker {
 public:
  explicit Walker(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double between(double a, double b) { return a + (b - a) * uniform(); }
  bool chance(double p) { return uniform() < p; }
  template <class T, std::size_t N>
  T pick(const T (&options)[N]) {
    return options[static_cast<std::size_t>(uniform() * N)];
  }

 private:
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

/// A walk of candles with gaps at the open; a synthetic walk carries its body as high and low and coarse bounds around.
Candles randomWalk(Walker& rnd, std::size_t n, double volatility, bool synthetic) {
  Candles bars;
  double close = 100;
  for (std::size_t i = 0; i < n; ++i) {
    const double o = close * (1 + volatility * rnd.between(-0.3, 0.3));
    const double c = o * (1 + volatility * rnd.between(-1, 1));
    const double h = std::max(o, c) * (1 + volatility * rnd.between(0, 0.8));
    const double l = std::min(o, c) * (1 - volatility * rnd.between(0, 0.8));
    if (synthetic) {
      bars.push_back(
          {.t = i * 3600.0, .o = o, .h = std::max(o, c), .l = std::min(o, c), .c = c, .v = 1, .hb = h, .lb = l});
    } else {
      bars.push_back({.t = i * 3600.0, .o = o, .h = h, .l = l, .c = c, .v = 1});
    }
    close = c;
  }
  return bars;
}

/// Signals that come in runs, as conditions on indicators do.
Flags runs(Walker& rnd, std::size_t n, double stay) {
  Flags flags(n);
  bool on = rnd.chance(0.5);
  for (auto& flag : flags) {
    if (!rnd.chance(stay)) on = !on;
    flag = on;
  }
  return flags;
}

/// A level per candle at some ATRs from the close, now and then missing or on the wrong side.
SharedSeries levels(Walker& rnd, const Candles& bars, const Series& atr, double side) {
  Series out(bars.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const double distance = rnd.chance(0.05) ? -0.5 : rnd.between(0.5, 4);
    out[i] = rnd.chance(0.05) ? kNaN : bars[i].c + side * distance * (std::isnan(atr[i]) ? 1 : atr[i]);
  }
  return std::make_shared<const Series>(std::move(out));
}

struct Case {
  Candles bars;
  Plan plan;
  Costs costs;
};

Case randomCase(std::uint64_t seed) {
  Walker rnd(seed);
  const std::size_t n = static_cast<std::size_t>(rnd.between(30, 400));
  const double volatility = rnd.pick({0.005, 0.02, 0.06});
  Case c{.bars = randomWalk(rnd, n, volatility, rnd.chance(0.2))};

  Series atr(n);
  const std::size_t warmup = static_cast<std::size_t>(rnd.between(0, 20));
  for (std::size_t i = 0; i < n; ++i) atr[i] = i < warmup ? kNaN : c.bars[i].c * volatility * rnd.between(0.5, 2);
  Plan& plan = c.plan;
  plan.side = rnd.chance(0.5) ? Side::Long : Side::Short;
  const double sign = signOf(plan.side);
  plan.mode = rnd.chance(0.3) ? HoldMode::WhileTrue : HoldMode::UntilExit;
  plan.entryOk = runs(rnd, n, rnd.pick({0.0, 0.5, 0.8, 0.95}));
  plan.exitOk = runs(rnd, n, rnd.pick({0.5, 0.8, 0.95}));
  plan.maxBars = rnd.chance(0.3) ? static_cast<std::size_t>(rnd.between(1, 12)) : 0;
  plan.atr = std::make_shared<const Series>(atr);
  if (rnd.chance(0.5)) {
    if (rnd.chance(0.3)) {
      plan.stopLv = levels(rnd, c.bars, atr, -sign);
    } else if (rnd.chance(0.7)) {
      plan.stopAtr = rnd.between(0.5, 3);
    }
    if (rnd.chance(0.2)) {
      plan.takeLv = levels(rnd, c.bars, atr, sign);
    } else if (rnd.chance(0.3)) {
      plan.takeR = rnd.between(0.5, 3);
    } else if (rnd.chance(0.5)) {
      plan.takeAtr = rnd.between(0.5, 4);
    }
    if (rnd.chance(0.4)) plan.trailAtr = rnd.between(0.5, 3);
    if (rnd.chance(0.3)) plan.breakevenR = rnd.between(0.3, 2);
  }

  Costs& costs = c.costs;
  if (rnd.chance(0.25)) {  // an unlevered long with nothing charged: the engine's plainest path
    costs = {.feePct = rnd.between(0, 0.2), .slipPct = rnd.between(0, 0.1)};
    return c;
  }
  costs.feePct = rnd.pick({0.0, 0.04, 0.1, 0.3});
  costs.slipPct = rnd.pick({0.0, 0.02, 0.05, 0.2});
  costs.leverage = rnd.pick({1.0, 1.5, 3.0, 10.0, 25.0});
  costs.maintPct = rnd.pick({0.0, 0.5, 2.0});
  costs.carryPct = rnd.pick({0.0, 10.0, 60.0});
  costs.ppy = rnd.pick({365.0, 2190.0, 8760.0});
  costs.cashYieldPct = rnd.pick({0.0, 4.0});
  costs.cashFlat = rnd.chance(0.5);
  costs.positionPct = rnd.pick({100.0, 100.0, 50.0, 20.0});
  if (rnd.chance(0.4)) {
    costs.fundingBars.resize(n);
    for (double& rate : costs.fundingBars) rate = rnd.chance(0.2) ? kNaN : rnd.between(-0.002, 0.003);
  }
  return c;
}

void expectNear(double engine, double reference, const std::string& what) {
  EXPECT_NEAR(engine, reference, 1e-9 * std::max(1.0, std::abs(reference))) << what;
}

void expectNear(std::optional<double> engine, std::optional<double> reference, const std::string& what) {
  ASSERT_EQ(engine.has_value(), reference.has_value()) << what;
  if (engine) expectNear(*engine, *reference, what);
}

/// What each walk came to, so that a run of walks is seen to reach every rule.
struct Reached {
  std::size_t trades = 0, liquidations = 0, ruins = 0, skipped = 0, ambiguous = 0, stopped = 0, timed = 0;
  std::size_t synthetic = 0, plain = 0;
};

TEST(BacktestReference, AgreesTradeByTradeAndCandleByCandleOnRandomWalks) {
  Reached reached;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    const Case c = randomCase(seed);
    const std::string at = "seed " + std::to_string(seed);
    const BacktestResult engine = backtest(c.bars, c.plan, c.costs);
    const Reference reference = referenceBacktest(c.bars, c.plan, c.costs);

    ASSERT_EQ(engine.strat.size(), reference.strat.size()) << at;
    double equity = 1;
    for (std::size_t i = 0; i < reference.strat.size(); ++i) {
      expectNear(engine.strat[i], reference.strat[i], at + ", candle " + std::to_string(i));
      equity *= 1 + reference.strat[i];
      expectNear(engine.stratCurve[i], equity, at + ", capital after candle " + std::to_string(i));
      if (testing::Test::HasFailure()) return;
    }
    ASSERT_EQ(engine.tradeList.size(), reference.trades.size()) << at;
    for (std::size_t k = 0; k < reference.trades.size(); ++k) {
      const Trade& e = engine.tradeList[k];
      const Trade& r = reference.trades[k];
      const std::string trade = at + ", trade " + std::to_string(k);
      EXPECT_EQ(e.entry, r.entry) << trade;
      EXPECT_EQ(e.exit, r.exit) << trade;
      expectNear(e.ret, r.ret, trade + " ret");
      expectNear(e.entryPx, r.entryPx, trade + " entryPx");
      expectNear(e.stopPx, r.stopPx, trade + " stopPx");
      expectNear(e.takePx, r.takePx, trade + " takePx");
      expectNear(e.exitPx, r.exitPx, trade + " exitPx");
      EXPECT_EQ(e.liquidated, r.liquidated) << trade;
      EXPECT_EQ(e.ambiguous, r.ambiguous) << trade;
      EXPECT_EQ(e.open, r.open) << trade;
      if (testing::Test::HasFailure()) return;
      reached.stopped +=
          !r.open && !r.liquidated && r.exitPx && r.stopPx && signOf(c.plan.side) * (*r.exitPx - *r.stopPx) <= 0;
      reached.timed += c.plan.maxBars > 0 && !r.open && r.exit - r.entry == c.plan.maxBars;
    }
    EXPECT_EQ(engine.trades, reference.trades.size()) << at;
    EXPECT_EQ(engine.liquidations, reference.liquidations) << at;
    EXPECT_EQ(engine.ruined, reference.ruined) << at;
    EXPECT_EQ(engine.skippedEntries, reference.skippedEntries) << at;
    EXPECT_EQ(engine.ambiguousExits, reference.ambiguousExits) << at;
    EXPECT_DOUBLE_EQ(engine.exposure, reference.exposure) << at;
    // The two shorter ways through the same walk.
    EXPECT_EQ(finalEquity(c.bars, c.plan, c.costs), engine.stratCurve.back()) << at;
    EXPECT_EQ(strategyReturns(c.bars, c.plan, c.costs), engine.strat) << at;
    if (testing::Test::HasFailure()) return;

    reached.trades += reference.trades.size();
    reached.liquidations += reference.liquidations;
    reached.ruins += reference.ruined;
    reached.skipped += reference.skippedEntries;
    reached.ambiguous += reference.ambiguousExits;
    reached.synthetic += c.bars[0].synthetic() && c.plan.hasLevels() && !reference.trades.empty();
    reached.plain += c.costs.leverage == 1 && c.plan.side == Side::Long && c.costs.carryPct == 0 &&
                     c.costs.positionPct == 100 && !c.costs.cashFlat && !reference.trades.empty();
  }
  // The walks reach every rule, many times over.
  for (const auto& [count, what] : {std::pair{reached.trades, "trades"},
                                    {reached.liquidations, "liquidations"},
                                    {reached.ruins, "ruins"},
                                    {reached.skipped, "skipped entries"},
                                    {reached.ambiguous, "ambiguous exits"},
                                    {reached.stopped, "stops"},
                                    {reached.timed, "time exits"},
                                    {reached.synthetic, "synthetic runs with levels"},
                                    {reached.plain, "plain runs"}}) {
    EXPECT_GE(count, 50U) << what;
  }
}

}  // namespace
}  // namespace mv::test
