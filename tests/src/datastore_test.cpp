/*
 * Exercises a folder of records on a real disk: which keys it accepts, how it writes, appends,
 * loads and clears, and what becomes of damaged data. A write replaces the whole record, but first
 * sets the old file aside if it is a damaged journal or one that the snapshot had to skip. The
 * tests compare full file listings, so stray files fail them.
 */
#include "datastore.h"

#include <gmock/gmock.h>

#include "helpers.h"

namespace mv::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

struct Datastore : testing::Test {
  TempFolder folder;
  StoreFolder store{folder.path()};
};

TEST_F(Datastore, RefusesEveryKeyThatIsNotOneOrTwoPlainNames) {
  for (const char* key : {"journal.json", "paper-log.jsonl", "cache/bybit_BTCUSDT_1h.json", "bare", ".hidden"}) {
    EXPECT_TRUE(validStoreKey(key)) << key;
  }
  // Two dots in a row are refused even inside a name, as in `a..b`, while the single leading dot
  // of `.hidden` passes.
  for (const std::string key :
       {"", ".", "./a", "a/.", "..", "a..b", "../a", "/a", "a/", "a//b", "a/b/c", "a\\b", "a b", "c:a", "ж.json"}) {
    EXPECT_EQ(failureOf([&] { store.write(key, "1"); }), "Неверный ключ хранилища: " + key);
    EXPECT_EQ(failureOf([&] { store.load(key); }), "Неверный ключ хранилища: " + key);
  }
  EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(Datastore, AMissingFolderReadsAsEmptyAndOnlyAWriteCreatesIt) {
  StoreFolder fresh(folder / "app/data");
  fresh.clearCandles();
  EXPECT_THAT(fresh.snapshot(), IsEmpty());
  EXPECT_EQ(fresh.load("journal.json"), std::nullopt);
  EXPECT_FALSE(fs::exists(folder / "app"));

  fresh.write("cache/a.json", "long old text");
  // A shorter text over a longer one shows that nothing of the old record stays: overwriting in
  // place would leave "newg old text".
  fresh.write("cache/a.json", "new");
  EXPECT_EQ(fresh.load("cache/a.json"), "new");
  EXPECT_THAT(folder.files(), ElementsAre("app/data/cache/a.json"));
  // `cache` is a valid key but a folder on the disk, so load throws; nullopt is kept for a record
  // that does not exist.
  EXPECT_NE(failureOf([&] { fresh.load("cache"); }), "");
}

TEST_F(Datastore, AppendsWholeLinesToLogsOnly) {
  store.append("log.jsonl", "a");
  store.append("log.jsonl", "b");
  EXPECT_EQ(folder.read("log.jsonl"), "a\nb\n");
  // Both keys point outside the folder, but this one gets the message about logs, so the ending is
  // checked before the key.
  EXPECT_EQ(failureOf([&] { store.append("../j.json", "a"); }), "Дописывать можно только журнал .jsonl: ../j.json");
  EXPECT_EQ(failureOf([&] { store.append("../j.jsonl", "a"); }), "Неверный ключ хранилища: ../j.jsonl");
}

TEST_F(Datastore, TheSnapshotHoldsTheSmallRecordsAndClearingTakesTheCandles) {
  for (const char* name :
       {"journal.json", "journal-keys.txt", "journal.tmp", "log.jsonl", "a b.json", "cache/bybit_X_1h.json",
        "cache/odd name.json", "cache/funding_x.json", "cache/pairs_x.json", "cache/note.txt"}) {
    folder.put(name, "[]");
  }
  // The byte 0xff never occurs in UTF-8, so this record is unreadable and the snapshot skips it
  // without failing.
  folder.put("rules.json", "\xff");
  EXPECT_THAT(store.snapshot(), ElementsAre(Key("cache/funding_x.json"), Key("cache/pairs_x.json")));

  // Only bybit_X_1h.json and `odd name.json` go: in the cache folder, .json files other than the
  // funding and pairs ones count as candles.
  store.clearCandles();
  EXPECT_THAT(folder.files(),
              ElementsAre("a b.json", "cache/funding_x.json", "cache/note.txt", "cache/pairs_x.json",
                          "journal-keys.txt", "journal.json", "journal.tmp", "log.jsonl", "rules.json"));
  // A folder that is not empty cannot be deleted like a file, and clearing must report that rather
  // than pass over it.
  folder.put("cache/folder.json/file", "");
  EXPECT_NE(failureOf([&] { store.clearCandles(); }), "");
}

TEST_F(Datastore, KeepsEachDamagedRecordBesideTheNewOne) {
  folder.put("journal.json", R"([{"cut)");
  folder.put("rules.json", "[0]");
  folder.put("cache/pairs_x.json", "{");
  // The first write of journal.json sets the cut text aside; the second finds sound JSON and makes
  // no copy. rules.json was sound from the start, and the damaged cache record is replaced without
  // a copy.
  for (const char* key : {"journal.json", "journal.json", "rules.json", "cache/pairs_x.json"}) store.write(key, "[1]");

  folder.put("journal.json", "[\"\xff\"]");  // damaged again, while the program runs
  // The second damaged journal gets the suffix -2, so the first copy is not overwritten.
  store.write("journal.json", "[2]");

  EXPECT_THAT(folder.files(), ElementsAre("cache/pairs_x.json", "journal.json", "journal.json.damaged",
                                          "journal.json.damaged-2", "rules.json"));
  EXPECT_EQ(folder.read("journal.json.damaged"), R"([{"cut)");
  EXPECT_EQ(folder.read("journal.json"), "[2]");
}

TEST_F(Datastore, KeepsARecordThatTheSnapshotMissedEvenWhenItIsReadableAgain) {
  folder.put("rules.json", "\xff");
  EXPECT_THAT(store.snapshot(), IsEmpty());
  folder.put("rules.json", R"(["the whole history"])");
  // The snapshot did not return this record, so its text is kept although it parses by now. Only
  // the first write does so; the second makes no further copy.
  store.write("rules.json", "[1]");
  store.write("rules.json", "[2]");
  EXPECT_THAT(folder.files(), ElementsAre("rules.json", "rules.json.damaged"));
  EXPECT_EQ(folder.read("rules.json.damaged"), R"(["the whole history"])");
}

TEST_F(Datastore, AFailedWriteLeavesTheRecordAsItWasAndNamesIt) {
  folder.put("journal.json", "damaged");
  // Folders with something in them stand where files are needed: at journal.tmp, which a write of
  // journal.json goes through, and at log.jsonl itself.
  folder.put("journal.tmp/obstacle", "");
  folder.put("log.jsonl/obstacle", "");
  EXPECT_EQ(failureOf([&] { store.write("journal.json", "[]"); }),
            "Не удалось сохранить journal.json в папке данных: File exists");
  EXPECT_EQ(failureOf([&] { store.append("log.jsonl", "{}"); }),
            "Не удалось сохранить log.jsonl в папке данных: Is a directory");
  // The old text is still under its own name, so a failed write does not leave a damaged record
  // moved aside with nothing in its place.
  EXPECT_EQ(folder.read("journal.json"), "damaged");
}

}  // namespace
}  // namespace mv::shell
