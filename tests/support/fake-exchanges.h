#pragma once

#include <map>
#include <string>

#include "market/candle.h"
#include "tests/support/fake-host.h"

namespace mv::test {

struct Walk {
  int count = 1000;
  int stepSec = 86400;
  double lastOpen = FakeHost::kStartSec;  ///< rounded down to a whole candle
  unsigned seed = 1;
  double firstPrice = 100;
  double drift = 0;          ///< mean log return of a candle
  double volatility = 0.02;  ///< its standard deviation
};

/// A seeded random walk with wicks and volumes.
Candles randomWalk(const Walk& walk);

/// The value of a query key in an address; empty when it has none.
std::string queryValue(std::string_view url, std::string_view key);

/// Answers the three exchanges' candle requests in their own forms, with what has opened by the host's clock.
class FakeExchanges {
 public:
  /// Becomes the host's exchange network.
  explicit FakeExchanges(FakeHost& host);

  /// Lists a series on every exchange, as spot and as a perpetual.
  void add(const std::string& symbol, const std::string& tf, Candles bars) { series_[{symbol, tf}] = std::move(bars); }

  /// Asked first: for other paths and for faults. Answering nothing passes the request on.
  std::function<std::optional<HttpResponse>(const std::string& url)> intercept;

 private:
  HttpResponse answer(const std::string& url) const;

  const FakeHost& host_;
  std::map<std::pair<std::string, std::string>, Candles> series_;
};

}  // namespace mv::test
