/*
 * Tests the record store: the desktop kind, which reads from memory and sends its writes over a
 * bridge, and the limited set of readings that a store keeps by key. The fixture plays the far
 * side of the bridge. It answers reads at once but holds back the answer to each write, so a test
 * decides when a write ends and whether it fails.
 */
#include "records/store.h"

#include <gmock/gmock.h>

#include <deque>

#include "tests/support/fake-host.h"

namespace mv::test {
namespace {

using testing::ElementsAre;

/// A desktop store whose writes stay unanswered until the test finishes or fails them.
struct DesktopStore : testing::Test {
  using Answer = std::optional<std::string>;

  void open(const Json& snapshot = Json::object(), const Answer& log = std::nullopt) {
    // `snapshot` and `log` are copied into the callback because it outlives this call, while
    // `this` reaches the fixture's queues.
    store = bridgeStore([=, this](std::string_view cmd, std::string_view key, std::string_view text) {
              const Deferred<Answer> answer;
              if (cmd == "store_set") {
                sent.push_back(fill("{0}={1}", key, text));
                unanswered.push_back(answer);
              } else {
                answer.resolve(cmd == "store_snapshot" ? stringify(snapshot) : log);
              }
              return answer.task();
            }).take();
  }

  void finishWrite(const char* failure = nullptr) {
    // The write leaves the queue before it is answered, because the answer lets the store send its
    // next write, which joins the same queue.
    const auto write = unanswered.front();
    unanswered.pop_front();
    failure ? write.reject(std::make_exception_ptr(Error(failure))) : write.resolve(std::nullopt);
  }

  std::unique_ptr<Store> store;
  std::vector<std::string> sent;
  std::deque<Deferred<Answer>> unanswered;
};

TEST_F(DesktopStore, OpensWithTheRecordsThatParseAndTheLastLogLine) {
  open({{"rules.json", "[1]"}, {"journal.json", "[{"}}, "one\ntwo\n");
  EXPECT_EQ(store->get("rules.json"), json("[1]"));
  EXPECT_TRUE(isAbsent(store->get("journal.json")));
  // Of the log only the last line is held, and an append replaces it.
  EXPECT_EQ(store->text(kPaperLogKey), "two\n");
  store->append(kPaperLogKey, "three").take();
  EXPECT_EQ(store->text(kPaperLogKey), "three\n");
}

TEST_F(DesktopStore, SendsWritesInOrderAndReportsAFailureOnce) {
  open();
  store->set("a.json", json(R"({"x":[1]})"), Layout::pretty);
  store->set("b.json", 2);
  store->set("c.json", 3);
  auto flush = store->flush();
  store->set("d.json", 4);
  // One write is under way at a time; b is sent when a is answered.
  EXPECT_EQ(sent.size(), 1U);
  finishWrite();
  finishWrite("disk full");
  // The flush covers a, b and c: the failure of b neither stops c from being sent nor ends the
  // wait early.
  EXPECT_FALSE(flush.done());
  finishWrite();
  ASSERT_TRUE(flush.done()) << "a flush does not wait for later writes";
  EXPECT_EQ(errorOf([&] { flush.take(); }), "disk full");

  finishWrite();
  EXPECT_EQ(errorOf([&] { store->flush().take(); }), "");
  EXPECT_THAT(sent, ElementsAre("a.json={\n \"x\": [\n  1\n ]\n}", "b.json=2", "c.json=3", "d.json=4"));
  // Memory keeps the value although its write failed.
  EXPECT_EQ(store->get("b.json"), 2);
}

TEST_F(DesktopStore, AFailedWriteFailsEveryRequestWhoseChangeItCarried) {
  open();
  std::vector<Task<>> flushes;
  for (int i = 0; i < 3; ++i) {
    // While [0] is under way, the items 1 and 2 gather in one following write, so its failure
    // belongs to both of their flushes.
    store->extend("journal.json", std::vector<Json>(1, i));
    flushes.push_back(store->flush());
  }
  finishWrite();
  finishWrite("disk full");
  EXPECT_THAT(sent, ElementsAre("journal.json=[0]", "journal.json=[0,1,2]"));
  std::vector<std::string> failures;
  failures.reserve(flushes.size());
  for (auto& flush : flushes) failures.push_back(errorOf([&] { flush.take(); }));
  EXPECT_THAT(failures, ElementsAre("", "disk full", "disk full"));
}

TEST_F(DesktopStore, AnExtendedRecordIsWrittenExactlyAsAWholeOneWouldBe) {
  open({{"log.json", "[]"}});
  // The nested empty object and the bracket inside a string would mislead an extension that
  // searched the text for its end.
  const Json item = json(R"({"a":{"b":[1,{}]},"c":"]"})");
  for (const Layout layout : {Layout::pretty, Layout::compact}) {
    for (const size_t count : {0, 1, 2, 0, 1}) {
      const uint64_t revision = store->revision("log.json");
      // An extension by no items sends a write too; `finishWrite` relies on it, since it takes the
      // front of the queue without checking.
      store->extend("log.json", std::vector<Json>(count, item), layout);
      finishWrite();
      EXPECT_EQ(sent.back(), "log.json=" + stringify(store->get("log.json"), layout));
      // Extending leaves the revision as it was.
      EXPECT_EQ(store->revision("log.json"), revision);
    }
  }
  store->set("log.json", Json::array({7}));
  store->extend("log.json", std::vector<Json>(1, 8));
  finishWrite();
  finishWrite();
  EXPECT_EQ(sent.back(), "log.json=[7,8]");
  EXPECT_EQ(store->revision("log.json"), 1U);
}

TEST(KeptReadings, LastUntilTheirRecordIsSavedAndNeverOutliveANewerText) {
  const auto store = memoryStore();
  const auto held = [&](const char* key) {
    const std::any* kept = store->kept(key);
    // 0 means that nothing is kept, so the readings kept below are all other numbers.
    return kept ? std::any_cast<int>(*kept) : 0;
  };
  const uint64_t start = store->saves();
  store->keep("a", 1, 1, start);
  store->keep("b", 2, 1, start);
  store->save("a", "newer").take();
  EXPECT_EQ(held("a"), 0);
  EXPECT_EQ(held("b"), 2);

  store->keep("c", 3, 1, start);
  EXPECT_EQ(held("c"), 0) << "its text was loaded before a save, and may be older than the record";
  store->clearCandles().take();
  EXPECT_EQ(held("b"), 0);

  const uint64_t now = store->saves();
  // One unit below the limit: the next reading, of weight 2, goes over it and pushes this one out.
  store->keep("big", 4, Store::kMostKeptWeight - 1, now);
  store->keep("small", 5, 2, now);
  EXPECT_EQ(held("big"), 0) << "the oldest goes first";
  EXPECT_EQ(held("small"), 5);
  // Heavier than the whole limit, so it is turned away and `small` keeps its place.
  store->keep("huge", 6, Store::kMostKeptWeight + 1, now);
  EXPECT_EQ(held("huge"), 0);
  EXPECT_EQ(held("small"), 5);
}

}  // namespace
}  // namespace mv::test
