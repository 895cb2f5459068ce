#pragma once

#include "service/context.h"

namespace mv {

/// "POST api/compare": holding against its calmer variants. Nothing is recorded.
Task<Json> runCompare(Context context, Json body);

/// "POST api/bots/compare": the bots by market regime. Each bot that had a result is recorded as an attempt.
Task<Json> runBotsCompare(Context context, Json body);

/// "POST api/bots/plan": what that comparison would do to the significance bar, without loading anything.
Task<Json> runBotsPlan(Context context, Json body);

}  // namespace mv
