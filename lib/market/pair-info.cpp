/*
 * Classifies a symbol by its ending as a synthetic, USDT or BTC pair, or fails, and writes the
 * result as JSON.
 */
#include "market/pair-info.h"

#include <algorithm>

#include "market/data.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr std::string_view kSyntheticEnding = "USDT/BTCUSDT";

// The symbol must really have this ending: a shorter one would make the subtraction wrap.
std::string without(const std::string& symbol, std::string_view ending) {
  return symbol.substr(0, symbol.size() - ending.size());
}

}  // namespace

PairInfo parseSymbol(std::string_view text) {
  const std::string symbol = toUpperAscii(text);
  // "SOLUSDT/BTCUSDT" gives the base SOL and the legs SOLUSDT and BTCUSDT. It ends in "USDT" as
  // well, hence its place before the spot pairs.
  if (symbol.ends_with(kSyntheticEnding)) {
    const std::string base = without(symbol, kSyntheticEnding);
    if (base == "BTC") fail("Синтетика BTC/BTC не имеет смысла");
    if (isTicker(base)) return {symbol, PairKind::synthetic, "BTC", base, {base + "USDT", BTC}};
  }
  if (!isTicker(symbol)) fail("Некорректный тикер");
  if (symbol.ends_with("USDT")) return {symbol, PairKind::spot, "USDT", without(symbol, "USDT"), {}};
  // A bare "BTC" would leave an empty base.
  if (symbol.ends_with("BTC") && symbol != "BTC") return {symbol, PairKind::spot, "BTC", without(symbol, "BTC"), {}};
  fail("Поддерживаются пары к USDT и к BTC");
}

Json toJson(const PairInfo& info) {
  return {{"symbol", info.symbol},
          {"kind", info.synthetic() ? "synthetic" : "spot"},
          {"quote", info.quote},
          {"base", info.base},
          {"legs", info.synthetic() ? Json(info.legs) : absent()}};
}

}  // namespace mv
