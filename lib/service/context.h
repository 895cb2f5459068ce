#pragma once

#include <functional>

#include "records/journal.h"
#include "support/host.h"

namespace mv {

class CloudSync;
struct ScanParts;

/// Reports how far a long calculation has come.
using Progress = std::function<void(int done, int total)>;

/// What a request's handler works with. It is passed by value; what it refers to lives as long as the `Service`.
struct Context {
  Host& host;
  Journal& journal;
  CloudSync& cloud;
  Progress progress;  ///< always callable
  ScanParts& scans;
};

/// Answers one route. The body is always an object, but nothing is known of its members.
using Handler = Task<Json> (*)(Context context, Json body);

}  // namespace mv
