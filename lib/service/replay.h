#pragma once

#include "service/context.h"

namespace mv {

/// The request that repeats a journal entry: preparing it arrives at the recorded settings again.
Json replayReq(const Json& entry);

/// "POST api/replay": a journal entry recomputed from the candles on the device. It neither records nor downloads.
Task<Json> runReplay(Context context, Json body);

}  // namespace mv
