/*
 * Plays the candle endpoints of three exchanges from series held in memory. A request first goes
 * to `intercept`; otherwise `askOf` reads its address into one common form, `tfOf` turns the
 * exchange's interval name into the key used by `add`, and the matching candles are written back
 * in that exchange's layout and order. The host's clock hides candles that have not opened yet.
 * `randomWalk` makes repeatable series to serve.
 */
#include "tests/support/fake-exchanges.h"

#include <algorithm>
#include <random>

#include "market/data.h"

namespace mv::test {
namespace {

struct Ask {
  Exchange exchange;
  std::string symbol;
  std::string interval;
  // Latest opening time wanted, in milliseconds and inclusive; infinity when the request sets no
  // bound.
  double newestMs;
};

Ask askOf(const std::string& url) {
  const auto bound = [&](std::string_view key, double offset) {
    const std::string value = queryValue(url, key);
    return value.empty() ? kInfinity : parseNumber(value) + offset;
  };
  if (url.find("okx") != std::string::npos) {
    const std::string symbol = replaceAll(replaceAll(queryValue(url, "instId"), "-SWAP", ""), "-", "");
    // OKX's `after` excludes its own time, so one millisecond is taken off: after=5000 becomes at
    // most 4999. BTC-USDT-SWAP and BTC-USDT both become BTCUSDT, so spot and perpetual share a
    // series.
    return {Exchange::okx, symbol, queryValue(url, "bar"), bound("after", -1)};
  }
  const bool bybit = url.find("bybit") != std::string::npos;
  return {bybit ? Exchange::bybit : Exchange::binance, queryValue(url, "symbol"), queryValue(url, "interval"),
          bound(bybit ? "end" : "endTime", 0)};
}

std::string tfOf(const Ask& ask) {
  for (const CandleSize& size : STEP_SEC) {
    // The value of the exchange is the index into the row's interval names, so both must keep the
    // same order.
    if (size.interval[static_cast<size_t>(ask.exchange)] == ask.interval) return std::string(size.tf);
  }
  return "";
}

/// OKX gives a perpetual's volume in contracts first, then in the coin.
std::string rowOf(const Candle& bar, bool contracts) {
  // A contract is a hundredth of a coin here: a volume of 500 becomes 50000 contracts, then 500.
  // For spot, the second figure is the turnover, volume times close.
  return fill(R"(["{0}","{1}","{2}","{3}","{4}","{5}","{6}"])", bar.t * 1000, bar.o, bar.h, bar.l, bar.c,
              contracts ? bar.v * 100 : bar.v, contracts ? bar.v : bar.v * bar.c);
}

// Only Binance signals this by HTTP status; the other two answer 200 and put the error code in the
// body.
HttpResponse unknownSymbol(Exchange exchange) {
  if (exchange == Exchange::binance) return {400, R"({"code":-1121,"msg":"Invalid symbol."})"};
  if (exchange == Exchange::okx) return {200, R"({"code":"51001","msg":"Instrument ID does not exist","data":[]})"};
  return {200, R"({"retCode":10001,"retMsg":"Not supported symbols","result":{}})"};
}

}  // namespace

Candles randomWalk(const Walk& walk) {
  std::mt19937 generator(walk.seed);
  // Divides by 2^32 to get a number from 0 up to but not including 1. The standard fixes the
  // generator's output but not that of its distributions, so this keeps a seed's series the same
  // everywhere.
  const auto uniform = [&] { return static_cast<double>(generator()) / 4294967296.0; };
  // Three uniform draws have a standard deviation of 0.5 together; centring and doubling gives
  // roughly a bell curve with deviation 1, never beyond 3 either way.
  const auto bell = [&] { return (uniform() + uniform() + uniform() - 1.5) * 2; };
  // With the defaults, 1749990600 goes down to 1749945600, the midnight before.
  const double last = std::floor(walk.lastOpen / walk.stepSec) * walk.stepSec;

  Candles bars;
  double price = walk.firstPrice;
  for (int age = walk.count - 1; age >= 0; --age) {
    // Returns the old price as the open and leaves the new one as the close, so every candle opens
    // where the last one closed.
    const double open = std::exchange(price, price * std::exp(walk.drift + walk.volatility * bell()));
    bars.push_back({.t = last - static_cast<double>(age) * walk.stepSec,
                    .o = open,
                    .h = std::max(open, price) * (1 + walk.volatility * uniform() / 2),
                    .l = std::min(open, price) * (1 - walk.volatility * uniform() / 2),
                    .c = price,
                    .v = 500 + 1000 * uniform()});
  }
  return bars;
}

std::string queryValue(std::string_view url, std::string_view key) {
  for (const std::string_view pair : split(url.substr(url.find('?') + 1), '&')) {
    if (pair.substr(0, pair.find('=')) == key) return std::string(pair.substr(pair.find('=') + 1));
  }
  return "";
}

FakeExchanges::FakeExchanges(FakeHost& host) : host_(host) {
  // Captures `this`, so the object must stay in place for as long as the host may fetch.
  host.exchanges = [this](const std::string& url) { return answer(url); };
}

HttpResponse FakeExchanges::answer(const std::string& url) const {
  if (auto response = intercept ? intercept(url) : std::nullopt) return *response;
  if (url.find("kline") == std::string::npos && url.find("candles") == std::string::npos) return {404, ""};
  const Ask ask = askOf(url);
  const auto series = series_.find({ask.symbol, tfOf(ask)});
  if (series == series_.end()) return unknownSymbol(ask.exchange);

  const double limit = parseNumber(queryValue(url, "limit"));
  std::vector<std::string> rows;
  for (auto bar = series->second.rbegin(); bar != series->second.rend() && static_cast<double>(rows.size()) < limit;
       ++bar) {
    // Skipped candles do not use up the limit. The candle still in progress is served, since only
    // its opening time is compared.
    if (bar->t * 1000 > std::min(ask.newestMs, host_.nowMs())) continue;
    rows.push_back(rowOf(*bar, url.find("-SWAP") != std::string::npos));
  }
  if (ask.exchange == Exchange::okx) return {200, fill(R"({"code":"0","msg":"","data":[{0}]})", join(rows, ","))};
  if (ask.exchange == Exchange::bybit) return {200, fill(R"({"retCode":0,"result":{"list":[{0}]}})", join(rows, ","))};
  // Rows were gathered newest first, as OKX and Bybit send them; Binance sends the oldest first.
  std::reverse(rows.begin(), rows.end());
  return {200, fill("[{0}]", join(rows, ","))};
}

}  // namespace mv::test
