// Many ideas on many coins and candle sizes at once. Every combination is an attempt and raises the bar.
#pragma once

#include "service/context.h"

namespace mv {

inline constexpr size_t SCAN_MAX = 1000;

/// "POST api/scan/plan": how many combinations a scan would take and how high the bar could rise. Loads no candles.
Task<Json> runScanPlan(Context context, Json body);

/// "POST api/scan"
Task<Json> runScan(Context context, Json body);

}  // namespace mv
