/*
 * Re-expresses an account in another currency by scaling its equity with one factor per candle.
 * fxFactor derives the factors from aligned BTCUSDT candles, convertReturns applies them to a
 * return series, and convertBt does so for a whole result and redraws its curves.
 */
#include "analysis/currency.h"

#include <algorithm>

#include "support/error.h"

namespace mv {

Currency currencyOf(std::string_view name) {
  for (const Currency currency : {Currency::usdt, Currency::btc}) {
    if (name == currencyName(currency)) return currency;
  }
  fail("Валюта отчёта: USDT или BTC");
}

size_t missingAtStart(const AlignedBars& bars) {
  const auto first = std::find_if(bars.begin(), bars.end(), [](const auto& bar) { return bar.has_value(); });
  return static_cast<size_t>(first - bars.begin());
}

FxFactor fxFactor(const AlignedBars& btcAligned, Currency from, Currency to) {
  if (from == to) return {};
  if (btcAligned.empty()) fail("Для пересчёта в другую валюту нужны свечи BTCUSDT");
  const size_t first = missingAtStart(btcAligned);
  if (first == btcAligned.size()) fail("Нет цен BTCUSDT за этот период: пересчитать в другую валюту нельзя");

  // Candles before the first BTC price keep the factor 1, so their returns pass through unchanged.
  FxFactor fx{.f = Series(btcAligned.size(), 1)};
  const double start = btcAligned[first]->o;
  for (size_t i = first; i < btcAligned.size(); ++i) {
    const double price = btcAligned[i]->c;
    // With a start of 100 and a close of 125, going to BTC gives 0.8 and going to USDT gives 1.25.
    fx.f[i] = to == Currency::btc ? start / price : price / start;
  }
  if (first > 0) {
    fx.notes.push_back(fill("Цены BTCUSDT начинаются позже пары: первые {0} свечей пересчёт в {1} не меняется.", first,
                            currencyName(to)));
  }
  return fx;
}

// A non-empty f must be at least as long as returns. Equity is compounded first and scaled
// afterwards: a first return of 10% with a factor of 0.8 becomes 1.1 * 0.8 - 1 = -12%.
Series convertReturns(Series returns, std::span<const double> f) {
  if (f.empty()) return returns;
  double equity = 1;
  double previous = 1;
  for (size_t i = 0; i < returns.size(); ++i) {
    equity *= 1 + returns[i];
    const double converted = equity * f[i];
    returns[i] = previous == 0 ? 0 : converted / previous - 1;  // a ruined account stays where it is
    previous = converted;
  }
  return returns;
}

BacktestResult convertBt(BacktestResult bt, std::span<const double> f) {
  if (f.empty()) return bt;
  bt.strat = convertReturns(std::move(bt.strat), f);
  bt.hold = convertReturns(std::move(bt.hold), f);
  bt.stratCurve = curveOf(bt.strat);
  bt.holdCurve = curveOf(bt.hold);
  return bt;
}

}  // namespace mv
