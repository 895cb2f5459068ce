/*
 * Adapts requests on the journal, progress and rules to the functions that do the work, picking
 * arguments out of the body and shaping answers; only the count in runJournalRecent is validated
 * here.
 */
#include "service/user-records.h"

#include <algorithm>
#include <cmath>

#include "records/journal.h"
#include "records/my-rules.h"
#include "records/progress.h"
#include "support/error.h"

namespace mv {

// elements gives only a view of the journal's array, so the whole chain stays in one expression,
// which keeps a temporary alive while markRepeats reads it.
Task<Json> runJournal(Context context, Json) { co_return markRepeats(elements(co_await context.journal.all())); }

Task<Json> runJournalRecent(Context context, Json body) {
  const Json& count = member(body, "count");
  // A missing count is no number and is refused before get is called. The negated comparison
  // refuses NaN too, and the floor test refuses 2.5.
  if (!count.is_number() || !(count.get<double>() >= 0) || count.get<double>() != std::floor(count.get<double>()))
    fail("Сколько записей журнала показать: целое число от 0");
  // No page shows more than the whole journal, so a larger count is as good as all.
  const auto wanted = static_cast<size_t>(std::min(count.get<double>(), 1e9));
  Journal::Recent recent = co_await context.journal.recent(wanted);
  co_return Json{{"records", context.journal.size()},
                 {"attempts", context.journal.uniqueAttempts()},
                 {"from", recent.from},
                 {"entries", std::move(recent.entries)}};
}

Task<Json> runProgress(Context context, Json) { co_return readProgress(context.host.store()); }

Task<Json> runProgressSave(Context context, Json body) { co_return saveProgress(context.host.store(), body); }

Task<Json> runRules(Context context, Json) { co_return listRules(context.host.store()); }

Task<Json> runRuleSave(Context context, Json body) { co_return saveRule(context.host, body); }

Task<Json> runRuleRename(Context context, Json body) {
  co_return renameRule(context.host, member(body, "id"), member(body, "name"));
}

Task<Json> runRuleDelete(Context context, Json body) {
  deleteRule(context.host, member(body, "id"));
  co_return Json{{"ok", true}};
}

}  // namespace mv
