// The dated futures that the exchanges trade on the default coins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "market/exchanges.h"

namespace mv {

/// A price that the exchange did not give is NaN or 0.
struct DatedFuture {
  Exchange exchange;
  std::string symbol;
  std::string base;
  bool inverse = false;               ///< quoted in USD and settled in the coin
  std::optional<std::string> settle;  ///< only OKX names it
  double delivery = 0;                ///< unix seconds
  double bid = 0;
  double index = 0;
  double turnover24h = 0;
};

Task<std::vector<DatedFuture>> loadDatedFutures(Host& host, Exchange exchange);

/// The contract with what selling it against the coin would earn by its delivery; nothing when that cannot be told.
std::optional<Json> basisRow(const DatedFuture& future, double now);

}  // namespace mv
