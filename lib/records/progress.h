// The course progress: {lessons: {id: {done, doneAt, quiz: {number: answer}}}}.
#pragma once

#include "support/store.h"

namespace mv {

inline constexpr char kProgressKey[] = "progress.json";

Json readProgress(const Store& store);

/// Fails for a part of the wrong form.
void checkProgress(const Json& part);
/// Merges a part into the stored progress and returns the whole. A part of the wrong form fails and writes nothing.
Json saveProgress(Store& store, const Json& part);

/// A lesson done in either copy stays done, at the earlier time. Of two answers the later wins, on a tie that of `a`.
Json mergeProgress(const Json& a, const Json& b);

}  // namespace mv
