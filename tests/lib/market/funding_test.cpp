/*
 * Checks funding from its arithmetic to its cache. The first tests feed payments straight into the
 * calculations: yearly rates, their average over a span and the sum for each candle. The fixture
 * then loads payments through a fake host whose stored entry, clock and exchange answer are set by
 * each test, so the request log shows whether the cache was enough.
 */
#include "market/funding.h"

#include <gmock/gmock.h>

#include "tests/support/fake-exchanges.h"
#include "tests/support/plain-bars.h"

namespace mv::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsNan;
using testing::Pointwise;

constexpr double kHour = 3600;

TEST(Funding, IsAnnualisedByItsIntervalButNotAcrossAGap) {
  // A rate of 0.0001 every 8 hours is 0.01 % × 3 × 365 = 10.95 % a year, and hourly it is 87.6 %.
  // The 72 hours before the last payment are a gap, not an interval, so it is still annualised
  // over 8 hours.
  const Funding funding = {{0, 1e-4}, {8 * kHour, 1e-4}, {9 * kHour, 1e-4}, {81 * kHour, 1e-4}};
  EXPECT_THAT(annualized(funding), Pointwise(DoubleNear(1e-9), {10.95, 10.95, 87.6, 10.95}));
  EXPECT_NEAR(aprOver(funding, 1, 24 * kHour).apr.value(), (10.95 + 87.6) / 2, 1e-9);
  // The span holds the same two payments as before, but it ends 71 hours after the last of them,
  // so the average is unknown.
  EXPECT_EQ(aprOver(funding, 1, 80 * kHour).apr, std::nullopt);
}

TEST(Funding, IsUnknownBeforeItsHistoryAndSummedPerCandleAfter) {
  Candles bars = flatBars(5, 1, kHour);
  bars.erase(bars.begin() + 3);
  const Funding funding = {{kHour, 1}, {1.5 * kHour, 2}, {3 * kHour, 4}, {4 * kHour, 8}, {5 * kHour, 16}};
  // A candle takes the payments from its open up to its close: 1 + 2 for the second. The payment
  // at 3 h falls on the erased candle and is dropped instead of moving to a neighbour, and the one
  // at 5 h comes after the last candle. No payment gives 0, but before the first known one the sum
  // is NaN.
  EXPECT_THAT(fundingPerBar(bars, funding, kHour), ElementsAre(IsNan(), 3, 0, 8));
}

class FundingCache : public testing::Test {
 protected:
  static constexpr char kKey[] = "cache/funding_binance_SOLUSDT.json";

  void answerWith(std::string body) {
    host.exchanges = [body = std::move(body)](const std::string&) { return HttpResponse{200, body}; };
  }
  Funding load(bool refresh = false, bool cacheOnly = false) {
    return host.run(loadFunding(host, "SOLUSDT", {"binance", refresh, cacheOnly}));
  }

  FakeHost host;
};

TEST_F(FundingCache, ServesForAnHourAndThenTakesOnlyNewerPayments) {
  // Unreadable entries are skipped one by one, which leaves two payments, the newest at 2000 s.
  host.store().set(kKey, json(R"([{"T":1000,"rate":0.1},null,{"T":"x"},{"T":2000,"rate":0.2}])"));
  host.setNow(2000 + 59 * 60);
  EXPECT_EQ(load().size(), 2U);
  host.setNow(2000 + 61 * 60);
  // The cache is now older than an hour and a refresh is asked for, yet cacheOnly prevails and
  // nothing is fetched.
  EXPECT_EQ(load(true, true).size(), 2U);
  EXPECT_TRUE(host.fetched.empty());

  answerWith(R"([{"fundingTime":2000400,"fundingRate":"0.25"},{"fundingTime":3000004,"fundingRate":"-1e-7"}])");
  load();
  // One second after the newest stored payment, in milliseconds. Answered times are cut to whole
  // seconds, so 2000400 lands on T 2000 and replaces its rate instead of adding a near duplicate.
  EXPECT_EQ(queryValue(host.fetched.at(0), "startTime"), "2001000");
  EXPECT_EQ(stringify(host.store().get(kKey)),
            R"([{"T":1000,"rate":0.1},{"T":2000,"rate":0.25},{"T":3000,"rate":-1e-7}])");
}

TEST_F(FundingCache, TakesNothingFromAFailedDownload) {
  // A single bad row, without a rate or dated in the future, voids the whole answer, even though
  // the row before it is good.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"msg":"Banned"})", "Биржа Binance отклонила запрос по SOLUSDT: Banned"},
      {"[]", "У SOLUSDT нет бессрочного фьючерса на Binance (или истории фандинга)"},
      {R"([{"fundingTime":1,"fundingRate":"0"},{"fundingTime":2}])",
       "Биржа вернула ответ, который не удалось прочитать"},
      {R"([{"fundingTime":1,"fundingRate":"0"},{"fundingTime":99999999999999,"fundingRate":"0"}])",
       "Биржа вернула ответ, который не удалось прочитать"},
  };
  for (auto [body, message] : cases) {
    answerWith(body);
    EXPECT_EQ(errorOf([&] { load(); }), message);
  }
  // Shows that none of the failed downloads above left anything in the store.
  EXPECT_EQ(errorOf([&] { load(false, true); }),
            "Нет сохранённого фандинга SOLUSDT (Binance) для пересчёта: проверьте идею заново");
  EXPECT_EQ(errorOf([&] { host.run(loadFunding(host, "../USDT")); }),
            "Фандинг есть только у бессрочных фьючерсов к USDT (например, BTCUSDT)");
}

}  // namespace
}  // namespace mv::test
