// The routes of cloud sync.
#pragma once

#include "service/context.h"

namespace mv {

Task<Json> runCloudStatus(Context context, Json body);
Task<Json> runCloudConnect(Context context, Json body);
Task<Json> runCloudCheck(Context context, Json body);
Task<Json> runCloud(Context context, Json body);
Task<Json> runCloudDisconnect(Context context, Json body);

}  // namespace mv
