// Gives the layer exchange answers of any form, {"view", "exchange", "cached", "answers": [[part, status, body], ...]}:
// each answer serves once, the first request whose address holds `part`, and what is left is served by the stand-in
// exchanges. A body that is a text is sent as it is, any other is written out; a status that is no number is no answer.
//
// With them the candles of SOLUSDT are loaded, then `view` is asked for. Whatever the answers hold, a failed load
// leaves the candle cache as it was, each request ends in an answer or a message, and every cache written reads back
// sound.
#include <map>

#include "market/candle-cache.h"
#include "market/data.h"
#include "service/service.h"
#include "support/dates.h"
#include "tests/fuzz/json-input.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

constexpr int kMaxBars = 100;
/// The market state wants the longer cache. The stand-in exchanges serve only the newest few, to keep downloads cheap.
constexpr int kCachedBars = 100;
constexpr int kStateBars = 270;
constexpr int kServedBars = 15;
constexpr int kCacheAgeDays = 3;
constexpr std::array kSymbols = {"SOLUSDT", "BTCUSDT", "SOLBTC"};

/// The views that read exchange answers, by name; "exchange" is added to each body.
const std::map<std::string, std::pair<std::string, Json>, std::less<>> kViews = {
    {"check", {"POST api/test", json(R"({"symbol":"SOLUSDT","tf":"1D","maxBars":100,"strategy":"sma_cross",
                              "params":{"fast":3,"slow":8},"leverage":2,"fundingHistory":true,"reportCcy":"BTC"})")}},
    {"synthetic",
     {"POST api/test", json(R"({"symbol":"SOLUSDT/BTCUSDT","tf":"1D","maxBars":100,"strategy":"sma_cross"})")}},
    {"state", {"POST api/state", json(R"({"symbols":["SOLUSDT"]})")}},
    {"coins", {"POST api/coins", json(R"({"symbols":["SOLUSDT"],"funding":true})")}},
    {"rates", {"POST api/rates", Json::object()}},
    {"pairs", {"GET api/pairs", Json::object()}},
    {"carry", {"POST api/carry", json(R"({"symbol":"SOLUSDT","tf":"1D","maxBars":100,
                               "carry":{"payments":3,"entryApr":10,"exitApr":1}})")}},
    {"grid", {"POST api/grid", json(R"({"symbol":"SOLUSDT","tf":"1D","maxBars":100,"grid":{"mode":"pct","lowerPct":20,
                              "upperPct":20,"levels":8,"market":"perp","direction":"neutral","leverage":5}})")}},
};

/// Every candle file that the views can write.
std::vector<std::string> cacheKeys() {
  std::vector<std::string> keys;
  for (const std::string_view exchange : EXCHANGES) {
    for (const Market market : {Market::spot, Market::linear}) {
      for (const char* symbol : kSymbols) keys.push_back(validate(symbol, "1D", exchange, market).cacheKey());
    }
  }
  return keys;
}

/// Candles of one series: sound, in strictly growing time, and closed by `nowSec`.
bool areSound(CandleSpan bars, double nowSec) {
  for (size_t k = 0; k < bars.size(); ++k) {
    if (!isSound(bars[k]) || (k > 0 && bars[k].t <= bars[k - 1].t)) return false;
  }
  return bars.empty() || bars.back().t + kDaySec <= nowSec;
}

/// A written candle file reads back as candles, and only as sound ones: `parseCache` gives nothing for any other. None
/// opens more than a day after the clock, or the cache would pass for fresh until then.
void requireSoundCache(const std::optional<std::string>& text, double nowSec) {
  if (!text) return;
  const CandleCache cache = parseCache(*text);
  require(!cache.bars.empty() && cache.bars.back().t <= nowSec + kDaySec);
}

/// Funding and pair lists, the small caches, hold only what a later read takes as it is, and no payment so late that
/// the funding would pass for fresh until then.
void requireSoundSmallCaches(const Store& store, double nowSec) {
  for (const std::string& key : store.keys()) {
    if (key.starts_with("cache/funding_")) {
      for (const Json& payment : elements(store.get(key))) {
        const double time = toNumber(member(payment, "T"));
        require(std::isfinite(time) && time <= nowSec + kDaySec && std::isfinite(toNumber(member(payment, "rate"))));
      }
    } else if (key.starts_with("cache/pairs_")) {
      for (const Json& symbol : elements(member(store.get(key), "list"))) require(symbol.is_string());
    }
  }
}

/// A series for each symbol, in prices as the exchanges write them, with a few decimals; the same for every input.
const std::vector<Candles>& series() {
  static const std::vector<Candles> walks = [] {
    std::vector<Candles> all;
    for (unsigned seed = 1; seed <= kSymbols.size(); ++seed) {
      Candles bars = randomWalk({.count = kStateBars + kCacheAgeDays, .seed = seed, .volatility = 0.05});
      for (Candle& bar : bars) {
        for (double* value : {&bar.o, &bar.h, &bar.l, &bar.c, &bar.v}) *value = roundToDecimals(*value, 4);
      }
      all.push_back(std::move(bars));
    }
    return all;
  }();
  return walks;
}

/// The cache of the last `count` candles of a series as a download some days ago left it.
std::string cachedText(const Candles& bars, int count) {
  return cacheText({.bars = {bars.end() - kCacheAgeDays - count, bars.end() - kCacheAgeDays},
                    .startReached = true,
                    .at = FakeHost::kStartSec - kCacheAgeDays * kDaySec});
}

/// Funding paid every eight hours until two days ago.
Json stalePayments() {
  Json payments = Json::array();
  for (int k = 12; k >= 6; --k) payments.push_back({{"T", FakeHost::kStartSec - k * 28800}, {"rate", 1e-4}});
  return payments;
}

/// A desktop whose caches of the input's exchange, when it says "cached", hold the series and funding up to some days
/// ago, so that a load asks only for what is newer.
struct Device {
  explicit Device(const Json& input) : exchange(textOr(member(input, "exchange"), "bybit")) {
    static const auto textsOf = [](int count) {
      std::vector<std::string> texts;
      for (const Candles& bars : series()) texts.push_back(cachedText(bars, count));
      return texts;
    };
    static const std::vector<std::string> shortTexts = textsOf(kCachedBars);
    static const std::vector<std::string> longTexts = textsOf(kStateBars);
    const auto& texts = isText(member(input, "view"), "state") ? longTexts : shortTexts;
    const bool cached = truthy(member(input, "cached")) && findExchange(exchange);
    for (size_t k = 0; k < kSymbols.size(); ++k) {
      exchanges.add(kSymbols[k], "1D", {series()[k].end() - kServedBars, series()[k].end()});
      if (cached) host.run(host.store().save(validate(kSymbols[k], "1D", exchange).cacheKey(), texts[k]));
    }
    if (cached) host.store().set(fill("cache/funding_{0}_SOLUSDT.json", exchange), stalePayments());
    for (const Json& answer : elements(member(input, "answers"))) answers.push_back(&answer);
    exchanges.intercept = [this](const std::string& url) { return answerTo(url); };
  }

  std::optional<HttpResponse> answerTo(const std::string& url) {
    for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
      const Json& part = element(**answer, 0);
      if (!part.is_string() || url.find(toText(part)) == std::string::npos) continue;
      const Json& status = element(**answer, 1);
      const Json& body = element(**answer, 2);
      answers.erase(answer);
      if (!status.is_number()) fail("Нет связи с биржей: offline");
      return HttpResponse{clampToInt(toNumber(status)), body.is_string() ? toText(body) : stringify(body)};
    }
    return std::nullopt;
  }

  std::optional<std::string> stored(const std::string& key) { return host.run(host.store().load(key)); }

  /// A load either gives sound candles and keeps them in a sound file, or fails and leaves the file as it was.
  void loadCandles() {
    if (!findExchange(exchange)) return;
    const std::string key = validate("SOLUSDT", "1D", exchange).cacheKey();
    const auto before = stored(key);
    const std::string failure = errorOf([&] {
      const Candles bars =
          host.run(mv::loadCandles(host, "SOLUSDT", "1D", {.exchange = exchange, .maxBars = kMaxBars}));
      require(std::ssize(bars) <= kMaxBars && areSound(bars, host.nowSec()));
    });
    const auto after = stored(key);
    if (failure.empty()) {
      if (after != before) requireSoundCache(after, host.nowSec());
    } else {
      require(after == before);
    }
  }

  /// Every cache that the view changed reads back sound.
  void view(std::string_view name) {
    const auto found = kViews.find(name);
    if (found == kViews.end()) return;
    const auto& [route, body] = found->second;
    const Json request = withMembers(body, {{"exchange", exchange}});
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& key : cacheKeys()) before[key] = stored(key);

    const std::string method = route.substr(0, route.find(' '));
    const std::string url = route.substr(route.find(' ') + 1);
    // The page takes the answer as text, and the message as it is.
    const std::string failure = errorOf([&] { stringify(host.run(service.call(method, url, request))); });
    require(isValidUtf8(failure));
    for (const auto& [key, text] : before) {
      if (auto now = stored(key); now != text) requireSoundCache(now, host.nowSec());
    }
    requireSoundSmallCaches(host.store(), host.nowSec());
  }

  // Loads that a failed request left under way end by themselves, as in the worker.
  ~Device() { host.advance(3600); }

  std::string exchange;
  FakeHost host;
  FakeExchanges exchanges{host};
  Service service{host};
  std::vector<const Json*> answers;
};

void play(const Json& input) {
  Device device(input);
  device.loadCandles();
  device.view(textOr(member(input, "view"), ""));
}

}  // namespace
}  // namespace mv::test

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return mv::test::mutateInput(data, size, maxSize, seed, mv::test::allValues);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto input = mv::test::parseInput(data, size)) mv::test::play(*input);
  return 0;
}
