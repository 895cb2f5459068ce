/*
 * Drives the candle loader against a fake host with its own clock, store and request log, and fake
 * exchanges that answer from a generated history. A load may be served from the cache, fetch a
 * tail or page back through older candles, and the tests tell these apart by counting requests and
 * by reading the stored text. Time moves when a test advances the clock or the loader waits, so
 * pauses can be checked exactly. Most tests build on state left by earlier loads, so the order of
 * calls inside a test matters.
 */
#include "market/data.h"

#include <gmock/gmock.h>

#include "market/candle-cache.h"
#include "market/funding.h"
#include "market/pairs.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

using testing::HasSubstr;

constexpr double kHour = 3600;
// Where a load with the default exchange and market is stored; stored() reads only this entry.
constexpr char kKey[] = "cache/bybit_SOLUSDT_1h.json";

/// The clock stands half an hour into a candle; the exchange knows 2,500 candles up to it and 500 more to come.
struct CandleLoading : testing::Test {
  // The body runs after all members are initialised, so the history is ready here although it is
  // declared last.
  CandleLoading() { exchanges.add("SOLUSDT", "1h", history); }

  // The 500 applies only when no options are passed: load({.cacheOnly = true}) gets the default
  // maxBars of LoadOptions instead.
  Candles load(LoadOptions options = {.maxBars = 500}) {
    return host.run(loadCandles(host, "SOLUSDT", "1h", std::move(options)));
  }
  std::string stored() { return host.run(host.store().load(kKey)).value_or(""); }
  // Empties the log as it counts, so each call tells of the requests since the previous one.
  size_t takeRequests() { return std::exchange(host.fetched, {}).size(); }

  // Throws instead of returning a response, as a lost connection gives no HTTP status at all.
  void goOffline() {
    exchanges.intercept = [](const std::string&) -> HttpResponse { fail("Нет связи с биржей: offline"); };
  }

  // Takes the length from the answer itself: 500 bars with last 2498 are compared with indices
  // 1999 to 2498. A wrong count therefore passes here and needs its own check. The answer must not
  // be longer than last + 1.
  void expectHistoryUpTo(const Candles& bars, size_t last) {
    ASSERT_FALSE(bars.empty());
    const auto first = history.begin() + static_cast<long>(last + 1 - bars.size());
    EXPECT_EQ(cacheText({bars}), cacheText({Candles(first, first + std::ssize(bars))}));
  }

  // Index 2999 opens 500 hours ahead, so 2999 - 500 = 2499 is still forming at the start. The
  // closed candles are 0 to 2498, which makes this their count as well.
  static constexpr size_t kForming = 2499;
  // Must stay above the exchanges, which are constructed from it: members are initialised in order
  // of declaration.
  FakeHost host;
  FakeExchanges exchanges{host};
  Candles history = randomWalk({.count = 3000, .stepSec = 3600, .lastOpen = FakeHost::kStartSec + 500 * kHour});
};

// The 2,500 candles take three pages of up to 1000, and the short third one ends the search. For
// OKX they fill 25 pages exactly, so only an empty 26th shows that the history has ended.
TEST_F(CandleLoading, PagesThroughEachExchangeToTheStartOfHistory) {
  const std::tuple<const char*, Market, size_t, const char*> cases[] = {
      {"bybit", Market::spot, 3, "https://api.bybit.com/v5/market/kline?category=spot&symbol=SOLUSDT&interval=60&"},
      {"bybit", Market::linear, 3, "category=linear"},
      {"binance", Market::spot, 3, "https://data-api.binance.vision/api/v3/klines?symbol=SOLUSDT&interval=1h&"},
      {"binance", Market::linear, 3, "https://fapi.binance.com/fapi/v1/klines?"},
      {"okx", Market::spot, 26, "https://www.okx.com/api/v5/market/history-candles?instId=SOL-USDT&bar=1H&"},
      {"okx", Market::linear, 26, "instId=SOL-USDT-SWAP&"},
  };
  for (const auto& [exchange, market, pages, address] : cases) {
    SCOPED_TRACE(address);
    host.advance(1);  // the last case's requests are no reason to wait
    const double before = host.nowMs();
    const Candles bars = load({.exchange = exchange, .market = market});
    EXPECT_EQ(bars.size(), kForming);
    expectHistoryUpTo(bars, kForming - 1);
    EXPECT_THAT(host.fetched.front(), HasSubstr(address));
    EXPECT_EQ(takeRequests(), pages);
    // The fake clock moves here only by the loader's own pauses: 26 requests have 25 gaps of 110
    // ms, and the other exchanges are not paced.
    EXPECT_EQ(host.nowMs() - before, pages == 26 ? 25 * 110 : 0);
    EXPECT_TRUE(host.run(cacheStartReached(host, "SOLUSDT", "1h", exchange, market)));
  }
}

TEST_F(CandleLoading, DownloadsOnlyWhatTheCacheLacks) {
  load();
  takeRequests();
  load();
  EXPECT_EQ(takeRequests(), 0U) << "fresh";
  load({.maxBars = 500, .refresh = true});
  EXPECT_EQ(takeRequests(), 1U) << "refreshed";

  host.advance(400 * kHour);
  expectHistoryUpTo(load(), kForming + 399);
  EXPECT_EQ(takeRequests(), 1U) << "the tail";
  // The first load stored 500 closed candles and the forming one, 501 in all; 400 hours add 400
  // more.
  EXPECT_EQ(parseCache(stored()).bars.size(), 901U) << "and the forming candle";

  EXPECT_EQ(load({.maxBars = 2100}).size(), 2100U);
  // The loads so far stopped at the count asked for, so the cache must not claim to reach the
  // start; otherwise this one would answer too few.
  EXPECT_EQ(load({.maxBars = 5000}).size(), kForming + 400) << "a history cut to size is not a whole one";
}

TEST_F(CandleLoading, AnswersAsManyClosedCandlesAsAskedForWhetherTheCacheIsNewOrDeep) {
  // Each count fills whole pages, so the forming candle takes a row of the last one.
  const std::pair<const char*, int> cases[] = {{"bybit", 1000}, {"binance", 2000}, {"okx", 600}};
  for (const auto& [exchange, count] : cases) {
    SCOPED_TRACE(exchange);
    // Goes from an empty cache to a deeper one, then asks for less than is stored. In the first
    // round 1000 closed candles need 1001 rows, so a single Bybit page would leave the answer one
    // short.
    for (const int asked : {count, 2200, count}) {
      const Candles bars = load({.exchange = exchange, .maxBars = asked});
      EXPECT_EQ(std::ssize(bars), asked);
      expectHistoryUpTo(bars, kForming - 1);
    }
  }
}

TEST(CandleCacheAtItsLimit, StillAnswersTheMostThatMayBeAskedFor) {
  FakeHost host;
  FakeExchanges exchanges{host};
  // Of the 500 extra candles 100 are still to come, so about 400 closed ones remain beyond the
  // limit and a short answer cannot be blamed on the exchange.
  exchanges.add("BTCUSDT", "1h",
                randomWalk({.count = MAX_BARS + 500, .stepSec = 3600, .lastOpen = host.nowSec() + 100 * kHour}));
  const auto load = [&] { return host.run(loadCandles(host, "BTCUSDT", "1h", {.maxBars = MAX_BARS})); };
  EXPECT_EQ(load().size(), size_t{MAX_BARS});
  host.advance(10 * kHour);
  // If the cache were cut to exactly MAX_BARS rows, the forming candle would take one of them and
  // the answer would be one short.
  EXPECT_EQ(load().size(), size_t{MAX_BARS}) << "after the tail joined the cache";
}

TEST_F(CandleLoading, PacesOkxAcrossLoadsThatRunTogether) {
  exchanges.add("BTCUSDT", "1h", history);
  std::vector<double> sent;
  // Notes the time of each OKX request, then leaves candles to the fake exchange by returning
  // nothing. Funding is answered here: one payment, then an empty page once `after` is given.
  exchanges.intercept = [&](const std::string& url) -> std::optional<HttpResponse> {
    if (url.find("okx") != std::string::npos) sent.push_back(host.nowMs());
    if (url.find("funding-rate-history") == std::string::npos) return std::nullopt;
    if (!queryValue(url, "after").empty()) return HttpResponse{200, R"({"code":"0","data":[]})"};
    return HttpResponse{200, R"({"code":"0","data":[{"fundingTime":"1749960000000","fundingRate":"0.0001"}]})"};
  };
  auto funding = loadFunding(host, "SOLUSDT", {.exchange = "okx"});
  host.run(loadSeries(host, "SOLUSDT/BTCUSDT", "1h", {.exchange = "okx"}));
  host.run(std::move(funding));
  ASSERT_EQ(sent.size(), 2 * 26U + 2) << "both legs to the start of their history, and two pages of funding";
  // The times of all three loads lie in one list, so the gap must hold between requests of
  // different loads, not just within each.
  for (size_t i = 1; i < sent.size(); ++i) EXPECT_GE(sent[i] - sent[i - 1], 110) << "request " << i;
}

TEST_F(CandleLoading, NeverAnswersAHalfFinishedCandleAsClosed) {
  Candles early = history;
  // Gives the forming candle a close it will not keep, so an answer that passes the stored copy
  // off as final differs from the history.
  early[kForming].c = early[kForming].o;
  exchanges.add("SOLUSDT", "1h", early);
  load();
  exchanges.add("SOLUSDT", "1h", history);
  host.advance(kHour);

  // The hour is over by now, but the stored copy was taken halfway through it, so it still does
  // not count as closed.
  expectHistoryUpTo(load({.maxBars = 500, .cacheOnly = true}), kForming - 1);
  goOffline();
  expectHistoryUpTo(load(), kForming - 1);
  // A plain load falls back on the cache when offline; an explicit refresh has to report the
  // failure.
  EXPECT_EQ(errorOf([&] { load({.maxBars = 500, .refresh = true}); }), "Нет связи с биржей: offline");
  exchanges.intercept = {};
  expectHistoryUpTo(load(), kForming);
}

TEST_F(CandleLoading, ReadsBothStoredFormsAndNothingElse) {
  const std::string bars = R"([{"t":3600,"o":1,"h":2,"l":0.5,"c":1.5,"v":9},{"t":7200,"o":1,"h":1,"l":1,"c":1,"v":0}])";
  // Without a time of saving the last candle is taken as unfinished, hence 1 of 2. With "at"
  // 10800, which is 7200 plus the hour, it had closed and both count. Cut text, a null price or
  // times that step back void the whole entry, not just one candle.
  const std::pair<std::string, size_t> cases[] = {
      {bars, 1},
      {fill(R"({"v":2,"bars":{0},"startReached":true})", bars), 1},
      {fill(R"({"v":2,"note":[{"t":1}],"bars":{0},"startReached":true,"at":10800})", bars), 2},
      {bars.substr(0, 70), 0},
      {replaceAll(bars, "1.5", "null"), 0},
      {replaceAll(bars, "7200", "60"), 0},
      {R"({"bars":7})", 0},
  };
  for (const auto& [text, count] : cases) {
    host.run(host.store().save(kKey, text));
    if (count > 0) {
      EXPECT_EQ(load({.cacheOnly = true}).size(), count) << text;
    } else {
      EXPECT_THAT(errorOf([&] { load({.cacheOnly = true}); }), HasSubstr("Свечей SOLUSDT (1h, Bybit) нет")) << text;
    }
  }
  EXPECT_EQ(takeRequests(), 0U);
}

TEST_F(CandleLoading, RetriesOnlyWhileTheExchangeIsBusy) {
  const std::tuple<const char*, HttpResponse, size_t, const char*> cases[] = {
      {"bybit",
       {200, R"({"retCode":10006,"retMsg":"Too many visits"})"},
       3,
       "Биржа Bybit отклонила запрос по SOLUSDT: Too many visits"},
      {"okx", {200, R"({"code":"50011","msg":"Rate limit"})"}, 3, "Биржа OKX отклонила запрос по SOL-USDT: Rate limit"},
      {"binance", {429, ""}, 3, "Биржа вернула HTTP 429"},
      {"bybit", {503, ""}, 3, "Биржа вернула HTTP 503"},
      {"bybit", {404, ""}, 1, "Биржа вернула HTTP 404"},
      {"binance",
       {400, R"({"code":-1121,"msg":"Invalid symbol."})"},
       1,
       "Биржа Binance отклонила запрос по SOLUSDT: Invalid symbol."},
      {"bybit",
       {200, R"({"retCode":10001,"retMsg":"params error"})"},
       1,
       "Биржа Bybit отклонила запрос по SOLUSDT: params error"},
      {"binance", {200, "{}"}, 1, "Биржа Binance прислала неожиданный ответ"},
      {"okx", {200, "<html>"}, 1, "Биржа вернула ответ, который не удалось прочитать"},
  };
  // Busy answers are tried three times with waits of 1500 and 3000 ms; a refusal that would only
  // repeat itself ends at the first.
  for (const auto& row : cases) {
    exchanges.intercept = [&](const std::string&) { return std::get<HttpResponse>(row); };
    const double before = host.nowMs();
    EXPECT_EQ(errorOf([&] { load({.exchange = std::get<0>(row)}); }), std::get<3>(row));
    EXPECT_EQ(takeRequests(), std::get<size_t>(row));
    EXPECT_EQ(host.nowMs() - before, std::get<size_t>(row) == 3 ? 1500 + 3000 : 0);
  }

  // A dropped connection counts as busy too: the first two attempts fail and the third gets
  // through.
  exchanges.intercept = [&](const std::string&) -> std::optional<HttpResponse> {
    if (host.fetched.size() < 3) fail("Нет связи с биржей: reset");
    return std::nullopt;
  };
  expectHistoryUpTo(load(), kForming - 1);
}

TEST_F(CandleLoading, AFailingOrSenselessPageLeavesTheCacheAsItWas) {
  load();
  const std::string before = stored();
  const auto rowAt = [](double ms) { return fill(R"(["{0}","1","1","1","1","1"])", ms); };
  std::vector<std::string> longPage;
  // 1001 rows, newest first: valid in every way except for being one more than a page may hold.
  for (int ms = 1'001'000; ms > 0; ms -= 1000) longPage.push_back(rowAt(ms));
  const std::string lists[] = {
      "null", R"([["1000",null,"1","1","1","1"]])", R"([["1000","1","1","1","-1","1"]])",
      R"([["1000","1","high","1","1","1"]])", R"([["1000","1","1"]])", "[[]",
      // Bybit sends the newest candle first, each once, and no more than the thousand that were asked for.
      fill("[{0},{0}]", rowAt(1000)), fill("[{0},{1}]", rowAt(1000), rowAt(2000)), fill("[{0}]", join(longPage, ",")),
      // and none that opens in the future
      fill("[{0},{1}]", rowAt(99'999'999'999'999), rowAt(1000))};
  for (const std::string& list : lists) {
    exchanges.intercept = [&](const std::string& url) -> std::optional<HttpResponse> {
      // Only requests with an `end` get the bad page; the others are answered as usual.
      if (queryValue(url, "end").empty()) return std::nullopt;
      return HttpResponse{200, fill(R"({"retCode":0,"result":{"list":{0}}})", list)};
    };
    EXPECT_THAT(errorOf([&] { load({.maxBars = 2000}); }), HasSubstr("Биржа вернула")) << list;
    // A failed load writes nothing, which also gives each following list the same cache to start
    // from.
    EXPECT_EQ(stored(), before);
  }
}

TEST_F(CandleLoading, RefusesABadRequestBeforeAnyRead) {
  // Rows carry later faults as well, which fixes the order: exchange, ticker, period, then the
  // pair and its market. The first would otherwise complain of "../x" or "1w".
  const std::tuple<const char*, const char*, LoadOptions, std::string_view> cases[] = {
      {"../x", "1w", {.exchange = "kraken"}, "Допустимые биржи: bybit, binance, okx"},
      {"solusdt", "1w", {}, "Некорректный тикер"},
      {"SOLUSDT", "1w", {}, "Допустимые периоды свечи: 1m, 1h, 4h, 1D"},
      {"SOLEUR", "1h", {.exchange = "okx"}, "OKX: пара должна быть к USDT или к BTC"},
      {"SOLBTC", "1h", {.exchange = "okx", .market = Market::linear}, "Бессрочные фьючерсы — только к USDT"},
      {"SOLUSDT", "1h", {.exchange = "binance"}, BROWSER_BLOCKED},
  };
  // The last row is a valid request on the desktop and is refused only because of this.
  host.desktop = false;
  for (const auto& row : cases) {
    const auto attempt = [&] { host.run(loadCandles(host, std::get<0>(row), std::get<1>(row), std::get<2>(row))); };
    EXPECT_EQ(errorOf(attempt), std::get<3>(row));
  }
  EXPECT_EQ(takeRequests(), 0U);
}

TEST(CandlesFrom, ReachPastTheLongestHistoryAndStayCachedAsTheClockMovesOn) {
  FakeHost host;
  FakeExchanges exchanges{host};
  Candles history = randomWalk({.count = 30'000, .stepSec = 3600, .lastOpen = FakeHost::kStartSec + 100 * kHour});
  // Hours that the exchange skipped: the time since `from` holds more candles than it has.
  history.erase(history.end() - 20'000, history.end() - 19'900);
  exchanges.add("SOLUSDT", "1h", history);
  const auto load = [&](const LoadOptions& options) { return host.run(loadCandles(host, "SOLUSDT", "1h", options)); };
  // `from` outranks maxBars: the answer runs from index 2000 to the last closed candle, however
  // many that is.
  const LoadOptions sinceFrom{.maxBars = DEFAULT_BARS, .refresh = true, .from = history[2000].t};
  const auto expectFrom = [&](const Candles& bars, size_t last) {
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.front().t, history[2000].t);
    EXPECT_EQ(bars.back().t, history[last].t);
    EXPECT_EQ(bars.size(), last - 1999);
  };

  // The last index is size - 1 and opens 100 hours ahead, so size - 101 is forming and size - 102
  // is the newest closed one.
  const size_t closed = history.size() - 102;
  load({.maxBars = MAX_BARS});  // as a check leaves it
  expectFrom(load(sinceFrom), closed);
  host.fetched.clear();
  host.advance(kHour);
  // A short refresh must add its tail without cutting the stored history to 500, or the next load
  // would have to page back again.
  EXPECT_EQ(load({.maxBars = 500, .refresh = true}).size(), 500U);
  expectFrom(load(sinceFrom), closed + 1);
  EXPECT_EQ(host.fetched.size(), 2U) << "a tail each, the deep history kept";
}

TEST(ClampBars, RoundsAndBoundsALooseCount) {
  // What is not a number gives 5000, but an empty string counts as zero and is raised to the
  // minimum of 100. The upper bound depends on the period: 25000 is allowed for 1m, while 1h stops
  // at 20000.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"null", "1h", 5000}, {R"("abc")", "1h", 5000}, {R"("")", "1h", 100},   {R"("250.5")", "1h", 251},
      {"50", "1h", 100},    {"1e300", "1h", 20000},   {"25000", "1m", 25000}, {"{}", "1D", 5000}};
  for (const auto& [count, tf, clamped] : cases) EXPECT_EQ(clampBars(json(count), tf), clamped) << count;
}

TEST(Dedupe, KeepsTheLaterOfEqualTimesAndDropsStepsBack) {
  // The second candle at time 2 replaces the first, and 1.5 is dropped because it lies before the
  // last one kept.
  const Candles bars = dedupe({{.t = 1}, {.t = 2, .c = 1}, {.t = 2, .c = 2}, {.t = 1.5}});
  ASSERT_EQ(bars.size(), 2U);
  EXPECT_EQ(bars[1].c, 2);
}

}  // namespace
}  // namespace mv::test
