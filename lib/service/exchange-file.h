// The exchange file, which carries the user's records to another device by hand.
#pragma once

#include "service/context.h"

namespace mv {

/// "GET api/sync/export"
Task<Json> syncExport(Context context, Json body);

/// "POST api/sync/import": adds what is missing here. Only a rule set can be deleted by it, through a newer mark.
Task<Json> syncImport(Context context, Json file);

/// "GET api/sync/status"
Task<Json> runSyncStatus(Context context, Json body);

}  // namespace mv
