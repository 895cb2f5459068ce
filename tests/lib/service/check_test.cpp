/*
 * Runs single strategy checks through the service on random candles from fake exchanges. A request
 * is normalised, prepared into costs and notes, calculated and written to the journal; some tests
 * look at the final answer, others stop after the preparation. The journal is shared by the checks
 * of one test and decides what counts as a repeated attempt and how high the bar for significance
 * stands. The clock is moved by hand, which lets a check be repeated as of an earlier day.
 */
#include <gmock/gmock.h>

#include "analysis/stats.h"
#include "service/prepare.h"
#include "service/service.h"
#include "support/dates.h"
#include "tests/support/fake-exchanges.h"

namespace mv {
namespace {

using test::errorOf;
using test::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Routes, AreListedInTheOrderOfTheirTable) {
  const std::vector<std::string> keys = routeKeys();
  // Positions are compared, not neighbours, so a route added inside the table changes nothing here
  // but the count.
  const auto at = [&](std::string_view key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
  EXPECT_EQ(keys.size(), 39u);
  EXPECT_EQ(keys.front(), "GET api/meta");
  EXPECT_LT(at("POST api/replay"), at("POST api/test"));
  EXPECT_LT(at("POST api/scan/plan"), at("POST api/grid"));
  EXPECT_LT(at("POST api/analysis/walkforward"), at("POST api/paper/create"));
  EXPECT_LT(at("POST api/dca"), at("GET api/rules"));
  EXPECT_EQ(keys.back(), "POST api/cloud/disconnect");
}

class Check : public testing::Test {
 protected:
  Check() {
    // One candle of the 1301 is still forming on the fake clock, so a full check works on 1300.
    exchanges.add("SOLUSDT", "1D", test::randomWalk({.count = 1301}));
    exchanges.add("BTCUSDT", "1D", test::randomWalk({.count = 1400, .seed = 2}));
  }

  static Json request(std::string_view changes = "{}") {
    // The lower-case ticker and the period given as text pass through normalisation in each check;
    // the journal ends up with SOLUSDT and the number 20.
    return withMembers(json(R"({"symbol":"solusdt","strategy":"sma_trend","params":{"period":"20"}})"), json(changes));
  }

  Json check(std::string_view changes = "{}") { return host.run(service.call("POST", "api/test", request(changes))); }
  // Calls the preparation directly, so that its costs and notes can be examined without the
  // calculated figures.
  PreparedCheck prepared(std::string_view changes) { return host.run(prepare(host, request(changes))); }
  // A span owns nothing, so read it afresh after another check instead of keeping it.
  std::span<const Json> journal() { return readJournal(host.store()); }

  /// Two payments, on the last closed day and so fresh that nothing is downloaded.
  void storeFunding(std::string_view exchange) {
    host.store().set(fill("cache/funding_{0}_SOLUSDT.json", exchange),
                     {{{"T", host.nowSec() - kDaySec}, {"rate", 0.001}}, {{"T", host.nowSec()}, {"rate", 0.001}}});
  }

  // The host must stay declared first: the exchanges and the service are built on it, and members
  // are constructed in order of declaration and destroyed in reverse.
  test::FakeHost host;
  test::FakeExchanges exchanges{host};
  Service service{host};
};

TEST_F(Check, AnswersWithCurvesThatEndAtItsTotalsAndRecordsTheAttempt) {
  const Json answer = check(R"({"benchmark":"btc","reportCcy":"BTC"})");
  EXPECT_EQ(answer["bars"], 1300) << "the forming candle is left out";
  // Indexes 0, 2 and so on to 1298 give 650 points, and the last candle, 1299, is added as the
  // 651st. Without it the curves would stop one candle short of the totals compared below.
  EXPECT_EQ(answer["series"].size(), 651) << "every second candle, and the last";

  const Json& last = answer["series"].back();
  EXPECT_EQ(last["t"], answer["to"]);
  const std::pair<const char*, Json> ends[] = {
      {"s", answer["strategy"]}, {"h", answer["hold"]}, {"r", answer["benchmarks"][1]}, {"d", answer["diluted"]}};
  // A curve starts from a capital of 1, so its last point less 1 is the total return. The
  // comparison is exact, with no tolerance for a total worked out in another way.
  for (const auto& [curve, figures] : ends) EXPECT_EQ(toNumber(last[curve]) - 1, figures["total"]) << curve;
  // The fee of 0.1 % leaves 0.999 and the slippage of 0.05 % raises the price paid to 1.0005,
  // together about 0.9985.
  EXPECT_NEAR(toNumber(last["r"]), 0.999 / 1.0005, 1e-9) << "holding BTC, counted in BTC, only pays its costs";

  ASSERT_EQ(journal().size(), 1);
  // The entry is compared as text, which also fixes the order of its members. Defaults are written
  // out, such as the maxBars of 5000 although 1300 candles exist, while tExcess is rounded to 3
  // places and the totals to 4.
  EXPECT_EQ(
      stringify(journal()[0]),
      fill(R"({"time":"2025-06-15T12:30:00.000Z","exchange":"bybit","symbol":"SOLUSDT","tf":"1D",)"
           R"("strategy":"sma_trend","params":{"period":20},"side":"long","leverage":1,"carryPct":0,"feePct":0.1,)"
           R"("slipPct":0.05,"positionPct":100,"fundingHistory":false,"benchmark":"btc","cashYieldPct":0,)"
           R"("cashFlat":false,"maxBars":5000,"reportCcy":"BTC","bars":1300,"toT":1749859200,"tExcess":{0},)"
           R"("strategyTotal":{1},"holdTotal":{2},"tMethod":"log"})",
           roundToDecimals(toNumber(answer["tExcess"]), 3), roundToDecimals(toNumber(last["s"]) - 1, 4),
           roundToDecimals(toNumber(last["h"]) - 1, 4)));
}

TEST_F(Check, ChecksSentTogetherAreEachCountedOnce) {
  constexpr int kChecks = 20;
  std::vector<Task<Json>> checks;
  checks.reserve(kChecks);
  for (int i = 0; i < kChecks; ++i) {
    // Dividing i by 2 gives each depth from 100 to 109 twice: ten different attempts and ten
    // repeats. The tasks are all created before the first one is run.
    checks.push_back(service.call("POST", "/api/test", request(fill(R"({"maxBars":{0}})", 100 + i / 2))));
  }
  int repeats = 0;
  for (Task<Json>& task : checks) repeats += truthy(host.run(std::move(task))["repeat"]);
  // Repeats are written to the journal too; they just do not count as new attempts.
  EXPECT_EQ(journal().size(), 20);
  EXPECT_EQ(repeats, 10);
  // The bar is the square root of 2 ln 10, about 2.146. Counting the ten repeats as well would
  // give about 2.448. This check is itself a repeat, so it leaves the bar alone.
  EXPECT_NEAR(toNumber(check(R"({"maxBars":100})")["plank"]), 2.146, 1e-3) << "the bar of ten attempts";
}

TEST_F(Check, ALiquidationIsDatedInTheFirstNote) {
  const Json answer = check(R"({"leverage":50})");
  // At leverage 50 a move of about 2 % against the position uses up its margin, and a total of -1
  // means that the whole capital is gone.
  EXPECT_EQ(answer["strategy"]["total"], -1);
  EXPECT_EQ(answer["notes"][0], fill("Дата ликвидации: {0}.", isoDate(toNumber(answer["liquidationAt"]))));
}

TEST_F(Check, AnIdeaThatNeverTradedSaysSoFirstAndClaimsNoEdge) {
  struct Case {
    std::string_view changes;
    bool tooShort;
  };
  // Both cases trade nothing, for different reasons. An average of 200 candles cannot be formed
  // from 151, so the history is too short; an RSI of 14 can be, but it never falls below 0, so the
  // rule simply does not fire.
  for (const auto& [changes, tooShort] : {
           Case{R"({"params":{"period":"200"},"maxBars":151})", true},
           Case{R"({"strategy":"custom","spec":{"indicators":[{"name":"rsi","id":"rsi","params":{"period":14}}],)"
                R"("entry":{"conditions":[{"left":"rsi","op":"<","right":0}]}},"maxBars":151})",
                false},
       }) {
    SCOPED_TRACE(changes);
    const Json answer = check(changes);
    EXPECT_EQ(answer["strategy"]["trades"], 0);
    EXPECT_TRUE(answer.contains("noTrades") && answer.at("noTrades") == true);
    EXPECT_EQ(answer["significant"], false);
    EXPECT_TRUE(answer["yearsToSignificance"].is_null()) << "no span of years tells luck from an idea that did nothing";
    EXPECT_THAT(toText(answer["verdict"]), StartsWith("За этот период идея не совершила ни одной сделки"));
    ASSERT_GE(answer["notes"].size(), 2u);
    EXPECT_EQ(answer["notes"][0], NO_TRADES_NOTE);
    // The flag is expected to be missing, not false, when the history is long enough, so readers
    // have to test for its presence.
    EXPECT_EQ(answer.contains("historyTooShort"), tooShort);
    EXPECT_EQ(toText(answer["notes"][1]).starts_with("История слишком коротка для этих параметров: за 151 свечей"),
              tooShort)
        << answer["notes"][1].dump();
  }
  // The same 151 candles with the usual period of 20 do trade, which shows that the flags above
  // come from the rules and not from the short depth alone.
  const Json traded = check(R"({"maxBars":151})");
  EXPECT_GT(traded["strategy"]["trades"], 0);
  EXPECT_FALSE(traded.contains("noTrades") || traded.contains("historyTooShort"));
}

TEST_F(Check, ABadRequestFailsWithItsMessageAndRecordsNothing) {
  // The last member tells whether candles may be fetched before the refusal. Where it is false the
  // request must be turned down before any download, so those checks have to stay ahead of the
  // loading of candles.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {R"({"strategy":null})", "Неизвестная стратегия", false},
      {R"({"strategy":"dca"})", "DCA проверяется в сценарии", false},
      {R"({"benchmark":"half"})", "Эталон: coin, btc, cash", false},
      {R"({"reportCcy":"EUR"})", "Валюта отчёта: USDT или BTC", false},
      {R"({"symbol":{}})", "Некорректный тикер", false},
      {R"({"tf":"2h"})", "Допустимые периоды свечи", false},
      {R"({"strategy":"alt_btc_sma"})", "Эта идея работает только на паре к BTC", false},
      {R"({"strategy":"grid","grid":{"market":"perp"},"symbol":"SOLBTC"})", "Фьючерсная сетка — только", false},
      {R"({"cacheOnly":true})", "Свечей SOLUSDT (1D, Bybit) нет на этом устройстве", false},
      {R"({"strategy":"grid","leverage":2})", "Плечо сетки задаётся в настройках сетки", true},
      {R"({"strategy":"sma_cross","params":{"fast":60}})", "Быстрая средняя должна быть короче", true},
      {R"({"until":0})", "Слишком мало свечей", true},
  };
  for (const auto& test : cases) {
    const auto [changes, message, mayDownload] = test;
    EXPECT_THAT(errorOf([&] { check(std::get<0>(test)); }), StartsWith(message)) << changes;
    EXPECT_TRUE(mayDownload || host.fetched.empty()) << changes;
  }
  EXPECT_TRUE(journal().empty());
}

TEST_F(Check, UntilRepeatsAnEarlierCheckFromTheDeviceAlone) {
  host.setNow(host.nowSec() - 30 * kDaySec);
  check();  // fills the cache to its full depth
  const Json earlier = check(R"({"maxBars":200})");
  host.advance(30 * kDaySec);
  // This check brings in the 30 newer days, so the figures have to differ; otherwise the
  // repetition below would prove nothing.
  EXPECT_NE(check(R"({"maxBars":200})")["strategy"], earlier["strategy"]);

  host.fetched.clear();
  // With until set to the last candle of the earlier check, the cache already holds all that is
  // needed, and even refresh must not lead to a download.
  const Json again = check(fill(R"({"maxBars":200,"refresh":true,"until":{0}})", toNumber(earlier["to"])));
  EXPECT_EQ(again["benchmarks"], earlier["benchmarks"]);
  EXPECT_EQ(again["strategy"], earlier["strategy"]);
  EXPECT_THAT(host.fetched, testing::IsEmpty());
}

TEST_F(Check, ASyntheticPairPaysTwiceAndEarnsNothingOutsideTheMarket) {
  const PreparedCheck check =
      prepared(R"({"symbol":"SOLUSDT/BTCUSDT","positionPct":50,"cashFlat":true,"fundingHistory":true})");
  // Both costs are twice the defaults of 0.1 and 0.05, and cashFlat is turned off although the
  // request asked for it.
  EXPECT_EQ(check.costs.feePct, 0.2);
  EXPECT_EQ(check.costs.slipPct, 0.1);
  EXPECT_FALSE(check.costs.cashFlat);
  // ElementsAre fixes the number and the order of the notes, so a new note for such a pair has to
  // find its place in this list.
  EXPECT_THAT(check.notes, ElementsAre(HasSubstr("50 % текущего капитала, остальное лежит в BTC без процента. Внутри"),
                                       HasSubstr("удвоены: 0.2 % и 0.1 %"), StartsWith("У пары к BTC «вне рынка»"),
                                       StartsWith("Фандинг по истории есть только"),
                                       StartsWith("Результат пересчитан из BTC в USDT")));
}

TEST_F(Check, AGridAndAConstantShareIgnoreThePositionShare) {
  for (const char* strategy : {"grid", "const_share"}) {
    // The requested 50 must turn into 100 before the calculation, with a single note telling the
    // user that the share was not applied.
    const PreparedCheck check = prepared(fill(R"({"strategy":"{0}","positionPct":50})", strategy));
    EXPECT_EQ(check.costs.positionPct, 100);
    EXPECT_THAT(check.notes, ElementsAre(EndsWith("здесь не применяется.")));
  }
}

TEST_F(Check, MissingFundingIsANoteForAnIdeaButFailsAPerpetualGrid) {
  // No payments are stored here. A plain idea goes on with empty fundingBars and a note, whereas
  // the perpetual grid below refuses to run without them.
  const PreparedCheck check = prepared(R"({"fundingHistory":true})");
  EXPECT_THAT(check.costs.fundingBars, testing::IsEmpty());
  EXPECT_THAT(check.notes, ElementsAre(StartsWith("Историю фандинга получить не удалось (")));
  EXPECT_NE(errorOf([&] { prepared(R"({"strategy":"grid","grid":{"market":"perp"}})"); }), "");
}

TEST_F(Check, FundingThatStartsLateIsSpreadAndExplained) {
  storeFunding("okx");
  const PreparedCheck idea = prepared(R"({"exchange":"okx","maxBars":100,"fundingHistory":true,"carryPct":7})");
  // The last closed candle is that of 14 June. The payment made at 12:30 on that day falls on it,
  // and the one at the present moment belongs to the forming candle, so the sum is 0.001 and not
  // 0.002.
  EXPECT_EQ(idea.costs.fundingBars.back(), 0.001);
  // Both substrings must be in the same single note: two real payments, and the constant 7 % a
  // year for the days before them.
  EXPECT_THAT(idea.notes, ElementsAre(AllOf(HasSubstr("SOLUSDT на OKX (выплат: 2, с 2025-06-14)"),
                                            HasSubstr("постоянная ставка 7 % годовых. У OKX"))));

  const PreparedCheck grid =
      prepared(R"({"exchange":"okx","maxBars":100,"strategy":"grid","grid":{"market":"perp","direction":"short"}})");
  EXPECT_THAT(host.fetched, testing::Contains(HasSubstr("SOL-USDT-SWAP")));
  // A perpetual grid fills the days before the first payment with 0.01 % and not with the carry
  // rate that an idea uses. It also loads the candles of the swap itself.
  EXPECT_THAT(grid.notes, ElementsAre(AllOf(HasSubstr("направление: шорт."), HasSubstr("; до 2025-06-14 — 0,01 %")),
                                      StartsWith("У OKX публичный адрес")));
}

}  // namespace
}  // namespace mv
