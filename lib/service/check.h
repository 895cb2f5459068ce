#pragma once

#include "service/attempt.h"
#include "service/context.h"

namespace mv {

/// Checks an idea or a custom rule set. Unrecorded, it is still judged as if it were added to the journal.
Task<Json> checkIdea(Context context, Json request, Recording recording);

/// "POST api/test"
Task<Json> runTest(Context context, Json body);

}  // namespace mv
