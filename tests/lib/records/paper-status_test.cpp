/*
 * Replays paper trading sessions on made candles and checks what their status reports: equity,
 * trades, the series, and the advice for the next candle. A test moves a session forward by
 * passing the same settings with a longer history to `paperStatus`; the chart and the CSV are then
 * made from its result. Most expected numbers follow from a flat price of 100 and a capital of
 * 1000. The last test sums ready-made portfolio rows and needs no candles.
 */
#include <gmock/gmock.h>

#include "analysis/benchmarks.h"
#include "records/paper-csv.h"
#include "records/paper-portfolio.h"
#include "support/dates.h"
#include "tests/support/fake-exchanges.h"
#include "tests/support/plain-bars.h"

namespace mv::test {
namespace {

using testing::HasSubstr;

// Index of the start candle: candles 0 to 59 are known when the session is created, and `startT`
// is the open time of candle 59.
constexpr size_t kStart = 59;

const char* const kAlwaysIn = R"({"strategy":"const_share","params":{"share":100}})";

/// A session without costs, created when candle `kStart` was the last closed one.
PaperSession sessionOf(std::string_view settings) {
  const Json base = {{"id", "1"}, {"symbol", "SOLUSDT"}, {"feePct", 0}, {"slipPct", 0}, {"startT", kStart * kDaySec}};
  return readSession(withMembers(base, json(settings)));
}

/// Flat at 100 up to the start, then one candle to each of the closes.
Candles thenTo(std::initializer_list<double> closes) {
  // Each new candle opens at the previous close, so there are no gaps and fills can be worked out
  // by hand. With no closes the history ends at the start candle and the session is still waiting.
  Candles bars = flatBars(kStart + 1, 100);
  for (const double c : closes) {
    const double o = bars.back().c;
    bars.push_back({bars.back().t + kDaySec, o, std::max(o, c), std::min(o, c), c});
  }
  return bars;
}

SessionMarket walkUpTo(size_t count) {
  // The fixed seed gives the same 260 candles at each call, so a shorter result is an exact
  // beginning of a longer one.
  Candles bars = randomWalk({.count = 260, .lastOpen = 259 * kDaySec, .seed = 4, .volatility = 0.03});
  bars.resize(count);
  Funding funding;
  // Three fundings a day, with rates between -0.01 % and 0.03 %, so that both signs occur.
  for (int k = 0; k < 3 * std::ssize(bars); ++k) funding.push_back({k * kDaySec / 3, 1e-4 + 2e-4 * std::sin(k / 15.0)});
  return {.bars = bars, .fundingBars = fundingPerBar(bars, funding, kDaySec), .perp = bars, .funding = funding};
}

/// Whether the candle after `before` saw the trade, or the calm, that `before` announced.
bool keptItsWord(const SessionStatus& before, const SessionStatus& after) {
  const bool traded = after.allTrades.size() > before.allTrades.size();
  switch (after.session.kind) {
    case SessionKind::dca: return traded == (before.actionText.find("следующей свечи") != std::string::npos);
    case SessionKind::ladder: return traded == (before.action == "sell");
    case SessionKind::grid: break;
    // A strategy must hold a position afterwards exactly when the announced action was neither to
    // wait nor to sell.
    default: return truthy(after.details["held"]) == (before.action != "wait" && before.action != "sell");
  }
  // A grid announces its nearest orders: one that the price moved to must have filled.
  const Candle bar = walkUpTo(kStart + 1 + after.newBars).bars.back();
  const auto orders = elements(before.details["orders"]);
  // A buy order is reached when its price is below the open but not below the low, a sell order by
  // the mirrored rule. The check goes one way: a trade passes even if no listed order was reached.
  return traded || std::none_of(orders.begin(), orders.end(), [&](const Json& order) {
           const double px = toNumber(order["px"]);
           return order["side"] == "buy" ? bar.l <= px && px < bar.o : bar.o < px && px <= bar.h;
         });
}

TEST(PaperSession, AdvancedCandleByCandleDoesWhatItAnnouncedAndNeverRewritesItsPast) {
  for (
      const char* settings : {
          R"({"strategy":"sma_trend","params":{"period":10},"feePct":0.1,"leverage":2,"cashYieldPct":9,"cashFlat":true})",
          R"({"strategy":"const_share","params":{"band":3}})",
          R"({"type":"grid","params":{"market":"perp","trailing":true}})",
          R"({"type":"carry"})",
          R"({"type":"dca","params":{"amount":70,"every":5}})",
          R"({"type":"ladder","params":{"step":3}})",
      }) {
    SCOPED_TRACE(settings);
    const PaperSession session = sessionOf(settings);
    const SessionStatus atOnce = paperStatus(session, walkUpTo(260));
    // Without some trades or weights, the comparison below would prove little.
    EXPECT_TRUE(atOnce.allTrades.size() > 2 || truthy(member(atOnce.details, "weights")));

    SessionStatus before = paperStatus(session, walkUpTo(kStart + 1));
    EXPECT_TRUE(before.waiting() && before.equity == 1000 && before.series.empty() && before.trades.empty());
    for (size_t count = kStart + 2; count <= 260; ++count) {
      SessionStatus after = paperStatus(session, walkUpTo(count));
      ASSERT_TRUE(keptItsWord(before, after)) << count << ' ' << before.actionText;
      // Indexed from the end: with `count` candles, the point lies 260 - count before the last.
      // This needs one point per candle. Equality is exact, so later candles may not alter an
      // earlier point even in its last digit.
      ASSERT_EQ(after.equity, atOnce.series[atOnce.series.size() - 1 - (260 - count)].equity) << count;
      before = std::move(after);
    }
  }
}

TEST(PaperSession, ActsOnTheStartCandlesSignalAtTheFirstNewOpen) {
  const PaperSession session = sessionOf(R"({"strategy":"sma_trend","params":{"period":5}})");
  Candles bars = thenTo({120});
  // The closes rise by 1 from 41 to 100, so the price is above its average long before candle 59,
  // while the next open stays at 100.
  for (size_t i = 0; i <= kStart; ++i) bars[i].c = 41 + static_cast<double>(i);  // a signal long before the start

  const SessionStatus status = paperStatus(session, {bars});
  EXPECT_EQ(stringify(status.details["openTrade"]["entryT"]), numberText(bars.back().t));
  // Bought at the first new open of 100 and valued at the close of 120: 1000 * 1.2.
  EXPECT_NEAR(status.equity, 1200, 1e-9);
  EXPECT_EQ(json(stringify(sessionChart(status, bars)))["candles"]["t"].size(), 51U);
  bars.pop_back();
  EXPECT_EQ(paperStatus(session, {bars}).actionText, "Купить на открытии следующей свечи (после старта)");
}

TEST(PaperSession, AdvisesInTheWordsOfItsKind) {
  // In the second `dca` case the first purchase fell on new candle 1, so the next is due on candle
  // 8, six after the last one. In the liquidation case the close of 110 gives the signal; the
  // position opens at 110 and loses 55 % at 50, which leverage 5 multiplies beyond the capital.
  const struct {
    const char* settings;
    Candles bars;
    const char* advice;
  } cases[] = {
      {R"({"type":"grid"})", thenTo({}),
       "Запустить сетку на открытии следующей свечи: 17 уровней от 85.0000 до 115.000 (границы пересчитаются от цены открытия)"},
      {R"({"type":"grid"})", thenTo({100}), "Держать заявки: 9 на покупку, 7 на продажу"},
      {R"({"type":"grid","params":{"stopPx":80}})", thenTo({70}), "Сетка остановлена (стоп), всё в USDT"},
      {R"({"type":"dca"})", thenTo({}), "Первая покупка на $100 — на открытии следующей свечи, дальше раз в 7 свеч."},
      {R"({"type":"dca","symbol":"SOLBTC"})", thenTo({100, 100}),
       "Следующая покупка на ₿1.000000 — на открытии свечи через 6"},
      {R"({"type":"ladder"})", thenTo({150}), "Следующая продажа 20 % — при цене не ниже 200.000"},
      {R"({"strategy":"sma_trend","params":{"period":2},"symbol":"SOLBTC"})", thenTo({90}), "Держать BTC, монеты нет"},
      {R"({"strategy":"sma_trend","params":{"period":2},"leverage":5})", thenTo({110, 50}),
       "Счёт обнулён ликвидацией, торговля остановлена"},
  };
  for (const auto& [settings, bars, advice] : cases) {
    EXPECT_EQ(paperStatus(sessionOf(settings), {bars, alignBars(bars, bars)}).actionText, advice);
  }
}

TEST(PaperSession, CountsInBtcFromItsPriceAtTheStart) {
  const Candles coin = thenTo({150, 300});
  Candles btc = thenTo({100, 200});
  for (const char* settings : {kAlwaysIn, R"({"type":"ladder","params":{"step":1000}})"}) {
    PaperSession session = sessionOf(settings);
    session.report = Currency::btc;
    // 1000 USDT at 100 make 10 BTC. The coin triples the capital to 3000 USDT while BTC doubles to
    // 200, which leaves 15 BTC, 50 % more. The ladder's step of 1000 is not reached, so both
    // sessions simply hold.
    const SessionStatus status = paperStatus(session, {coin, alignBars(coin, btc)});
    EXPECT_NEAR(status.capitalRep, 10, 1e-12);
    EXPECT_NEAR(status.equity, 15, 1e-12);
    EXPECT_NEAR(status.holdReturnPct, 50, 1e-9);
    // The last two BTC candles are the new ones, so the start candle has no BTC price.
    const AlignedBars late = alignBars(coin, CandleSpan(btc).last(2));
    EXPECT_THAT(errorOf([&] {
                  paperStatus(session, {coin, late});
                }),
                HasSubstr("Нет цены BTC на момент старта сессии"));
  }
}

TEST(PaperSession, RefusesCandlesThatBeginAfterItsStart) {
  // The history begins at time 0, one second after this start.
  EXPECT_THAT(errorOf([] { paperStatus(sessionOf(R"({"type":"dca","startT":-1})"), {thenTo({})}); }),
              HasSubstr("не доходят до старта"));
}

TEST(PaperSession, ThinsALongSeriesButKeepsItsLastPoint) {
  // The sizes are those of every third point plus the last: 0, 3 ... 999 are 334 points and
  // include the last of 1000 candles; with 1001 the last one comes on top.
  for (const auto& [candles, points] : {std::pair{1000U, 334U}, {1001U, 335U}}) {
    const Candles bars = flatBars(kStart + 1 + candles, 100);
    const SessionStatus status = paperStatus(sessionOf(R"({"type":"ladder"})"), {bars});
    EXPECT_EQ(status.series.size(), points);
    EXPECT_EQ(status.series.back().t, bars.back().t);
  }
}

TEST(SessionCsv, ListsEveryTradeUnderItsKindsHeader) {
  const auto csvOf = [](const char* settings, const Candles& bars) {
    return sessionCsv(paperStatus(sessionOf(settings), {bars}));
  };
  // A signal at a close fills at the next open: the close of 120 buys at 120, and that of 110
  // sells at 110, a loss of 8.33 %. The second trade is open and valued at the last close, 140
  // against 130.
  EXPECT_EQ(csvOf(R"({"strategy":"sma_trend","params":{"period":2}})", thenTo({120, 110, 130, 140})),
            "\uFEFFВход (UTC),Цена входа,Выход (UTC),Цена выхода,\"Результат, %\",Примечание\r\n"
            "1970-03-03 00:00,120,1970-03-04 00:00,110,-8.333333333,\r\n"
            "1970-03-05 00:00,130,,,7.692307692,открыта\r\n");
  // Three even levels are 85, 100 and 115. The start buys 5 coins at 100, and selling them at 115
  // earns 5 * 15 = 75.
  EXPECT_EQ(csvOf(R"({"type":"grid","params":{"levels":3,"spacing":"arith"}})", thenTo({115})),
            "\uFEFFВремя (UTC),Сделка,Цена,Количество монеты,Прибыль круга (USDT),Примечание\r\n"
            "1970-03-02 00:00,покупка,100,5,,стартовая покупка\r\n"
            "1970-03-02 00:00,продажа,115,5,75,\r\n");
  EXPECT_EQ(csvOf(R"({"type":"dca"})", thenTo({})), "\uFEFFВремя (UTC),Сумма (USDT),Цена,Количество монеты\r\n");
  // Slashes of both kinds become dashes, so neither the symbol nor the id puts a path separator
  // into the file name.
  EXPECT_EQ(sessionCsvName(sessionOf(R"({"symbol":"SOLUSDT/BTCUSDT","strategy":"dca","id":"..\\x"})")),
            "SOLUSDT-BTCUSDT_dca_..-x.csv");
}

TEST(Portfolio, SumsTheRowsThatHaveBothBtcPrices) {
  // The second row has no present BTC price, so it is left out of the sums and listed as skipped.
  const PortfolioRow rows[] = {
      {.capital = 1000, .cashYieldPct = 10, .equityUsd = 1500, .btcStart = 100, .btcNow = 200, .years = 2},
      {.capital = 500, .equityUsd = 9, .btcStart = 100}};
  const PortfolioSummary usd = portfolioSummary(rows);
  EXPECT_EQ(usd.skipped.size(), 1U);
  EXPECT_NEAR(usd.returnPctOf(usd.btc), 100, 1e-9);
  // 10 % a year compounds over two years: 1.1 * 1.1 = 1.21.
  EXPECT_NEAR(usd.returnPctOf(usd.cash), 21, 1e-9);
  const PortfolioSummary btc = portfolioSummary(rows, Currency::btc);
  // In BTC the row starts with 1000 / 100 = 10 and ends with 1500 / 200 = 7.5.
  EXPECT_NEAR(btc.returnPctOf(btc.equity), -25, 1e-9);
  EXPECT_NEAR(btc.returnPctOf(btc.btc), 0, 1e-9);
}

}  // namespace
}  // namespace mv::test
