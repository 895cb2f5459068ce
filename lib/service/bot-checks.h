// The checks of the three bots. Each counts against the journal exactly like the check of an idea.
#pragma once

#include "service/attempt.h"
#include "service/context.h"

namespace mv {

/// Adds the 50/50 benchmark under `label`, and gives its curve in the report currency.
Series addHalfBenchmark(PreparedCheck& check, std::string label);

/// The journal's entry of a grid: a perpetual one takes the side and the leverage of its own settings.
Json gridEntryOf(const PreparedCheck& check);

/// A DCA plan buys without leverage, with the whole budget at hand and no funding history.
Json dcaRequest(const Json& body);
/// What a DCA plan adds to the prepared settings of `dcaRequest(body)`: its budget, once the pair is found plain.
void settleDca(PreparedCheck& check, const Json& body);

/// The carry's settings, which it reads on its own: it has neither an idea nor the costs of a position.
PreparedCheck carrySettings(const Json& body);

/// Unrecorded, a grid is still judged as if it were added to the journal.
Task<Json> checkGridBot(Context context, Json request, Recording recording);

/// "POST api/grid"
Task<Json> runGrid(Context context, Json body);
/// "POST api/grid/minutes": the same grid on minute candles and on its own over one window. It checks the model, not
/// a new idea, so nothing is recorded.
Task<Json> runGridMinutes(Context context, Json body);
/// "POST api/carry"
Task<Json> runCarry(Context context, Json body);
/// "POST api/dca"
Task<Json> runDca(Context context, Json body);

}  // namespace mv
