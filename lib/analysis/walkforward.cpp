/*
 * Tests whether a plan's results carry over to candles it was not chosen on, by one split into
 * learning and checking (holdout) or by rolling windows (walkForward). Both pass confined plans to
 * Glued, which joins the returns of adjoining stretches and computes one set of statistics. In
 * walkForward, Schedule places the windows, bestOn picks a candidate on each learning window, and
 * Glued::extend trades it on the checking window that follows. conclude needs the finished list of
 * windows, so it runs last.
 */
#include "analysis/walkforward.h"

#include <algorithm>
#include <cmath>

#include "analysis/wording.h"
#include "support/error.h"
#include "support/sample.h"

namespace mv {
namespace {

constexpr std::size_t SHORTEST_STRETCH = 30;
constexpr std::size_t FEWEST_WINDOWS = 3;

/// Candles [from, to).
struct Stretch {
  std::size_t from;
  std::size_t to;

  std::size_t size() const { return to - from; }
  Values of(Values series) const { return series.subspan(from, size()); }
};

/// Adjoining stretches of separate runs, read as one run.
class Glued {
 public:
  // The stretch starts empty and grows only at its end, so the calls to `extend` must come in
  // order of time.
  Glued(const Subject& subject, std::size_t from) : subject_(subject), stretch_{from, from} {}

  /// Runs a plan that does not trade outside the next stretch, which ends at `to`; gives that stretch's total.
  double extend(const Plan& plan, std::size_t to) {
    const Stretch part{stretch_.to, to};
    const BacktestResult run = subject_.run(plan);
    append(result_.strat, part.of(run.strat));
    append(result_.hold, part.of(run.hold));
    result_.trades += run.trades;
    result_.liquidations += run.liquidations;
    // Exposure is a share, so it is turned back into candles before adding. Half of 100 candles
    // and a fifth of 50 make 50 + 10 = 60 held out of 150, which `stats` reports as 0.4.
    barsHeld_ += exposureFrom(run.tradeList, part.to, part.from) * static_cast<double>(part.size());
    stretch_.to = to;
    return growthOf(part.of(run.strat)) - 1;
  }

  Stretch stretch() const { return stretch_; }
  Values returns() const { return result_.strat; }

  // The curves are rebuilt from the joined returns, because each run's own curve covers the whole
  // history and not just its stretch. At least one candle must have been added, as the exposure is
  // divided by the stretch's size.
  TestStats stats(std::size_t attempts) {
    result_.stratCurve = curveOf(result_.strat);
    result_.holdCurve = curveOf(result_.hold);
    result_.exposure = barsHeld_ / static_cast<double>(stretch_.size());
    result_.side = subject_.plan.side;
    result_.leverage = subject_.costs.leverage;
    // The benchmarks are cut to the same candles, so that their indexes match those of the joined
    // returns.
    const BenchSet bench = subject_.bench.slice(stretch_.from, stretch_.to);
    return analyse(result_, subject_.costs.ppy, attempts, &bench);
  }

 private:
  static void append(Series& series, Values more) { series.insert(series.end(), more.begin(), more.end()); }

  const Subject& subject_;
  Stretch stretch_;
  BacktestResult result_;
  double barsHeld_ = 0;
};

TestStats segment(const Subject& subject, const Plan& plan, Stretch stretch, std::size_t attempts) {
  Glued run(subject, stretch.from);
  run.extend(plan, stretch.to);
  return run.stats(attempts);
}

// With 365 candles a year, a growth of 1.21 over 730 returns is 0.1 a year. A ruined account,
// whose growth is 0 or NaN, counts as a loss of everything.
double annual(Values returns, double ppy) {
  const double growth = growthOf(returns);
  return growth > 0 ? std::pow(growth, ppy / static_cast<double>(returns.size())) - 1 : -1;
}

/// How far a variant lies from the user's own parameters.
double distance(const Variant& variant, const Params& own) {
  if (variant.isBase) return 0;
  // Without params there is nothing to measure, so such a variant is simply farther away than the
  // base.
  if (variant.strategy.params.empty()) return 1;
  double sum = 0;
  for (const auto& [key, value] : variant.strategy.params) {
    // The logarithm makes halving and doubling equally far: 5 and 20 both lie about 0.69 from 10.
    // Where a value is not positive, the term is 1 if the two differ and 0 if they agree.
    sum += value > 0 && own[key] > 0 ? std::abs(std::log(value / own[key])) : value != own[key];
  }
  return sum;
}

// `candidate` points into the span given to bestOn, so the candidates must outlive the choice.
struct Choice {
  const Candidate* candidate = nullptr;
  double t = 0;
  double total = 0;
  double annual = 0;
};

/// Nothing after the learning window takes part in the choice.
Choice bestOn(Stretch learning, const Subject& subject, std::span<const Candidate> candidates, const Params& own) {
  constexpr double SAME_T = 1e-12;
  Choice best;
  for (const Candidate& candidate : candidates) {
    const Series all = subject.returns(windowPlan(candidate.plan, learning.from, learning.to));
    const Values returns = learning.of(all);
    const double t = tExcess(returns, learning.of(subject.reference()));
    // The first candidate is taken whatever its t, so a non-empty list always gives a choice. When
    // two t values agree within SAME_T, the one nearer to the user's parameters wins, and at equal
    // distance the earlier one stays.
    const bool wins = !best.candidate || t > best.t + SAME_T ||
                      (std::abs(t - best.t) <= SAME_T && distance(candidate, own) < distance(*best.candidate, own));
    if (wins) best = {&candidate, t, growthOf(returns) - 1, annual(returns, subject.costs.ppy)};
  }
  return best;
}

/// Where the windows lie. They begin once every candidate is warmed up, and the last one runs to the last candle.
struct Schedule {
  Schedule(const Subject& subject, std::span<const Candidate> candidates, WfWindows wf)
      : bars(subject.bars.size()),
        isBars(static_cast<std::size_t>(roundHalfUp(wf.isYears * subject.costs.ppy))),
        oosBars(static_cast<std::size_t>(roundHalfUp(wf.oosMonths / 12.0 * subject.costs.ppy))) {
    // All candidates share the latest warm-up, so they are compared on the same candles.
    for (const Candidate& candidate : candidates) start = std::max(start, candidate.plan.firstTradable());
  }

  // With 365 candles a year, a start of 50 and windows of 2 years and 6 months, this is 50 + 730 +
  // 3 * 183 = 1329 candles. `count` subtracts unsigned numbers, so it may be used only once the
  // history is known to be this long.
  std::size_t barsNeeded() const { return start + isBars + FEWEST_WINDOWS * oosBars; }
  std::size_t count() const { return (bars - start - isBars) / oosBars; }
  // Each learning window moves on by one checking window, so learning windows may overlap while
  // checking windows adjoin, as `Glued` requires.
  Stretch learning(std::size_t k) const { return {start + k * oosBars, start + k * oosBars + isBars}; }
  // The last window also takes the remainder of the division. In the example above with 1500
  // candles there are three windows, and the last one is [1146, 1500).
  Stretch checking(std::size_t k) const { return {learning(k).to, k + 1 == count() ? bars : learning(k).to + oosBars}; }

  std::size_t bars;
  std::size_t isBars;
  std::size_t oosBars;
  std::size_t start = 1;
};

TooShort tooShortFor(WfWindows wf, double yearsNeeded) {
  const auto need = static_cast<std::size_t>(std::ceil(yearsNeeded));
  // A count and its word are one text, so that a translation can choose its own form for the count.
  const auto years = [](std::size_t count) { return fill(plural(count, "{0} год", "{0} года", "{0} лет"), count); };
  return {
      fill("Недостаточно истории для walk-forward: нужно хотя бы {0} при окне изучения {1} и окне проверки {2} мес.",
           years(need), years(static_cast<std::size_t>(wf.isYears)), wf.oosMonths)};
}

void conclude(WalkForward& found, Values returns, Values reference, double ppy) {
  const std::vector<WfWindow>& windows = found.windows;
  const double learnt = meanOf(seriesOf(windows.size(), [&](std::size_t k) { return windows[k].isExcess; }));
  // The efficiency stays empty when learning showed no excess, since a ratio to zero or to a loss
  // would mean nothing.
  if (learnt > 0) found.efficiency = (annual(returns, ppy) - annual(reference, ppy)) / learnt;
  using Verdict = WalkForward::Verdict;
  // An empty efficiency compares as less than 0, so it gives No. With a learnt excess of 0.2, a
  // checked one of 0.08 gives 0.4 and Partial, while 0.12 gives 0.6 and Yes, provided that the
  // total growth also beats the benchmark's.
  const bool carriesOver = found.efficiency > 0 && growthOf(returns) > growthOf(reference);
  found.verdict = !carriesOver ? Verdict::No : found.efficiency >= 0.5 ? Verdict::Yes : Verdict::Partial;
  found.baseShare = shareOf(windows, [](const WfWindow& window) { return window.chosen.isBase; });
  // Counting relies on `changes` being zero, which the aggregate initialisation in walkForward
  // ensures.
  for (std::size_t k = 1; k < windows.size(); ++k)
    found.changes += windows[k].chosen.label != windows[k - 1].chosen.label;
}

}  // namespace

HoldoutAnswer holdout(const Subject& subject, std::size_t attempts, std::size_t seen) {
  if (subject.plan.weights) return Unavailable{};
  const CandleSpan bars = subject.bars;
  // A warm-up longer than the history is cut to its end, which leaves both stretches empty and
  // leads to TooShort before any candle is read.
  const std::size_t first = std::min(subject.plan.firstTradable(), bars.size());
  // With 1000 candles and a warm-up of 200, the cut is 200 + 800 * 0.7 = 760, which leaves 240
  // candles for checking.
  const std::size_t cut = first + static_cast<std::size_t>(static_cast<double>(bars.size() - first) * HOLDOUT_SHARE);
  const Stretch learning{first, cut};
  const Stretch checking{cut, bars.size()};
  if (learning.size() < SHORTEST_STRETCH || checking.size() < SHORTEST_STRETCH) {
    return TooShort{"Истории слишком мало, чтобы разделить её на отрезок изучения и отрезок проверки."};
  }
  Holdout found{.from = bars[first].t,
                .cut = bars[cut].t,
                .to = bars.back().t,
                .learn = segment(subject, windowPlan(subject.plan, first, cut), learning, attempts),
                .check = segment(subject, startAt(subject.plan, cut), checking, attempts)};
  if (seen > 0) {
    found.seenText = fill(
        "Этот отрезок вы уже видели {0} — он перестаёт быть непросмотренным. Обычные проверки на всей истории его тоже показывают.",
        fill(plural(seen, "{0} раз", "{0} раза", "{0} раз"), seen));
  }
  return found;
}

WfWindows checkWf(double isYears, double oosMonths) {
  const WfWindows wf{clampToInt(isYears, 1, 4), clampToInt(oosMonths, 3, 12)};
  // Comparing the integer with the number given catches both kinds of bad input: 5 years is
  // clamped to 4, and 2.5 cannot equal any integer. NaN equals nothing, so it fails too.
  if (wf.isYears != isYears) fail("Окно изучения: от 1 до 4 лет");
  if (wf.oosMonths != oosMonths) fail("Окно проверки: от 3 до 12 месяцев");
  return wf;
}

WalkForwardAnswer walkForward(const Subject& subject, std::span<const Candidate> candidates,
                              const WalkForwardOptions& options) {
  if (candidates.empty() || subject.plan.weights) return Unavailable{};
  const double ppy = subject.costs.ppy;
  const CandleSpan bars = subject.bars;
  const Schedule schedule(subject, candidates, options.wf);
  // This must precede every use of `count`, and it guarantees at least FEWEST_WINDOWS windows.
  if (bars.size() < schedule.barsNeeded()) {
    return tooShortFor(options.wf, static_cast<double>(schedule.barsNeeded()) / ppy);
  }

  WalkForward found{.wf = options.wf, .candidates = candidates.size()};
  // The joined run begins at the first checking window, so no learning-only candle before it
  // enters the result.
  Glued traded(subject, schedule.checking(0).from);
  for (std::size_t k = 0; k < schedule.count(); ++k) {
    const Stretch learning = schedule.learning(k);
    const Stretch checking = schedule.checking(k);
    const Choice best = bestOn(learning, subject, candidates, options.ownParams);
    // The candidate cannot be null here, because an empty list was turned away at the start.
    const double oosTotal = traded.extend(windowPlan(best.candidate->plan, checking.from, checking.to), checking.to);
    // `chosen` keeps only the Variant part of the candidate, without its plan.
    found.windows.push_back({.isStart = learning.from,
                             .oosStart = checking.from,
                             .oosEnd = checking.to,
                             .isFrom = bars[learning.from].t,
                             .oosFrom = bars[checking.from].t,
                             .oosTo = bars[checking.to - 1].t,
                             .chosen = *best.candidate,
                             .isTotal = best.total,
                             .isExcess = best.annual - annual(learning.of(subject.reference()), ppy),
                             .oosTotal = oosTotal,
                             .oosRefTotal = growthOf(checking.of(subject.reference())) - 1});
    if (options.onProgress) options.onProgress(static_cast<int>(k + 1), static_cast<int>(schedule.count()));
  }
  found.result = traded.stats(options.attempts);
  conclude(found, traded.returns(), traded.stretch().of(subject.reference()), ppy);
  return found;
}

}  // namespace mv
