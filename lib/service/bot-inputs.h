// What the answers that do not go through `prepare` read from a request and load from an exchange.
#pragma once

#include <string>
#include <string_view>

#include "engine/costs.h"
#include "market/data.h"
#include "market/funding.h"

namespace mv {

/// The request's exchange, or Bybit when it names none of the three.
std::string exchangeOrDefault(const Json& request);

/// The symbol in upper case; fails with `refusal` unless it is a pair to USDT.
std::string usdtSymbol(const Json& symbol, std::string_view refusal);

/// The request's fee, slippage and cash yield. Leverage and the position's share do not apply to these bots.
Costs plainCosts(const Json& request, std::string_view tf);

/// The funding history, or an empty one when it cannot be had.
Task<Funding> fundingIfAny(Host& host, std::string symbol, FundingOptions options);

struct CarryHistory {
  Legs legs;
  Funding funding;
};

/// Loads a coin's spot and perpetual candles and its funding together.
Task<CarryHistory> loadCarryHistory(Host& host, std::string symbol, std::string tf, LoadOptions options);

/// The candles that a bot trades: the perpetual's, or else those of the spot or synthetic pair.
Task<Candles> loadTraded(Host& host, std::string symbol, std::string tf, LoadOptions options, bool perp);

}  // namespace mv
