#include "records/journal.h"

#include <gtest/gtest.h>

#include "tests/support/fake-host.h"

namespace mv {
namespace {

using test::FakeHost;
using test::json;

Json entry(std::string_view changes = "{}") {
  return withMembers(json(R"({"symbol":"SOLUSDT","tf":"1D","strategy":"sma_cross","params":{"slow":50,"fast":20}})"),
                     json(changes));
}

TEST(AttemptKey, HasTheFormThatOtherDevicesDerive) {
  EXPECT_EQ(attemptKey(entry(R"({"slipPct":"1e-7","params":{"я":1.0,"9":[null],"10":{"b":2,"B":1}},"wf":{}})")),
            R"({"benchmark":"coin","carryPct":0,"cashFlat":false,"cashYieldPct":0,"exchange":"bybit","feePct":0.1,)"
            R"("fundingHistory":false,"leverage":1,"maxBars":5000,"params":{"10":{"B":1,"b":2},"9":[null],"я":1},)"
            R"("positionPct":100,"reportCcy":"USDT","side":"long","slipPct":1e-7,"strategy":"sma_cross",)"
            R"("symbol":"SOLUSDT","tf":"1D","wf":{"isYears":2,"oosMonths":6}})");
}

TEST(AttemptKey, IgnoresOnlyWhatCannotChangeAResult) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"{}", R"({"time":"x","bars":7,"toT":1,"tExcess":2,"scan":"s","params":{"fast":20,"slow":50}})", true},
      {"{}", R"({"carryPct":5,"fundingHistory":true,"cashYieldPct":4})", true},
      {R"({"leverage":2})", R"({"leverage":2,"carryPct":5})", false},
      {R"({"side":"short"})", R"({"side":"short","fundingHistory":true})", false},
      {R"({"benchmark":"cash"})", R"({"benchmark":"cash","cashYieldPct":4})", false},
      {R"({"cashFlat":true})", R"({"cashFlat":true,"cashYieldPct":4})", false},
      {"{}", R"({"feePct":0})", false},
  };
  for (auto [a, b, same] : cases) EXPECT_EQ(attemptKey(entry(a)) == attemptKey(entry(b)), same) << b;
}

TEST(Journal, RecordsRepeatsWithoutCountingThem) {
  FakeHost host;
  Journal journal(host);
  const Json batch[] = {entry(R"({"tExcess":1})"), entry(R"({"tf":"4h"})"), entry(R"({"tf":"4h","time":"own"})")};
  EXPECT_EQ(journal.attemptsWith(batch), 2);
  EXPECT_EQ(journal.uniqueAttempts(), 0);
  EXPECT_EQ(journal.addAttempts(batch), 2);
  EXPECT_EQ(journal.addAttempt(entry()), 2);

  EXPECT_EQ(readJournal(host.store())[0],
            withMembers(json(R"({"time":"2025-06-15T12:30:00.000Z"})"), entry(R"({"tExcess":1,"tMethod":"log"})")));
  const Json marked = markRepeats(readJournal(host.store()));
  EXPECT_EQ(marked[2]["time"], "own");
  EXPECT_FALSE(marked[1].contains("tMethod"));
  Json repeats;
  for (const Json& row : marked) repeats.push_back(row["repeatOf"]);
  EXPECT_EQ(repeats, json("[null,null,2,1]"));
}

TEST(Journal, NeverWritesTwoEntriesOfOneTimeAndKey) {
  FakeHost host;
  Journal journal(host);
  journal.addAttempt(entry());
  journal.addAttempt(entry());
  journal.addAttempt(entry(R"({"tf":"4h"})"));
  const Json batch[] = {entry(R"({"tf":"1h"})"), entry()};
  journal.addAttempts(batch);
  const Json twice[] = {entry(R"({"tf":"1h"})"), entry(R"({"tf":"1h"})"), entry(R"({"time":"own"})")};
  journal.addAttempts(twice);

  // Within one millisecond: a repeat moves on, another setting does not, and a batch moves as a whole.
  std::vector<std::string> times;
  for (const Json& stored : readJournal(host.store())) times.push_back(toText(stored["time"]));
  EXPECT_EQ(times, (std::vector<std::string>{"2025-06-15T12:30:00.000Z", "2025-06-15T12:30:00.001Z",
                                             "2025-06-15T12:30:00.000Z", "2025-06-15T12:30:00.002Z",
                                             "2025-06-15T12:30:00.002Z", "2025-06-15T12:30:00.000Z",
                                             "2025-06-15T12:30:00.001Z", "own"}));
  EXPECT_EQ(mergeJournals(host.store().get(kJournalKey), absent()).size(), times.size());
}

TEST(Journal, CountsAfreshWhenTheRecordIsReplaced) {
  FakeHost host;
  Journal journal(host);
  journal.addAttempt(entry());
  host.store().set(kJournalKey, Json::array({entry(R"({"tf":"4h"})"), entry(R"({"tf":"1h"})"), entry()}));
  EXPECT_EQ(journal.uniqueAttempts(), 3);
  host.store().set(kJournalKey, "damaged");
  EXPECT_EQ(journal.addAttempt(entry()), 1);
}

TEST(MergeJournals, KeepsEveryEntryOnceInOrderOfTime) {
  const Json old = entry(R"({"unknown":[1]})");
  const Json first = entry(R"({"time":"1"})");
  const Json sameScan = entry(R"({"time":"1","tf":"4h"})");
  const Json repeat = entry(R"({"time":"2"})");
  EXPECT_EQ(
      mergeJournals(Json::array({repeat, first, nullptr}), Json::array({first, sameScan, old, 7, Json::object()})),
      Json::array({old, first, sameScan, repeat}));
}

TEST(MergeJournals, KeepsAsManyEntriesOfOneTimeAndKeyAsTheFullerJournal) {
  // As older versions wrote them: one time and key, and y differing from x only in what is no part of the key.
  const Json x = entry(R"({"time":"1"})");
  const Json y = entry(R"({"time":"1","bars":7})");
  const Json other = entry(R"({"time":"1","tf":"4h"})");
  const std::tuple<Json, Json, Json> cases[] = {
      {Json::array({x, x, other}), Json::array(), Json::array({x, x, other})},
      {Json::array(), Json::array({x, x, other}), Json::array({x, x, other})},
      {Json::array({x, x}), Json::array({x, x}), Json::array({x, x})},
      {Json::array({x, other}), Json::array({x, x, x}), Json::array({x, other, x, x})},
      {Json::array({y}), Json::array({x, y}), Json::array({y, x})},
  };
  for (const auto& [a, b, merged] : cases)
    EXPECT_EQ(mergeJournals(a, b), merged) << stringify(a) << " + " << stringify(b);
}

}  // namespace
}  // namespace mv
