// The routes that read and change the user's own records.
#pragma once

#include "service/context.h"

namespace mv {

Task<Json> runJournal(Context context, Json body);
/// The journal's counts and its newest entries, marked as the whole journal marks them: what the page shows of it.
Task<Json> runJournalRecent(Context context, Json body);

Task<Json> runProgress(Context context, Json body);
Task<Json> runProgressSave(Context context, Json body);

Task<Json> runRules(Context context, Json body);
Task<Json> runRuleSave(Context context, Json body);
Task<Json> runRuleRename(Context context, Json body);
Task<Json> runRuleDelete(Context context, Json body);

}  // namespace mv
