/*
 * Tests the stored records of paper sessions: how settings become a record, how a deletion is
 * marked, and how a second list or an imported file is joined to the first. Sessions and deletion
 * marks share one list in the store. A mark has to remain after the session, or a merge or an
 * import could bring the session back.
 */
#include "records/paper.h"

#include <gtest/gtest.h>

#include <random>

#include "support/dates.h"
#include "tests/support/fake-host.h"

namespace mv::test {
namespace {

Json create(FakeHost& host, std::string_view settings = "{}", const Costs& costs = {}) {
  return createSession(host, withMembers(json(R"({"symbol":"solusdt","strategy":"sma_trend"})"), json(settings)), costs,
                       7);
}

TEST(PaperRecord, IsStoredInItsFixedFormAndLeavesAMark) {
  FakeHost host;
  const Json id =
      create(host, R"({"strategy":"ladder","ladder":{"step":"50"},"exchange":"okx"})", {.fundingBars = {0}})["id"];
  // The id is generated, so a fixed word replaces it before the texts are compared.
  const auto stored = [&] { return replaceAll(stringify(sessionRecords(host.store())), toText(id), "ID"); };
  EXPECT_EQ(toText(id).size(), 10U);
  // Settings are put into one form (`solusdt` in upper case, "50" as the number 50), defaults are
  // written out, and funding among the costs sets `fundingHistory` and its exchange.
  EXPECT_EQ(
      stored(),
      R"([{"id":"ID","name":"Сессия","createdAt":"2025-06-15T12:30:00.000Z","exchange":"okx","symbol":"SOLUSDT","tf":"1D","strategy":"ladder","type":"ladder","params":{"step":50,"part":20},"spec":null,"capital":1000,"reportCcy":"USDT","startT":7,"feePct":0.1,"slipPct":0.05,"leverage":1,"carryPct":0,"maintPct":0.5,"positionPct":100,"cashYieldPct":0,"cashFlat":false,"fundingHistory":true,"fundingExchange":"okx","updatedAt":"2025-06-15T12:30:00.000Z"}])");

  host.advance(60);
  deleteSession(host, id);
  EXPECT_EQ(
      stored(),
      R"([{"id":"ID","name":"Сессия","createdAt":"2025-06-15T12:30:00.000Z","deleted":true,"deletedAt":"2025-06-15T12:31:00.000Z","updatedAt":"2025-06-15T12:31:00.000Z"}])");
  EXPECT_EQ(errorOf([&] { deleteSession(host, id); }), "Сессия не найдена");
}

TEST(PaperRecord, KeepsCapitalNameAndCountWithinLimits) {
  FakeHost host;
  // Amounts out of range move to the limits 10 and 1e9, while 0 and an object fall back to 1000.
  const std::pair<const char*, double> capitals[] = {
      {"5", 10}, {"0", 1000}, {"2e9", 1e9}, {"{}", 1000}, {"\"25\"", 25}};
  for (auto [given, capital] : capitals) EXPECT_EQ(create(host, fill(R"({"capital":{0}})", given))["capital"], capital);
  // The limit is 60 characters, not bytes: the Cyrillic letter kept as the 60th takes two bytes in
  // UTF-8.
  EXPECT_EQ(create(host, fill(R"({"name":"{0}яя"})", std::string(59, 'a')))["name"], std::string(59, 'a') + "я");
  EXPECT_EQ(errorOf([&] { create(host, R"({"strategy":"magic"})"); }), "Неизвестная стратегия");

  while (listSessions(host.store()).size() < MAX_SESSIONS) create(host);
  EXPECT_EQ(errorOf([&] { create(host); }), "Не больше 30 сессий: удалите ненужные");
  // Deleting frees a place, although the mark stays in the stored list.
  deleteSession(host, listSessions(host.store())[0]["id"]);
  EXPECT_EQ(errorOf([&] { create(host); }), "");
}

TEST(SessionMerge, KeepsTheLaterChangeThenTheDeletionAndForgetsOldMarks) {
  const Json here = json(R"([
    {"id":"edited","createdAt":"2025-03","updatedAt":"2025-05"}, {"id":"tie","createdAt":"2025-02","updatedAt":"2025-06"},
    {"id":"old","deleted":true,"deletedAt":"2025-03-16"}, {"id":"recent","deleted":true,"deletedAt":"2025-03-18"}])");
  const Json there = json(R"([null, {"id":5},
    {"id":"edited","createdAt":"2025-03","deleted":true,"deletedAt":"2025-04","updatedAt":"2025-04"},
    {"id":"tie","createdAt":"2025-02","deleted":true,"deletedAt":"2025-06","updatedAt":"2025-06"}])");
  // On the host's 15 June the mark of 16 March is 91 days old and gone; that of 18 March, 89 days
  // old, stays. At equal times the deletion wins (`tie`), while `edited` changed after its
  // deletion and lives. The result is ordered by `createdAt`, with an absent one first.
  EXPECT_EQ(mergeSessions(here, there, FakeHost::kStartSec * 1000), Json::array({here[3], there[3], here[0]}));
}

TEST(SessionMerge, DependsNeitherOnOrderNorOnRepeats) {
  std::mt19937 random(5);
  const double now = FakeHost::kStartSec * 1000;
  const auto someTime = [&] { return isoTime(now - static_cast<double>(random() % 4) * 40 * kDaySec * 1000); };
  const auto someRecords = [&] {
    Json records = Json::array();
    // Eight records share six possible ids, so at least one id repeats within each list, and four
    // possible times make ties likely.
    for (int k = 0; k < 8; ++k) {
      Json record = {
          {"id", numberText(static_cast<double>(random() % 6))}, {"name", random() % 3}, {"createdAt", someTime()}};
      if (random() % 3 > 0) record["updatedAt"] = someTime();
      if (random() % 3 == 0) record.update({{"deleted", true}, {"deletedAt", isoTime(now)}});
      records.push_back(record);
    }
    return records;
  };
  for (int round = 0; round < 100; ++round) {
    const Json a = someRecords();
    const Json b = someRecords();
    const Json c = someRecords();
    const Json merged = mergeSessions(a, b, now);
    // Three properties in turn: the order of the arguments, merging the same list again, and the
    // grouping of three lists must not matter.
    ASSERT_EQ(mergeSessions(b, a, now), merged);
    ASSERT_EQ(mergeSessions(merged, a, now), merged);
    ASSERT_EQ(mergeSessions(merged, c, now), mergeSessions(a, mergeSessions(b, c, now), now));
  }
}

TEST(SessionImport, AddsOnlyUnknownSessionsAndOnlyUpToTheLimit) {
  FakeHost host;
  host.store().set(kPaperKey, json(R"([{"id":"gone","deleted":true}])"));
  while (listSessions(host.store()).size() < 28) create(host);
  const Json file = json(R"([7, {"name":"no id"}, {"id":"gone"}, {"id":"a","createdAt":"then"}, {"id":"a"},
                             {"id":"b"}, {"id":"c","name":"third"}, {"id":"d"}])");
  // With 28 sessions two places are left, and `a` and `b` take them. `gone` stays deleted and the
  // second `a` is already known. `c` and `d` are reported by name, or by id where there is none.
  const SessionImport outcome = importSessions(host.store(), file);
  EXPECT_EQ(outcome.added, 2U);
  EXPECT_EQ(outcome.skipped, (std::vector<std::string>{"third", "d"}));
  // A missing `updatedAt` is taken from `createdAt`, so the import itself does not pass for a
  // later change.
  EXPECT_EQ(getSession(host.store(), "a")["updatedAt"], "then");
}

}  // namespace
}  // namespace mv::test
