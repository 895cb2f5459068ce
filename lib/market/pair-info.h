#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/json-fwd.h"

namespace mv {

inline constexpr char BTC[] = "BTCUSDT";

enum class PairKind {
  spot,       ///< a pair that the exchange trades
  synthetic,  ///< a coin against BTC, made of two USDT pairs: "SOLUSDT/BTCUSDT"
};

struct PairInfo {
  std::string symbol;
  PairKind kind = PairKind::spot;
  std::string quote;  ///< "USDT" or "BTC"
  std::string base;
  std::vector<std::string> legs;  ///< of a synthetic pair: the coin's USDT pair and `BTC`

  bool synthetic() const { return kind == PairKind::synthetic; }
  bool toBtc() const { return quote == "BTC"; }
};

/// Takes a symbol in either case; fails for anything but a pair to USDT or BTC.
PairInfo parseSymbol(std::string_view text);

Json toJson(const PairInfo& info);

}  // namespace mv
