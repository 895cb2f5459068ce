// The routes of paper trading: they load what a session needs, and leave the rest to lib/records.
#pragma once

#include "service/context.h"

namespace mv {

/// "GET api/paper": the live sessions; those beyond the limit carry `over`.
Task<Json> runPaperList(Context context, Json body);
/// "POST api/paper/create": nothing is written unless the session's candles and settings are in order.
Task<Json> runPaperCreate(Context context, Json body);
/// "POST api/paper/status"
Task<Json> runPaperStatus(Context context, Json body);
/// "POST api/paper/portfolio"
Task<Json> runPaperPortfolio(Context context, Json body);
/// "POST api/paper/delete"
Task<Json> runPaperDelete(Context context, Json body);
/// "POST api/paper/csv"
Task<Json> runPaperCsv(Context context, Json body);
/// "POST device/paper-update": recalculates every session and logs the results.
Task<Json> runPaperUpdate(Context context, Json body);

}  // namespace mv
