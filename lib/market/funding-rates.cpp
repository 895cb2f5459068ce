/*
 * Works out yearly rates, averages and per-candle sums from a list of payments, and pairs spot
 * candles with perpetual ones. The loops compare neighbours or move a single position forward, so
 * payments and candles must come oldest first.
 */
#include "market/funding-rates.h"

#include "support/dates.h"

namespace mv {
namespace {

constexpr double kUsualIntervalSec = 8 * 3600;
constexpr double kLongestIntervalSec = kUsualIntervalSec + 60;

double yearlyRate(FundingSpan funding, size_t k) {
  // The first payment has no predecessor and takes the usual eight hours. With four hours between
  // payments, the same rate gives twice the yearly figure.
  const double since = k > 0 ? funding[k].T - funding[k - 1].T : 0;
  const double interval = since > 0 && since <= kLongestIntervalSec ? since : kUsualIntervalSec;
  return funding[k].rate * (kYearSec / interval) * 100;
}

}  // namespace

std::vector<double> annualized(FundingSpan funding) {
  std::vector<double> rates(funding.size());
  for (size_t k = 0; k < funding.size(); ++k) rates[k] = yearlyRate(funding, k);
  return rates;
}

AverageFunding aprOver(FundingSpan funding, double days, double now) {
  double sum = 0;
  size_t payments = 0;
  for (size_t k = 0; k < funding.size(); ++k) {
    // The window leaves out its start and includes `now`: with `days` = 1, a payment exactly 24
    // hours old is not counted.
    if (funding[k].T <= now - days * kDaySec || funding[k].T > now) continue;
    sum += yearlyRate(funding, k);
    ++payments;
  }
  if (payments == 0) return {};
  return {sum / static_cast<double>(payments), payments};
}

std::vector<double> fundingPerBar(CandleSpan bars, FundingSpan funding, double stepSec) {
  std::vector<double> sums(bars.size(), kNaN);
  auto next = funding.begin();
  for (size_t i = 0; i < bars.size(); ++i) {
    const double end = bars[i].t + stepSec;
    if (funding.empty() || end <= funding.front().T) continue;
    sums[i] = 0;
    for (; next != funding.end() && next->T < end; ++next) {
      // A payment at a candle's very end belongs to the next one: with hourly candles, one at
      // 28800 goes to the candle opening at 28800, not at 25200. Payments in a gap between candles
      // are passed over.
      if (next->T >= bars[i].t) sums[i] += next->rate;
    }
  }
  return sums;
}

Legs alignLegs(CandleSpan spot, CandleSpan perp) {
  Legs legs;
  auto match = perp.begin();
  for (const Candle& bar : spot) {
    while (match != perp.end() && match->t < bar.t) ++match;
    // A candle that one side lacks is left out of both, so equal indexes mean equal times.
    if (match == perp.end() || match->t != bar.t) continue;
    legs.spot.push_back(bar);
    legs.perp.push_back(*match);
  }
  return legs;
}

}  // namespace mv
