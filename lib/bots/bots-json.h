// The bots' settings and results as requests, stored records and the interface hold them.
#pragma once

#include "bots/carry.h"
#include "bots/compare.h"
#include "bots/dca.h"
#include "bots/grid.h"
#include "bots/ladder.h"
#include "bots/regimes.h"
#include "support/json.h"

namespace mv {

/// Each reads and checks a bot's settings. A member that is missing, null or empty takes its default.
GridParams normalizeGrid(const Json& given);
/// A grid's settings as they are while typed, unchecked: what a hint on the form may be worked out from.
GridParams readGrid(const Json& given);
CarryParams normalizeCarry(const Json& given);
DcaParams normalizeDca(const Json& given, double budget = kDefaultBudget);
LadderParams normalizeLadder(const Json& given);

/// A grid's stored form: only the bounds of its mode, and the perpetual's members only on a perpetual. Attempt keys
/// are made of this and of the forms below, so their members must never change.
Json gridParamsOf(const GridParams& params);
Json toJson(const CarryParams& params);
Json toJson(const DcaParams& params);
Json toJson(const LadderParams& params);

/// Every member of a grid's settings, for an answer.
Json toJson(const GridParams& params);
/// Quantities and profits are scaled from an investment of 1 to `capital`.
Json toJson(const GridEvent& event, double capital = 1);
Json toJson(const GridOrder& order, double capital = 1);
Json gridMarkers(std::span<const GridEvent> events);
/// Why a grid stopped, in words; null while it runs.
Json haltWordJson(const std::optional<GridHalt>& halt);
/// Why a grid stopped, as a key ("stop", "take", "liquidation"); null while it runs.
Json haltKeyJson(const std::optional<GridHalt>& halt);

/// `BOT_PRESETS` and `PRESETS`.
Json botPresets();
Json variantPresets();

/// {windows, summary}
Json toJson(std::span<const RegimeWindow> rows);
/// `bars` are the candles that were compared.
Json toJson(const Comparison& comparison, CandleSpan bars);

}  // namespace mv
