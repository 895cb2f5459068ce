// Answers that describe the market and record nothing. A coin or an exchange that fails gives a row with its message.
#pragma once

#include "service/context.h"

namespace mv {

/// "POST api/rates": the default coins' funding on the three exchanges, and the basis of their dated futures.
Task<Json> runRates(Context context, Json body);
/// "POST api/coins"
Task<Json> runCoins(Context context, Json body);
/// "POST api/state"
Task<Json> runState(Context context, Json body);

}  // namespace mv
