// Many ideas on many coins and candle sizes at once. Every combination is an attempt and raises the bar.
#pragma once

#include "service/context.h"

namespace mv {

inline constexpr size_t SCAN_MAX = 1000;

/// "POST api/scan/plan": how many combinations a scan would take and how high the bar could rise. Loads no candles.
Task<Json> runScanPlan(Context context, Json body);

/// "POST api/scan"
Task<Json> runScan(Context context, Json body);

/// The same scan in parts, for instances of the layer that share the work (web/scan-helpers.js). Together they answer
/// what `runScan` does, byte for byte.
///
/// "POST device/scan/start", with the scan's request: its id, and its groups of candles, each downloaded and kept on
/// the device. A group whose candles failed is already its part; the others are the number of their candles.
Task<Json> runScanStart(Context context, Json body);
/// "POST device/scan/group", {request, id, group}: the part that one group makes. It needs no journal.
Task<Json> runScanGroup(Context context, Json body);
/// "POST device/scan/join", {request, id, groups}: the scan's answer from the parts of all its groups, in their order,
/// with the attempts recorded.
Task<Json> runScanJoin(Context context, Json body);

}  // namespace mv
