/*
 * Tests the journal of strategy attempts on a simulated host: the key that tells two settings
 * apart, the writing of entries, and the merging of two journals. An added entry goes to the log
 * as one line; a fold moves the log into the record and refreshes an index that holds the counts
 * and the newest entries. The tests restart the journal over the same store, change the stored
 * texts behind its back, and compare its answers with a plain reading of the whole. The host's
 * clock stands still here, so expected times are exact.
 */
#include "records/journal.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/fake-host.h"

namespace mv {
namespace {

using test::FakeHost;
using test::json;

// `changes` replaces top-level members as a whole: a given `params` drops `slow` and `fast`
// instead of adding to them. Two bare entries are repeats of each other and carry no time.
Json entry(std::string_view changes = "{}") {
  return withMembers(json(R"({"symbol":"SOLUSDT","tf":"1D","strategy":"sma_cross","params":{"slow":50,"fast":20}})"),
                     json(changes));
}

// The key is one canonical text. Absent settings get their defaults, members are sorted as text
// ("10" before "9", "B" before "b"), and numbers take one form: the string "1e-7" becomes 1e-7 and
// 1.0 becomes 1. A change in this text would split one setting into two.
TEST(AttemptKey, HasTheFormThatOtherDevicesDerive) {
  EXPECT_EQ(attemptKey(entry(R"({"slipPct":"1e-7","params":{"я":1.0,"9":[null],"10":{"b":2,"B":1}},"wf":{}})")),
            R"({"benchmark":"coin","carryPct":0,"cashFlat":false,"cashYieldPct":0,"exchange":"bybit","feePct":0.1,)"
            R"("fundingHistory":false,"leverage":1,"maxBars":5000,"params":{"10":{"B":1,"b":2},"9":[null],"я":1},)"
            R"("positionPct":100,"reportCcy":"USDT","side":"long","slipPct":1e-7,"strategy":"sma_cross",)"
            R"("symbol":"SOLUSDT","tf":"1D","wf":{"isYears":2,"oosMonths":6}})");
}

TEST(AttemptKey, IgnoresOnlyWhatCannotChangeAResult) {
  // Each case holds two sets of changes and whether their keys agree. A cost counts where it can
  // act: `carryPct` is ignored for an unleveraged long but splits the keys at leverage 2, and
  // `cashYieldPct` matters with a cash benchmark or `cashFlat`.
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

/// A journal opened on the host's store, as a restarted program opens it.
Journal& opened(FakeHost& host, std::optional<Journal>& journal) {
  // `emplace` destroys the previous journal first, so references returned by earlier calls dangle
  // from here on. What the new journal knows comes from the host's store.
  journal.emplace(host);
  host.run(journal->open());
  return *journal;
}

// An absent key and an empty text both come back as an empty string.
std::string stored(FakeHost& host, const char* key) { return host.run(host.store().load(key)).value_or(""); }

TEST(Journal, RecordsRepeatsWithoutCountingThem) {
  FakeHost host;
  std::optional<Journal> kept;
  Journal& journal = opened(host, kept);
  const Json batch[] = {entry(R"({"tExcess":1})"), entry(R"({"tf":"4h"})"), entry(R"({"tf":"4h","time":"own"})")};
  // Asks how many settings there would be with the batch, without writing it. The two 4h entries
  // differ only in time and count as one.
  EXPECT_EQ(journal.attemptsWith(batch), 2);
  EXPECT_EQ(journal.uniqueAttempts(), 0);
  EXPECT_EQ(journal.addAttempts(batch), 2);
  // `tExcess` is no part of the key, so the bare entry repeats the first one: the count stays 2
  // while the journal grows to four entries.
  EXPECT_EQ(journal.addAttempt(entry()), 2);

  EXPECT_EQ(host.journal()[0],
            withMembers(json(R"({"time":"2025-06-15T12:30:00.000Z"})"), entry(R"({"tExcess":1,"tMethod":"log"})")));
  const Json marked = markRepeats(elements(host.journal()));
  EXPECT_EQ(marked[2]["time"], "own");
  EXPECT_FALSE(marked[1].contains("tMethod"));
  Json repeats;
  // `repeatOf` is the position, counted from 1, of the first entry with the same key: entry 3
  // repeats entry 2, and entry 4 repeats entry 1.
  for (const Json& row : marked) repeats.push_back(row["repeatOf"]);
  EXPECT_EQ(repeats, json("[null,null,2,1]"));
}

TEST(Journal, NeverWritesTwoEntriesOfOneTimeAndKey) {
  FakeHost host;
  std::optional<Journal> kept;
  opened(host, kept).addAttempt(entry());
  // Across a restart and a fold, as within one run.
  host.run(opened(host, kept).compact());
  Journal& journal = opened(host, kept);
  journal.addAttempt(entry());
  journal.addAttempt(entry(R"({"tf":"4h"})"));
  // The bare entry already stands at .000 and .001, so the batch takes .002, its 1h entry too,
  // although that setting was still free at .000.
  const Json batch[] = {entry(R"({"tf":"1h"})"), entry()};
  journal.addAttempts(batch);
  // 1h is taken at .002 alone, so the first one goes to .000 and its twin in the same batch to
  // .001. A time that the caller gives is kept.
  const Json twice[] = {entry(R"({"tf":"1h"})"), entry(R"({"tf":"1h"})"), entry(R"({"time":"own"})")};
  opened(host, kept).addAttempts(twice);

  // Within one millisecond: a repeat moves on, another setting does not, and a batch moves as a whole.
  std::vector<std::string> times;
  for (const Json& each : host.journal()) times.push_back(toText(each["time"]));
  EXPECT_EQ(times, (std::vector<std::string>{"2025-06-15T12:30:00.000Z", "2025-06-15T12:30:00.001Z",
                                             "2025-06-15T12:30:00.000Z", "2025-06-15T12:30:00.002Z",
                                             "2025-06-15T12:30:00.002Z", "2025-06-15T12:30:00.000Z",
                                             "2025-06-15T12:30:00.001Z", "own"}));
  EXPECT_EQ(mergeJournals(host.journal(), absent()).size(), times.size());
}

TEST(Journal, AppendsOnlyToTheLogAndFoldsItIntoTheRecordInItsForm) {
  FakeHost host;
  std::optional<Journal> kept;
  // Written by a version that kept the whole journal alone.
  const Json old = Json::array({entry(R"({"time":"2025-01-01T00:00:00.000Z"})"), entry(R"({"tf":"4h"})")});
  host.run(host.store().writeTexts({{kJournalKey, stringify(old, Layout::pretty)}}));
  Journal& journal = opened(host, kept);
  EXPECT_EQ(journal.uniqueAttempts(), 2);
  const std::string before = stored(host, kJournalKey);
  journal.addAttempt(entry(R"({"tf":"1h"})"));
  journal.addAttempt(entry());
  EXPECT_EQ(stored(host, kJournalKey), before);
  EXPECT_EQ(split(stored(host, kJournalLogKey), '\n').size(), 3u);  // two lines and the end

  // `all` folds before it answers: afterwards the record holds all four entries in the pretty form
  // and the log is empty.
  const Json all = host.run(journal.all());
  EXPECT_EQ(all.size(), 4u);
  EXPECT_EQ(all, host.journal());
  EXPECT_EQ(stored(host, kJournalKey), stringify(all, Layout::pretty));
  EXPECT_EQ(stored(host, kJournalLogKey), "");
  Journal& restarted = opened(host, kept);
  // Three settings in four entries: the bare entry added last repeats the one of January.
  EXPECT_EQ(std::pair(restarted.uniqueAttempts(), restarted.size()), std::pair(size_t{3}, size_t{4}));
  restarted.addAttempt(entry(R"({"tf":"1w"})"));
  host.run(restarted.compact());
  EXPECT_EQ(stored(host, kJournalKey), stringify(host.journal(), Layout::pretty));
  EXPECT_EQ(opened(host, kept).uniqueAttempts(), 4);
}

TEST(Journal, CountsAJournalOfAnEarlierVersionOnceAndWritesItAnewInTheRecordsForm) {
  FakeHost host;
  std::optional<Journal> kept;
  const Json old = Json::array({entry(R"({"time":"2025-01-01T00:00:00.000Z"})"), entry(R"({"tf":"4h"})"), entry()});
  // Stored in the compact layout, so the fold at the end has to rewrite the old text too and not
  // just add to it.
  host.run(host.store().writeTexts({{kJournalKey, stringify(old)}}));
  EXPECT_EQ(opened(host, kept).uniqueAttempts(), 2);
  // The next start counts from the index that the first one kept, not from the record.
  host.run(host.store().writeTexts({{kJournalKey, "[]"}}));
  EXPECT_EQ(std::pair(opened(host, kept).uniqueAttempts(), kept->size()), std::pair(size_t{2}, size_t{3}));
  host.run(host.store().writeTexts({{kJournalKey, stringify(old)}}));
  opened(host, kept).addAttempt(entry(R"({"tf":"1h"})"));
  host.run(kept->compact());
  EXPECT_EQ(stored(host, kJournalKey), stringify(host.journal(), Layout::pretty));
  EXPECT_EQ(host.journal().size(), 4u);
}

TEST(Journal, AKillInTheMiddleOfAFoldLosesAndDoublesNothing) {
  FakeHost host;
  std::optional<Journal> kept;
  Journal& journal = opened(host, kept);
  journal.addAttempt(entry());
  host.run(journal.compact());
  journal.addAttempt(entry(R"({"tf":"4h"})"));
  journal.addAttempt(entry());
  const auto files = [&] {
    std::vector<std::pair<std::string, std::string>> texts;
    // The keys stand in the order in which a fold writes them. The loop below relies on it to
    // build each half-finished state.
    for (const char* key : {kJournalIndexKey, kJournalKey, kJournalLogKey}) texts.emplace_back(key, stored(host, key));
    return texts;
  };
  // The two snapshots enclose the fold that `all` makes: one entry in the record and two in the
  // log before it, three in the record after it.
  const auto before = files();
  const Json whole = host.run(journal.all());
  const auto after = files();
  ASSERT_EQ(whole.size(), 3u);
  // The fold writes the index, then the record, then empties the log: a kill may fall after either of the first two.
  for (const size_t written : {1, 2}) {
    std::vector<std::pair<std::string, std::string>> left;
    // With 1, the new index meets the old record and the full log. With 2, the record already has
    // the entries that the log still lists, and adding the two up would give five entries instead
    // of three.
    for (size_t i = 0; i < 3; ++i) left.push_back(i < written ? after[i] : before[i]);
    host.run(host.store().writeTexts(left));
    Journal& restarted = opened(host, kept);
    EXPECT_EQ(std::pair(restarted.uniqueAttempts(), restarted.size()), std::pair(size_t{2}, size_t{3})) << written;
    EXPECT_EQ(host.run(restarted.recent(3)).entries, markRepeats(elements(whole))) << written;
    // Reading the whole also completes the interrupted fold, so the record has its full text
    // again.
    EXPECT_EQ(host.run(restarted.all()), whole) << written;
    EXPECT_EQ(stored(host, kJournalKey), stringify(whole, Layout::pretty)) << written;
  }
}

TEST(Journal, CountsTheRecordAgainWhenTheIndexHoldsAnythingButItsDigits) {
  FakeHost host;
  std::optional<Journal> kept;
  Journal& journal = opened(host, kept);
  journal.addAttempts(std::vector{entry(), entry(R"({"tf":"4h"})")});
  host.run(journal.compact());
  const std::string index = stored(host, kJournalIndexKey);
  // The settings' hashes and times, packed on the second line: a capital or any other letter spoils it.
  const size_t keys = index.find('\n') + 1;
  for (const char wrong : {'A', 'g', ' '}) {
    std::string spoiled = index;
    // Spoils the first character of each packed setting. The step must equal the width of one
    // setting, because the loop ends only where it lands exactly on the newline.
    for (size_t at = keys; spoiled[at] != '\n'; at += 28) spoiled[at] = wrong;
    host.run(host.store().writeTexts({{kJournalIndexKey, spoiled}}));
    Journal& restarted = opened(host, kept);
    // This setting is a known repeat, so the count stays 2. A spoiled hash taken as it stands
    // would not match it, and the repeat would count as a third setting.
    EXPECT_EQ(restarted.addAttempt(entry()), 2) << wrong;
  }
}

TEST(Journal, PassesOverAPieceOfALineThatAKillLeft) {
  FakeHost host;
  std::optional<Journal> kept;
  opened(host, kept).addAttempt(entry());
  // The piece has no newline at its end, so the next entry must not be glued to it: both whole
  // entries have to be read back.
  host.run(host.store().writeTexts({{kJournalLogKey, stored(host, kJournalLogKey) + R"({"time":"2025-06-15T12)"}}));
  Journal& journal = opened(host, kept);
  journal.addAttempt(entry(R"({"tf":"4h"})"));
  EXPECT_EQ(host.journal().size(), 2u);
  EXPECT_EQ(std::pair(journal.uniqueAttempts(), journal.size()), std::pair(size_t{2}, size_t{2}));
}

/// The newest entries as the whole journal marks them. Those that the index and the log hold are answered without
/// the record: it is made to say otherwise while they are asked for.
void expectRecentAsWhole(FakeHost& host, Journal& journal, size_t held) {
  const Json marked = markRepeats(elements(host.journal()));
  ASSERT_EQ(journal.size(), marked.size());
  // The counts lie on both sides of each border: nothing, up to what is held, one more, the whole
  // journal and more than it has. `min` keeps the unsigned subtraction from wrapping for the last.
  for (const size_t count : {size_t{0}, size_t{1}, held / 2, held, held + 1, marked.size(), marked.size() + 5}) {
    const size_t from = marked.size() - std::min(count, marked.size());
    const Json expected(marked.begin() + static_cast<std::ptrdiff_t>(from), marked.end());
    const std::string record = stored(host, kJournalKey);
    const bool fromIndex = count <= held;
    if (fromIndex) host.run(host.store().writeTexts({{kJournalKey, "[]"}}));
    const Journal::Recent recent = host.run(journal.recent(count));
    if (fromIndex) host.run(host.store().writeTexts({{kJournalKey, record}}));
    EXPECT_EQ(recent.from, from) << count;
    EXPECT_EQ(recent.entries, expected) << count;
  }
}

TEST(Journal, AnswersTheNewestEntriesFromTheIndexAndTheLog) {
  FakeHost host;
  std::optional<Journal> kept;
  const Json old = Json::array({entry(R"({"time":"2025-01-01T00:00:00.000Z"})"), entry(R"({"tf":"4h"})"), entry()});
  host.run(host.store().writeTexts({{kJournalKey, stringify(old, Layout::pretty)}}));
  expectRecentAsWhole(host, opened(host, kept), 3);

  // More than the index keeps, with repeats of the oldest entries among them.
  std::vector<Json> batch;
  for (size_t i = 0; i < Journal::kTail + 100; ++i) batch.push_back(entry(R"({"maxBars":)" + std::to_string(i) + "}"));
  batch.push_back(entry(R"({"tf":"4h"})"));
  kept->addAttempts(batch);
  kept->addAttempt(entry());
  const size_t total = 3 + batch.size() + 1;
  // The index holds the first three entries and the log all those added since, so no count up to
  // the total needs the record.
  expectRecentAsWhole(host, *kept, total);

  host.run(kept->compact());
  // After the fold the log is empty and the index keeps the newest `kTail` entries; older ones
  // have to come from the record.
  expectRecentAsWhole(host, *kept, Journal::kTail);
  // Repeats a setting of the batch that lies before the kept tail, so the answer must know the
  // position of an entry that it does not hold.
  kept->addAttempt(entry(R"({"maxBars":7})"));
  expectRecentAsWhole(host, opened(host, kept), Journal::kTail + 1);  // reading more folds the log
  expectRecentAsWhole(host, *kept, Journal::kTail);

  // Another device's older entry goes in before the newest ones and moves their positions.
  bool changed = false;
  host.run(kept->update(
      [&](const Json& journal) {
        // By its time the entry falls between January and June. The June entries move up one
        // place, and the `repeatOf` numbers that point past it must follow.
        return mergeJournals(journal, Json::array({entry(R"({"time":"2025-03-01T00:00:00.000Z","tf":"1h"})")}));
      },
      &changed));
  ASSERT_TRUE(changed);
  expectRecentAsWhole(host, *kept, Journal::kTail);
  expectRecentAsWhole(host, opened(host, kept), Journal::kTail);
}

TEST(MergeJournals, KeepsEveryEntryOnceInOrderOfTime) {
  // An entry without a time sorts before those that have one, and a member unknown to the program
  // is kept.
  const Json old = entry(R"({"unknown":[1]})");
  const Json first = entry(R"({"time":"1"})");
  const Json sameScan = entry(R"({"time":"1","tf":"4h"})");
  const Json repeat = entry(R"({"time":"2"})");
  // The null, the 7 and the empty object are no entries and drop out. `first` is in both journals
  // and appears once.
  EXPECT_EQ(
      mergeJournals(Json::array({repeat, first, nullptr}), Json::array({first, sameScan, old, 7, Json::object()})),
      Json::array({old, first, sameScan, repeat}));
}

TEST(MergeJournals, KeepsAsManyEntriesOfOneTimeAndKeyAsTheFullerJournal) {
  // As older versions wrote them: one time and key, and y differing from x only in what is no part of the key.
  const Json x = entry(R"({"time":"1"})");
  const Json y = entry(R"({"time":"1","bars":7})");
  const Json other = entry(R"({"time":"1","tf":"4h"})");
  // One x against three gives three, with the missing two appended after what is there. In the
  // last case y pairs with its exact equal, so the entry added is x, which the first journal
  // lacks, and not a second y.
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
