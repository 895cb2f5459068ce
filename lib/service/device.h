#pragma once

#include "service/context.h"

namespace mv {

/// "POST device/clear": removes the candle caches and nothing else.
Task<Json> runClear(Context context, Json body);

}  // namespace mv
