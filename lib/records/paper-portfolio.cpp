/*
 * Sums up the paper sessions and compares them with the same money held in BTC or in cash. Each
 * session first becomes a row in dollars, either from its status or from an error;
 * portfolioSummary then converts the rows to the report currency and adds them up. Rows without
 * BTC prices are set aside and do not enter the totals.
 */
#include "records/paper-portfolio.h"

#include <cmath>

#include "support/dates.h"

namespace mv {
namespace {

Json rowOf(const Json& record, const Json& outcome) {
  Json row = Json::object();
  for (const char* key : {"id", "name", "symbol", "tf", "exchange", "strategy"}) row[key] = member(record, key);
  row["type"] = truthy(member(record, "type")) ? member(record, "type") : Json();
  row["capital"] = member(record, "capital");
  row["cashYieldPct"] = numberOr(member(record, "cashYieldPct"), 0);
  return withMembers(std::move(row), outcome);
}

}  // namespace

PortfolioRow portfolioRow(const Json& record, const SessionStatus& status) {
  // A waiting session's last candle may have opened before the start, which would give a negative
  // time; it counts as zero.
  const double years = std::max(0.0, (status.lastBarT - status.session.startT) / kYearSec);
  return {.shown = rowOf(record, {{"equityUsd", status.equity},
                                  {"btcStart", orNull(status.btcStart)},
                                  {"btcNow", orNull(status.btcNow)},
                                  {"waiting", status.waiting()},
                                  {"years", years},
                                  {"actionText", status.actionText},
                                  {"ruined", status.ruined}}),
          .capital = status.session.capital,
          .cashYieldPct = status.session.costs.cashYieldPct,
          .equityUsd = status.equity,
          .btcStart = status.btcStart.value_or(0),
          .btcNow = status.btcNow.value_or(0),
          .years = years};
}

// The BTC prices stay 0, and that is what makes portfolioSummary put the row among the skipped
// ones.
PortfolioRow failedPortfolioRow(const Json& record, std::string_view error) {
  return {.shown = rowOf(record, {{"error", error}})};
}

PortfolioSummary portfolioSummary(std::span<const PortfolioRow> rows, Currency report) {
  const auto reported = [&](double usd, double btcPrice) { return report == Currency::btc ? usd / btcPrice : usd; };
  PortfolioSummary sum{.report = report};
  for (const PortfolioRow& row : rows) {
    // Written as a negation so that a NaN price is skipped too. Both prices are required even for
    // a report in USDT, since the BTC comparison needs them.
    if (!(row.btcStart > 0 && row.btcNow > 0)) {
      sum.skipped.push_back(row.shown);
      continue;
    }
    // The capital is converted at the start price and the other sums at the current one, so a BTC
    // report measures growth in BTC.
    const double capital = reported(row.capital, row.btcStart);
    const double equity = reported(row.equityUsd, row.btcNow);
    // A capital of 1000 at a BTC price of 50000 buys 0.02 BTC. At 60000 that is 1200 in USDT,
    // while in a BTC report it stays 0.02.
    const double btc = reported(row.capital / row.btcStart * row.btcNow, row.btcNow);
    // The yield compounds yearly: 1000 at 5 % for 2 years becomes 1102.5.
    const double cash = reported(row.capital * std::pow(1 + row.cashYieldPct / 100, row.years), row.btcNow);
    sum.sessions.push_back(
        withMembers(row.shown, {{"capitalR", capital}, {"equityR", equity}, {"btcR", btc}, {"cashR", cash}}));
    sum.capital += capital;
    sum.equity += equity;
    sum.btc += btc;
    sum.cash += cash;
  }
  return sum;
}

Json toJson(const PortfolioSummary& sum) {
  return {{"report", currencyName(sum.report)},
          {"sessions", sum.sessions},
          {"skipped", sum.skipped},
          {"capital", sum.capital},
          {"equity", sum.equity},
          {"btc", sum.btc},
          {"cash", sum.cash},
          {"returnPct", sum.returnPctOf(sum.equity)},
          {"btcReturnPct", sum.returnPctOf(sum.btc)},
          {"cashReturnPct", sum.returnPctOf(sum.cash)}};
}

}  // namespace mv
