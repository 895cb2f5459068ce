#include "service/user-records.h"

#include "records/journal.h"
#include "records/my-rules.h"
#include "records/progress.h"

namespace mv {

Task<Json> runJournal(Context context, Json) { co_return markRepeats(elements(co_await context.journal.all())); }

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
