// The full analysis and the robustness checks as the interface reads them, with the sentences that explain them.
#pragma once

#include "analysis/diagnostics.h"
#include "analysis/montecarlo.h"
#include "analysis/walkforward.h"
#include "support/json.h"

namespace mv {

Json toJson(const FullAnalysis& analysis);
Json toJson(const HoldoutAnswer& answer);
Json toJson(const WalkForwardAnswer& answer);
Json toJson(const MonteCarloAnswer& answer);
Json toJson(Unavailable);
Json toJson(WfWindows wf);

}  // namespace mv
