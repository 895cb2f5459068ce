/*
 * Builds trading plans from flags or weights and derives changed ones: delayed, limited to a
 * window, or cut from the front. Each function takes its plan by value and returns it, and a
 * shared series is replaced by a new one rather than edited, so other plans that point to it keep
 * theirs.
 */
#include "engine/plan.h"

#include <algorithm>

#include "engine/formulas.h"

namespace mv {
namespace {

/// `index - by`, stopping at the first candle.
std::size_t before(std::size_t index, std::size_t by) { return index > by ? index - by : 0; }

void setRange(Flags& flags, std::size_t from, std::size_t to, bool value) {
  // Both ends are clamped, so a range past the flags, or with `from` beyond `to`, changes nothing.
  const auto range = std::span(flags).first(std::min(to, flags.size()));
  for (auto& flag : range.subspan(std::min(from, range.size()))) flag = value;
}

void delay(Flags& flags) {
  flags.insert(flags.begin(), 0);
  flags.pop_back();
}

void delay(SharedSeries& series) {
  if (series) series = std::make_shared<const Series>(delayed(*series, 1));
}

template <class T>
std::vector<T> tail(const std::vector<T>& values, std::size_t from) {
  const auto rest = std::span(values).subspan(std::min(from, values.size()));
  return {rest.begin(), rest.end()};
}

}  // namespace

Plan planFromPos(Flags pos, Side side) {
  Plan plan{.side = side, .entryOk = std::move(pos)};
  plan.exitOk.resize(plan.size());
  // Positions 0 1 1 0 give exits 1 0 0 1.
  std::transform(plan.entryOk.begin(), plan.entryOk.end(), plan.exitOk.begin(), [](auto held) { return held == 0; });
  return plan;
}

Plan weightsPlan(std::size_t n, double w, double band) {
  return {.entryOk = Flags(n, 1), .exitOk = Flags(n, 0), .weights = Weights{w, band}};
}

Plan shiftPlan(Plan plan) {
  delay(plan.entryOk);
  delay(plan.exitOk);
  delay(plan.stopLv);
  delay(plan.takeLv);
  return plan;
}

Plan startAt(Plan plan, std::size_t k) {
  // For k = 5 this clears candles 0 to 3 and leaves the signal on 4, the one that candle 5 acts
  // on.
  setRange(plan.entryOk, 0, before(k, 1), false);
  setRange(plan.exitOk, 0, before(k, 1), false);
  return plan;
}

Plan windowPlan(Plan plan, std::size_t a, std::size_t b) {
  // With b = 10 in a longer plan this is 8: the forced exit there is carried out on 9, the
  // window's last candle.
  const std::size_t closingSignal = before(std::min(b, plan.size()), 2);
  setRange(plan.entryOk, closingSignal, plan.size(), false);
  setRange(plan.exitOk, closingSignal, plan.size(), true);
  // Comes last so that it also clears forced exits that lie before the start.
  return startAt(std::move(plan), a);
}

Plan slicePlan(Plan plan, std::size_t k) {
  plan.entryOk = tail(plan.entryOk, k);
  plan.exitOk = tail(plan.exitOk, k);
  for (SharedSeries* series : {&plan.atr, &plan.stopLv, &plan.takeLv}) {
    if (*series) *series = std::make_shared<const Series>(tail(**series, k));
  }
  plan.warmup = 0;
  return plan;
}

}  // namespace mv
