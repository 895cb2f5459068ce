// The calculation layer's one door: a request in, an answer or an `Error` out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "service/context.h"
#include "service/scan.h"
#include "sync/engine.h"

namespace mv {

/// Lives as long as the worker, over a host whose store is open.
class Service {
 public:
  explicit Service(Host& host);
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  ~Service() = default;

  /// Answers once the request's writes have reached the store, so that closing the window then loses nothing.
  Task<Json> call(std::string method, std::string url, Json body = Json::object(), Progress progress = {});

 private:
  Host& host_;
  Journal journal_;
  CloudSync cloud_;
  ScanParts scans_;
};

bool hasRoute(std::string_view method, std::string_view url);
/// "GET api/meta", ..., in the order of the table.
std::vector<std::string> routeKeys();

}  // namespace mv
