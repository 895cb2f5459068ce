// From rules to a plan.
#pragma once

#include "engine/indicators.h"
#include "engine/plan.h"
#include "engine/spec.h"

namespace mv {

/// The clean form of a rule set, its indicators' parameters resolved. Throws the message of the first fault.
/// For rules that arrive as JSON see `specFromJson` in engine/engine-json.h.
StrategySpec validateSpec(StrategySpec spec);

/// Validates the rules and decides them on the close of every candle.
Plan computeSignals(CandleSpan bars, const StrategySpec& spec);
Plan computeSignals(IndicatorCache& cache, const StrategySpec& spec);

/// Whether any condition reads a calendar field.
bool usesCalendar(const StrategySpec& spec);

}  // namespace mv
