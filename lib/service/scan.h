// Many ideas on many coins and candle sizes at once. Every combination is an attempt and raises the bar.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "service/context.h"

namespace mv {

inline constexpr size_t SCAN_MAX = 1000;

/// "POST api/scan/plan": how many combinations a scan would take and how high the bar could rise. Loads no candles.
Task<Json> runScanPlan(Context context, Json body);

/// "POST api/scan"
Task<Json> runScan(Context context, Json body);

/// The same scan in parts, for instances of the layer that share the work (web/scan-helpers.js). Together they answer
/// what `runScan` does, byte for byte, and record the same attempts.
///
/// "POST device/scan/start", with the scan's request: its id, a ticket for its other parts, and its groups of
/// candles, each downloaded and kept on the device. A group to be worked out is the number of its candles; one whose
/// candles failed is null, as it is a part already.
Task<Json> runScanStart(Context context, Json body);
/// "POST device/scan/group", {request, id, group}, on any instance: the part that one group makes. It needs no
/// journal.
Task<Json> runScanGroup(Context context, Json body);
/// "POST device/scan/part", {ticket, group, part}: takes a group's part, on the instance that started the scan.
Task<Json> runScanPart(Context context, Json body);
/// "POST device/scan/join", {ticket}: the scan's answer from the parts of all its groups, with the attempts recorded.
Task<Json> runScanJoin(Context context, Json body);
/// "POST device/scan/drop", {ticket}: forgets a scan that will not be joined.
Task<Json> runScanDrop(Context context, Json body);

/// What an instance holds of the scans it started in parts, until their join.
struct ScanParts {
  struct Pending {
    Json request;
    std::string id;
    std::vector<Json> parts;  ///< of each group, in their order; null until it has come
  };
  std::map<size_t, Pending> pending;
  size_t last = 0;
};

}  // namespace mv
