#pragma once

#include "service/context.h"

namespace mv {

/// "POST api/analysis": the diagnostics and the three robustness checks. It records one view of the hold-out stretch,
/// and the walk-forward as an attempt.
Task<Json> runAnalysis(Context context, Json body);

/// "POST api/analysis/walkforward": the walk-forward alone. It records the attempt and no view.
Task<Json> runWalkForward(Context context, Json body);

}  // namespace mv
