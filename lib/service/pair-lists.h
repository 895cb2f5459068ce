#pragma once

#include "service/context.h"

namespace mv {

/// "GET api/pairs": each exchange's symbols to BTC, or {error} in the place of an exchange that failed.
Task<Json> runPairs(Context context, Json body);

}  // namespace mv
