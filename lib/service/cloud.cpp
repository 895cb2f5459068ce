#include "service/cloud.h"

#include "sync/engine.h"

namespace mv {

Task<Json> runCloudStatus(Context context, Json) { co_return context.cloud.state(); }

// Handlers all take (Context, Json) by value, as the router calls them, though these only read the body.
// NOLINTBEGIN(performance-unnecessary-value-param)
Task<Json> runCloudConnect(Context context, Json body) { return context.cloud.connect(toText(member(body, "lang"))); }

Task<Json> runCloudCheck(Context context, Json) { return context.cloud.check(); }

Task<Json> runCloud(Context context, Json) { return context.cloud.run(); }

Task<Json> runCloudDisconnect(Context context, Json) { return context.cloud.disconnect(); }
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace mv
