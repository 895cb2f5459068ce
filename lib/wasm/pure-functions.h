#pragma once

#include <string_view>

#include "support/json.h"

namespace mv {

/// Runs one of the few functions that the page needs at once, without a request to the worker (web/calc.js).
Json evaluate(std::string_view name, const Json& argument);

}  // namespace mv
