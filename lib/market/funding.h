// The funding history of USDT perpetuals, from the exchanges through a cache record per exchange and symbol.
#pragma once

#include <string>
#include <string_view>

#include "market/funding-rates.h"
#include "support/host.h"

namespace mv {

/// Two to fifteen upper-case Latin letters and digits, then "USDT": a pair that may have a perpetual.
bool isUsdtPair(std::string_view symbol);

struct FundingOptions {
  std::string exchange = "bybit";
  bool refresh = false;    ///< ask for newer payments even when the last one is less than an hour old
  bool cacheOnly = false;  ///< use only what is on the device
};

/// The whole known history, never empty. Only payments newer than the cache are downloaded, and a failed download
/// leaves the cache as it was.
Task<Funding> loadFunding(Host& host, std::string symbol, FundingOptions options = {});

}  // namespace mv
