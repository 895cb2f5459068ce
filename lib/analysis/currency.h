// The report currency. Conversion is accounting only: the same account seen in another currency, with no trades added.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backtest.h"

namespace mv {

enum class Currency { usdt, btc };

/// The names, in the order of `Currency`.
inline constexpr std::array<std::string_view, 2> CURRENCIES = {"USDT", "BTC"};

constexpr std::string_view currencyName(Currency currency) { return CURRENCIES[static_cast<size_t>(currency)]; }

/// Fails for any text but a currency's name.
Currency currencyOf(std::string_view name);

/// Another series' candles, one for each candle of a pair. Those before that series begins are missing.
using AlignedBars = std::vector<std::optional<Candle>>;

/// How many candles are missing at the start: all of them when the series never begins.
size_t missingAtStart(const AlignedBars& bars);

struct FxFactor {
  Series f;  ///< equity in the report currency = equity in the quote currency × f[i]; empty when they are the same
  std::vector<std::string> notes;
};

/// The factor is 1 at the first open. `btcAligned` is BTCUSDT, and is only needed when the currencies differ.
FxFactor fxFactor(const AlignedBars& btcAligned, Currency from, Currency to);

/// The returns in the report currency; unchanged for an empty factor.
Series convertReturns(Series returns, std::span<const double> f);

/// Converts the returns and curves. The trades, with their own returns, stay in the pair's currency.
BacktestResult convertBt(BacktestResult bt, std::span<const double> f);

}  // namespace mv
