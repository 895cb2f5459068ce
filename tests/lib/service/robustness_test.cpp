// The answers of the analysis, the scan and the replay, and what each of them records.
#include <gmock/gmock.h>

#include <optional>

#include "engine/strategies.h"
#include "market/data.h"
#include "records/oosviews.h"
#include "service/service.h"
#include "support/dates.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

// Lists three coins on the fake exchanges, so any other coin that an analysis or a scan asks for
// fails to load and can be used to test skipping.
class Robustness : public testing::Test {
 protected:
  Robustness() {
    unsigned seed = 0;
    for (const char* symbol : {"BTCUSDT", "ETHUSDT", "SOLUSDT"}) list(symbol, 1400, ++seed);
  }

  /// The series go on for ten days beyond the clock.
  void list(const char* symbol, int count, unsigned seed) {
    // Of the count + 10 candles, ten days' worth lie ahead of the clock, so advancing the host
    // reveals new candles without changing the series.
    exchanges.add(symbol, "1D",
                  randomWalk({.count = count + 10, .lastOpen = host.nowSec() + 10 * kDaySec, .seed = seed}));
  }

  /// A request about a trend rule on SOLUSDT, with the given members replaced.
  Json post(const char* url, std::string_view changes = "{}") {
    const Json request =
        json(R"({"symbol":"SOLUSDT","strategy":"sma_trend","params":{"period":20},"monteCarlo":false})");
    // Progress calls are appended and not cleared between requests, so a test has to compare them
    // before its next request that reports progress.
    return host.run(service->call("POST", url, withMembers(request, json(changes)),
                                  [this](int done, int total) { progress.emplace_back(done, total); }));
  }

  std::string refusal(const char* url, std::string_view changes) {
    return errorOf([&] { post(url, changes); });
  }

  Json journal() { return host.journal(); }
  size_t views() { return readViews(host.store()).size(); }

  static std::vector<std::string> each(const Json& list, std::string_view name) {
    std::vector<std::string> texts;
    for (const Json& item : list) texts.push_back(toText(member(item, name)));
    return texts;
  }

  FakeHost host;
  FakeExchanges exchanges{host};
  // Optional so that a test can emplace a new service over the same host. That acts as a restart:
  // the stored records stay and whatever the old service held in memory goes.
  std::optional<Service> service{std::in_place, host};
  std::vector<std::pair<int, int>> progress;
};

TEST_F(Robustness, AnAnalysisRecordsAViewAndItsWalkForwardAndRepeatsItsFigures) {
  const Json check = post("api/test");
  const Json first = post("api/analysis", R"({"monteCarlo":true})");
  EXPECT_EQ(first["total"], check["strategy"]["total"]);
  // SOLUSDT itself is left out, and the five coins without candles are reported as skipped instead
  // of failing the analysis.
  EXPECT_THAT(each(first["coins"], "symbol"), ElementsAre("BTCUSDT", "ETHUSDT"));
  EXPECT_EQ(first["skippedCoins"], json(R"(["XRPUSDT","DOGEUSDT","ADAUSDT","LINKUSDT","AVAXUSDT"])"));
  EXPECT_EQ(first["venue"]["exchange"], "binance");
  EXPECT_THAT(progress, ElementsAre(Pair(1, 3), Pair(2, 3), Pair(3, 3)));
  // The first look at the held-out part has no earlier views to report; the second analysis below
  // reports one, so the count leaves out the current view.
  EXPECT_EQ(first["holdout"]["seenText"], nullptr);
  EXPECT_EQ(first["walkForward"]["attempts"], 2) << "with its windows it is an attempt of its own";
  // The analysis adds one entry, for its walk-forward; its plain figures are those of the check
  // above and are not recorded again.
  ASSERT_EQ(journal().size(), 2u);
  EXPECT_EQ(journal()[1]["wf"], json(R"({"isYears":2,"oosMonths":6})"));
  // The journal keeps 3 decimal places, so it may differ from the answer by up to half a
  // thousandth.
  EXPECT_NEAR(toNumber(journal()[1]["tExcess"]), toNumber(first["walkForward"]["result"]["tExcess"]), 5e-4);

  const Json second = post("api/analysis", R"({"monteCarlo":true})");
  EXPECT_EQ(first["monteCarlo"]["random"]["runs"], 1000);
  // The random runs must come out the same for the same request, or a repeated analysis would show
  // other odds.
  EXPECT_EQ(second["monteCarlo"], first["monteCarlo"]);
  EXPECT_EQ(second["walkForward"]["repeat"], true);
  EXPECT_THAT(toText(second["holdout"]["seenText"]), HasSubstr("видели 1 раз —"));

  EXPECT_EQ(post("api/analysis/walkforward", R"({"walkForward":{"isYears":"1","oosMonths":"12"}})")["tooShort"], true);
  // The attempts go from 2 to 3, so neither the repeated walk-forward nor the one refused as too
  // short counted. The windows are part of what makes an attempt different.
  EXPECT_EQ(post("api/analysis/walkforward", R"({"walkForward":{"isYears":1,"oosMonths":6}})")["attempts"], 3);
  // The four entries are the check, two walk-forwards with the default windows and one with 1 year
  // and 6 months; the short one left none.
  EXPECT_EQ(journal().size(), 4u);
  // Only the two full analyses count as views; the separate walk-forward route adds none.
  EXPECT_EQ(views(), 2u);
}

TEST_F(Robustness, APairToBtcIsTriedOnOtherCoinsAgainstBtcInTheReportCurrency) {
  const Json answer = post("api/analysis", R"({"symbol":"SOLUSDT/BTCUSDT","walkForward":false})");
  EXPECT_THAT(each(answer["coins"], "symbol"), ElementsAre("ETH/BTC"));
  EXPECT_EQ(answer["walkForward"], nullptr);
  // This has to stand before the api/test call below, which does write to the journal.
  EXPECT_TRUE(journal().empty());
  EXPECT_EQ(answer["venue"]["total"], answer["total"]) << "the stand-in exchanges have the same candles";
  // The other coin's figure must equal a separate check of ETHUSDT/BTCUSDT, which proves that it
  // went through the same costs and the same conversion.
  EXPECT_EQ(answer["coins"][0]["strategy"], post("api/test", R"({"symbol":"ETHUSDT/BTCUSDT"})")["strategy"]["total"]);
}

TEST_F(Robustness, WhatIsRefusedOrDoesNotApplyRecordsNothing) {
  EXPECT_EQ(refusal("api/analysis", R"({"walkForward":{"isYears":5}})"), "Окно изучения: от 1 до 4 лет");
  // 3.5 lies between 3 and 12, so the refusal shows that a window must also be a whole number of
  // months.
  EXPECT_EQ(refusal("api/analysis/walkforward", R"({"walkForward":{"isYears":1,"oosMonths":3.5}})"),
            "Окно проверки: от 3 до 12 месяцев");
  EXPECT_TRUE(host.fetched.empty());

  const Json unavailable = json(R"({"unavailable":"Для этой идеи проверка пока недоступна."})");
  for (const char* request : {R"({"strategy":"grid"})", R"({"strategy":"const_share"})"}) {
    const Json answer = post("api/analysis", request);
    // The analysis as a whole still answers for these two strategies; just the three blocks are
    // replaced by the explanation.
    for (const char* block : {"holdout", "walkForward", "monteCarlo"}) EXPECT_EQ(answer[block], unavailable);
    EXPECT_EQ(post("api/analysis/walkforward", request), unavailable);
  }
  EXPECT_EQ(journal().size() + views(), 0u);
}

TEST_F(Robustness, AScanIsPlannedWithoutCandles) {
  // By default, every idea on every coin to USDT and every candle size of the ideas.
  const auto onUsdt =
      std::count_if(allIdeas().begin(), allIdeas().end(), [](const Idea& idea) { return !idea.needsBtcPair; });
  // The expected number is built from the engine's own lists, so adding an idea, a coin or a
  // candle size needs no change here.
  EXPECT_EQ(post("api/scan/plan")["combos"], static_cast<size_t>(onUsdt) * SYMBOLS.size() * std::size(IDEA_TFS));
  const Json plan = post(
      "api/scan/plan",
      R"({"ideas":["donchian","alt_btc_sma","magic"],"symbols":["solusdt","SOLBTC"],"tfs":["1m","4h","1D","1h"]})");
  // The unknown idea and the 1m candle drop out, leaving three sizes. Donchian runs on both
  // symbols, 2 × 3 = 6, and alt_btc_sma on SOLBTC alone, 3 more.
  EXPECT_EQ(plan["combos"], 9);
  EXPECT_NEAR(toNumber(plan["plankAfterMax"]), std::sqrt(2 * std::log(9)), 1e-12);
  EXPECT_EQ(refusal("api/scan/plan", R"({"tfs":["1m"]})"), "Выберите хотя бы одну идею, монету и свечу");
  // What a list names twice counts once.
  EXPECT_EQ(post("api/scan/plan", stringify({{"ideas", std::vector<std::string>(1001, "donchian")},
                                             {"symbols", {"SOLUSDT", "solusdt"}},
                                             {"tfs", {"1D", "1D"}}}))["combos"],
            1);
  // One distinct coin more than the limit allows; the refusal must come before a download is
  // tried.
  std::vector<std::string> coins(1001);
  for (size_t i = 0; i < coins.size(); ++i) coins[i] = "C" + std::to_string(i) + "USDT";
  EXPECT_EQ(refusal("api/scan", stringify({{"ideas", {"donchian"}}, {"symbols", coins}, {"tfs", {"1D"}}})),
            "Слишком много комбинаций (1001): не больше 1000");
  EXPECT_TRUE(host.fetched.empty());
}

TEST_F(Robustness, AScanGoesOnPastFailuresAndCountsItsRowsAsSingleChecks) {
  const char* request =
      R"({"ideas":["donchian","const_share","sma_short"],"symbols":["XRPUSDT","SOLUSDT"],"tfs":["1D"],"leverage":2})";
  const Json scan = post("api/scan", request);
  EXPECT_THAT(each(scan["rows"], "key"), ElementsAre("donchian", "sma_short"));
  // Six combinations were asked for. The coin without candles is one skipped item for its whole
  // group and not one for each idea, while const_share fails by itself on SOLUSDT because of the
  // leverage.
  ASSERT_EQ(scan["skipped"].size(), 2u);
  EXPECT_THAT(toText(scan["skipped"][0]), StartsWith("XRPUSDT 1D: "));
  EXPECT_THAT(toText(scan["skipped"][1]), StartsWith("Постоянная доля монеты, остальное в кэше, SOLUSDT 1D: Плечо"));
  EXPECT_EQ(scan["newAttempts"], 2);
  EXPECT_EQ(journal().back()["scan"], scan["id"]);
  // Repeating the scan finds both rows among the recorded attempts, so the bar for significance
  // does not rise again.
  EXPECT_EQ(post("api/scan", request)["newAttempts"], 0);

  // Empty params stand for the idea's defaults, which are what a scan uses. The single check
  // therefore meets the same attempt and must match the row exactly.
  const Json check = post("api/test", R"({"strategy":"sma_short","params":{},"leverage":2})");
  EXPECT_EQ(check["repeat"], true);
  EXPECT_EQ(scan["rows"][1]["total"], check["strategy"]["total"]);
  EXPECT_EQ(scan["rows"][1]["tExcess"], check["tExcess"]);
}

TEST_F(Robustness, AScanInPartsAnswersAndRecordsAsTheWholeScan) {
  const Json request = json(
      R"({"ideas":["donchian","const_share","sma_short"],"symbols":["XRPUSDT","SOLUSDT","ETHUSDT"],"tfs":["1D"],"leverage":2})");
  const auto call = [&](const char* url, const Json& body) { return host.run(service->call("POST", url, body)); };
  const auto refusalOf = [&](const char* url, const Json& body) { return errorOf([&] { call(url, body); }); };
  const std::string whole = stringify(call("api/scan", request));
  const Json wholeJournal = journal();

  // The journal, its log and its index are emptied together and the service is rebuilt. Otherwise
  // the second run would find the attempts of the first, and its text could not equal the whole
  // scan's.
  host.run(host.store().writeTexts({{kJournalKey, "[]"}, {kJournalLogKey, ""}, {kJournalIndexKey, ""}}));
  service.emplace(host);
  const Json started = call("device/scan/start", request);
  const Json& ticket = started["ticket"];
  // A group is one coin with one candle size, so three coins on 1D give three groups.
  ASSERT_EQ(started["groups"].size(), 3u);
  EXPECT_TRUE(started["groups"][0].is_null()) << "the coin that has no candles is its part already";
  EXPECT_EQ(started["groups"][1], json(whole)["rows"][0]["bars"]) << "a group to be worked out is its candles' count";
  // Groups are numbered from 0, so 3 is the first number past the end.
  EXPECT_EQ(refusalOf("device/scan/group", {{"request", request}, {"id", "x"}, {"group", 3}}),
            "Нет такой группы свечей в скане");
  EXPECT_EQ(refusalOf("device/scan/part", {{"ticket", 7}, {"group", 1}, {"part", Json::object()}}),
            "Части скана не сходятся с его планом");
  // Each part travels as its text, as it does between the instances of the layer.
  for (const size_t index : {2, 1}) {
    // The parts are worked out and handed in as 2 and then 1, so joining has to restore the order
    // of the plan whatever the order of arrival.
    const Json part = call("device/scan/group", {{"request", request}, {"id", started["id"]}, {"group", index}});
    call("device/scan/part",
         json(fill(R"({"ticket":{0},"group":{1},"part":{2}})", stringify(ticket), index, stringify(part))));
  }
  // Group 1 has already been delivered, and a part is accepted once; a second one could otherwise
  // replace good rows with an empty object.
  EXPECT_EQ(refusalOf("device/scan/part", {{"ticket", ticket}, {"group", 1}, {"part", Json::object()}}),
            "Нет такой группы свечей в скане");
  // Parts alone write nothing. The journal is filled at the join, which keeps an abandoned scan
  // from raising the number of attempts.
  EXPECT_EQ(journal().size(), 0u);

  // Comparing texts covers the order of members, the rows, the skipped items and the scan's id.
  // The journal is compared in the same way below.
  EXPECT_EQ(stringify(call("device/scan/join", {{"ticket", ticket}})), whole);
  EXPECT_EQ(stringify(journal()), stringify(wholeJournal));
  // A successful join uses up the ticket, so the same scan cannot be recorded twice.
  EXPECT_EQ(refusalOf("device/scan/join", {{"ticket", ticket}}), "Части скана не сходятся с его планом");
  // A scan whose groups have not all come is not joined, and records nothing.
  const Json unfinished = call("device/scan/start", request);
  EXPECT_EQ(refusalOf("device/scan/join", {{"ticket", unfinished["ticket"]}}), "Части скана не сходятся с его планом");
  EXPECT_EQ(stringify(journal()), stringify(wholeJournal));
}

TEST_F(Robustness, AReplayGivesTheRecordedFiguresOfflineAfterMoreCandlesCame) {
  // The first six entries, 0 to 5, cover different routes and settings: a pair counted in BTC,
  // unusual costs, a constant share, custom rules, a grid and a row of a scan.
  post("api/test", R"({"symbol":"SOLUSDT/BTCUSDT","reportCcy":"BTC"})");
  post(
      "api/test",
      R"({"leverage":2,"carryPct":9,"positionPct":60,"cashYieldPct":4,"cashFlat":true,"benchmark":"cash","maxBars":600})");
  post("api/test", R"({"strategy":"const_share"})");
  post("api/test",
       R"({"strategy":"custom","spec":{"side":"short","entry":{"conditions":[{"left":"dow","op":"==","right":3}]}}})");
  post("api/grid", R"({"strategy":"grid","grid":{"levels":9}})");
  post("api/scan", R"({"ideas":["donchian"],"symbols":["ETHUSDT"],"tfs":["1D"]})");
  host.advance(5 * kDaySec);
  // Brings newer candles into the cache, so the replays have to cut the history at each entry's
  // own end. It is also the journal's seventh entry, which the loop leaves out.
  post("api/test");
  // Taken after the last ordinary check, so that any download made by a replay shows up in the
  // comparison at the end.
  const size_t downloads = host.fetched.size();

  for (size_t index = 0; index < 6; ++index) {
    const Json replay = post("api/replay", fill(R"({"index":{0}})", index));
    const Json& entry = replay["entry"];
    SCOPED_TRACE(stringify(entry));
    EXPECT_EQ(replay["sameHistory"], true);
    EXPECT_EQ(replay["result"]["repeat"], true) << "it arrives at the entry's own attempt key";
    // The journal holds totals to 4 places and tExcess to 3, so the replayed figures are rounded
    // likewise before comparing.
    EXPECT_EQ(roundToDecimals(toNumber(replay["result"]["strategy"]["total"]), 4), entry["strategyTotal"]);
    EXPECT_EQ(roundToDecimals(toNumber(replay["result"]["tExcess"]), 3), entry["tExcess"]);
    // Entry 3 has custom rules and entry 4 is a grid; neither can be expressed as an idea, so the
    // answer carries null.
    EXPECT_EQ(replay["idea"].is_null(), index == 3 || index == 4);
  }
  EXPECT_THAT(stringify(post("api/replay", R"({"index":0})")["judged"]["cons"]), HasSubstr("съели"));
  EXPECT_EQ(host.fetched.size(), downloads);
  // Six replays have added nothing: the count is still that of the seven checks.
  EXPECT_EQ(journal().size(), 7u);
}

TEST_F(Robustness, AReplayOfAFirstCheckGivesItsFiguresAfterADeeperOne) {
  const Json first = post("api/test", R"({"maxBars":600})");
  EXPECT_EQ(first["bars"], 600);
  post("api/test", R"({"maxBars":1000})");
  // The deeper check has put older candles into the cache by now. They must not influence a
  // request for 600, or the same check would change its figures with the state of the cache.
  const Json again = post("api/test", R"({"maxBars":600})");
  EXPECT_EQ(again["strategy"]["total"], first["strategy"]["total"]);
  EXPECT_EQ(again["hold"]["total"], first["hold"]["total"]);

  // What an older program recorded: an attempt on one candle fewer than it asked for.
  post("api/test", R"({"maxBars":599})");
  Json entries = Json::array();
  for (const Json& entry : journal()) entries.push_back(entry);
  // Entry 3 follows the checks of 600, 1000 and 600 candles. It now asks for 600 but records 599
  // bars, so a replay has to go by the bars recorded and not by the depth asked for.
  entries[3]["maxBars"] = 600;
  host.store().set(kJournalKey, entries);

  // From here on a request to an exchange throws, so a replay succeeds only if the cached candles
  // are enough.
  exchanges.intercept = [](const std::string&) -> HttpResponse { fail("Нет связи с биржей: offline"); };
  for (const int index : {0, 3}) {
    const Json replay = post("api/replay", fill(R"({"index":{0}})", index));
    const Json& entry = replay["entry"];
    SCOPED_TRACE(stringify(entry));
    EXPECT_EQ(replay["sameHistory"], true);
    EXPECT_EQ(replay["result"]["bars"], entry["bars"]);
    EXPECT_EQ(roundToDecimals(toNumber(replay["result"]["strategy"]["total"]), 4), entry["strategyTotal"]);
    EXPECT_EQ(roundToDecimals(toNumber(replay["result"]["hold"]["total"]), 4), entry["holdTotal"]);
  }
}

TEST_F(Robustness, AReplayFindsAMovedEntryAndRefusesWhatCannotBeRepeated) {
  post("api/scan", R"({"ideas":["donchian","macd_cross"],"symbols":["SOLUSDT"],"tfs":["1D"]})");
  // The index points at entry 0, but the time and the key belong to entry 1, as when entries have
  // moved since the list was shown. The replay must follow them and answer with index 1.
  const Json wanted = {{"index", 0}, {"time", journal()[1]["time"]}, {"key", attemptKey(journal()[1])}};
  EXPECT_EQ(post("api/replay", stringify(wanted))["index"], 1);

  // Another journal, as a restart would find it.
  host.run(host.store().writeTexts(
      {{kJournalKey, R"([{"strategy":"carry","params":{"regimes":90}},{"strategy":"donchian","wf":{}},
      {"strategy":"dca","params":{"regimes":90}},{"strategy":"dca"},{"strategy":"donchian","symbol":"SOLUSDT"}])"},
       {kJournalLogKey, ""},
       {kJournalIndexKey, ""}}));
  // The replacement above also clears the log and the index, so the new service sees just the five
  // entries written there.
  service.emplace(host);
  // This entry has no recorded figures or bars, so the replay runs but cannot claim the same
  // history.
  EXPECT_EQ(post("api/replay", R"({"index":4})")["sameHistory"], false);
  // The first case carries the time and key of an entry that is gone, which is told apart from a
  // plain bad index. With five entries, 5 is the first index out of range. Two of the entries are
  // both dca, and the regimes in the params decide which message is given.
  const std::pair<std::string, const char*> cases[] = {
      {stringify(wanted), "Журнал изменился"},
      {R"({"index":5})", "Такой записи в журнале нет"},
      {R"({"index":-1})", "Такой записи в журнале нет"},
      {R"({"index":0})", "Запись carry"},
      {R"({"index":1})", "Запись проверки на будущем"},
      {R"({"index":2})", "Запись сравнения ботов"},
      {R"({"index":3})", "Запись DCA"},
  };
  for (const auto& [request, message] : cases) EXPECT_THAT(refusal("api/replay", request), StartsWith(message));
}

}  // namespace
}  // namespace mv::test
