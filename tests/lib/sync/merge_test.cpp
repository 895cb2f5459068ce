#include "sync/merge.h"

#include <gtest/gtest.h>

#include "records/journal.h"
#include "tests/support/fake-host.h"

namespace mv {
namespace {

using test::json;

const SyncedFile& journalFile() {
  for (const SyncedFile& file : syncedFiles()) {
    if (std::string_view(file.key) == kJournalKey) return file;
  }
  throw std::logic_error("the journal is not synchronised");
}

// A pass merges the Drive's copy with the local one and writes the result to both.
TEST(JournalSync, NeitherCopyLosesAnEntryAndThePassesSettle) {
  // Two checks that an older version wrote in one millisecond, and one of them already on the Drive.
  const Json check = json(R"({"time":"2025-06-15T12:30:00.000Z","symbol":"SOLUSDT","tf":"1D","strategy":"sma_cross"})");
  const Json other = withMembers(check, {{"tf", "4h"}});
  const Json local = Json::array({check, check, other});
  const Json drive = Json::array({check});

  const Json merged = journalFile().merge(drive, local, 0);
  EXPECT_EQ(merged, Json::array({check, check, other}));
  EXPECT_TRUE(same(journalFile().merge(local, drive, 0), merged));
  // The read-back finds nothing missing, and a device with the Drive's copy takes all of it.
  EXPECT_TRUE(same(journalFile().merge(merged, merged, 0), merged));
  EXPECT_TRUE(same(journalFile().merge(merged, drive, 0), merged));
}

}  // namespace
}  // namespace mv
