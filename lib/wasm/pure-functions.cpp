#include "wasm/pure-functions.h"

#include "analysis/stats.h"
#include "bots/bots-json.h"
#include "engine/costs.h"
#include "engine/engine-json.h"
#include "records/journal.h"
#include "service/attempt.h"
#include "support/error.h"

namespace mv {

Json evaluate(std::string_view name, const Json& argument) {
  if (name == "attemptKey") return attemptKey(argument);
  if (name == "attempt") return attemptOf(argument);
  if (name == "validateSpec") return validateSpec(argument);
  if (name == "plank") return plank(toNumber(argument));
  if (name == "liquidationDistance") {
    return liquidationDistance(toNumber(member(argument, "leverage")), toNumber(member(argument, "maintPct")));
  }
  if (name == "gridStep") return gridStepPct(readGrid(argument));
  throw Error("Не найдено", UNKNOWN_ROUTE);
}

}  // namespace mv
