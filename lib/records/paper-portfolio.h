// All paper sessions together, against the same money held in BTC or in cash from each session's start.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "records/paper-status.h"

namespace mv {

/// Money in USDT.
struct PortfolioRow {
  Json shown;  ///< the row as the page gets it
  double capital = 0;
  double cashYieldPct = 0;
  double equityUsd = 0;
  double btcStart = 0;  ///< 0 without a price, and for a session that failed
  double btcNow = 0;
  double years = 0;
};

/// `status` is in USDT and has BTC's prices.
PortfolioRow portfolioRow(const Json& record, const SessionStatus& status);
PortfolioRow failedPortfolioRow(const Json& record, std::string_view error);

/// Money in the report currency.
struct PortfolioSummary {
  Currency report = Currency::usdt;
  Json sessions = Json::array();
  Json skipped = Json::array();
  double capital = 0;
  double equity = 0;
  double btc = 0;
  double cash = 0;

  double returnPctOf(double sum) const { return capital > 0 ? (sum / capital - 1) * 100 : 0; }
};

PortfolioSummary portfolioSummary(std::span<const PortfolioRow> rows, Currency report = Currency::usdt);

Json toJson(const PortfolioSummary& summary);

}  // namespace mv
