#pragma once

#include <string>
#include <vector>

#include "support/json-fwd.h"

namespace mv {

/// Compact JSON with the members of every object sorted by code units: equal content gives equal text on any device.
std::string stable(const Json& value);

/// A record's `time` as it is compared: the text, empty when there is none.
std::string timeOf(const Json& record);

/// The records as an array, oldest first; those of one time keep their order.
Json sortedByTime(std::vector<Json> records);

}  // namespace mv
