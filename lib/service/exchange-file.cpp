/*
 * Writes the user's records into one JSON object and merges such an object back into the store.
 * Export gathers journal, views, progress, sessions and rules; import validates first, then merges
 * part by part and reports what was gained. Counts from before the merge are kept to show how the
 * plank moved, and both directions leave their time in the sync state.
 */
#include "service/exchange-file.h"

#include <set>

#include "analysis/stats.h"
#include "records/my-rules.h"
#include "records/oosviews.h"
#include "records/paper.h"
#include "records/progress.h"
#include "support/dates.h"
#include "support/error.h"
#include "sync/state.h"

namespace mv {
namespace {

constexpr char kFileKind[] = "quarvel-sync";
constexpr int kFileVersion = 1;

Json arrayOf(std::span<const Json> items) { return Json::array_t(items.begin(), items.end()); }

/// Returns how many entries the journal gained.
Task<size_t> importJournal(Journal& journal, const Json& entries) {
  size_t before = 0;
  // Counted from the stored journal's own merge, which drops what is no entry.
  const Json merged = co_await journal.update([&](const Json& stored) {
    // Merging with nothing applies the same filter as the real merge. If 10 stored items include
    // one that is no entry, this gives 9; with 12 after the merge, 3 were gained, not 2.
    before = mergeJournals(stored, absent()).size();
    return mergeJournals(stored, entries);
  });
  co_return merged.size() - before;
}

std::set<std::string> liveRuleIds(const Store& store) {
  std::set<std::string> ids;
  for (const Json& record : allRules(store)) {
    if (isLiveRule(record)) ids.insert(toText(member(record, "id")));
  }
  return ids;
}

/// Returns how many rule sets are live that were not before.
size_t importRules(Store& store, const Json& records) {
  // A file without a list of rules changes none, and the store is not written.
  if (!records.is_array()) return 0;
  const std::set<std::string> before = liveRuleIds(store);
  writeRules(store, mergeRules(allRules(store), records));
  size_t added = 0;
  // Ids are compared rather than counts, because a merge can also delete. From {a, b} to {b, c}
  // one rule set was added, though the number stayed at 2.
  for (const std::string& id : liveRuleIds(store)) added += before.contains(id) ? 0 : 1;
  return added;
}

}  // namespace

Task<Json> syncExport(Context context, Json) {
  Json journal = co_await context.journal.all();
  Store& store = context.host.store();
  const std::string now = isoTime(context.host.nowMs());
  updateSyncState(store, {{"lastExport", now}});
  // The file's `at` equals the stored `lastExport`. The rules include those that are not live, so
  // that deletions travel too.
  co_return Json{{"kind", kFileKind},
                 {"v", kFileVersion},
                 {"at", now},
                 {"journal", std::move(journal)},
                 {"oosViews", arrayOf(readViews(store))},
                 {"progress", readProgress(store)},
                 {"sessions", listSessions(store)},
                 {"rules", allRules(store)}};
}

Task<Json> syncImport(Context context, Json file) {
  if (!isText(member(file, "kind"), kFileKind)) fail("Это не файл обмена «Мирел Васк»");
  // The only part that can be refused is checked before anything is written, so that a refused file changes nothing.
  const Json& progress = member(file, "progress");
  const bool hasProgress = truthy(member(progress, "lessons"));
  if (hasProgress) checkProgress(progress);
  Store& store = context.host.store();
  // Must be read before the journal is merged, as the old plank is worked out from it.
  const size_t attemptsBefore = context.journal.uniqueAttempts();

  const size_t journalAdded = co_await importJournal(context.journal, member(file, "journal"));
  // Without a list of views the stored value is left untouched.
  if (const Json& views = member(file, "oosViews"); views.is_array()) {
    store.set(kViewsKey, mergeViews(store.get(kViewsKey), views));
  }
  // `progress` refers into `file`, which is still alive after the awaits because the coroutine
  // holds it by value.
  if (hasProgress) saveProgress(store, progress);
  const auto sessions = importSessions(store, member(file, "sessions"));
  const size_t rulesAdded = importRules(store, member(file, "rules"));

  // Copied only if it is a string; anything else is stored as null.
  const Json& exportedAt = member(file, "at");
  updateSyncState(store, {{"lastImport", isoTime(context.host.nowMs())},
                          {"lastImportFrom", exportedAt.is_string() ? exportedAt : Json()}});
  // Read again after the merge. The plank rests on unique attempts, not on the number of journal
  // entries gained.
  const size_t attempts = context.journal.uniqueAttempts();
  co_return Json{{"journalAdded", journalAdded},
                 {"sessionsAdded", sessions.added},
                 {"rulesAdded", rulesAdded},
                 {"sessionsSkipped", sessions.skipped},
                 {"attempts", attempts},
                 {"plankBefore", plank(static_cast<double>(attemptsBefore))},
                 {"plank", plank(static_cast<double>(attempts))}};
}

Task<Json> runSyncStatus(Context context, Json) { co_return readSyncState(context.host.store()); }

}  // namespace mv
