#pragma once

#include "service/context.h"

namespace mv {

/// Describes the calculation layer to its clients. It is the same throughout a version: the build stores it as
/// meta.json.
Json metaPayload();

/// "GET api/meta"
Task<Json> runMeta(Context context, Json body);

}  // namespace mv
