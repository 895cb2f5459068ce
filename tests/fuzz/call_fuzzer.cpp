// Plays a list of requests, [["POST", "api/test", {...}], ...], against a fresh service. Whatever they hold, each ends
// in an answer or a message for the user, and the user's records can still be read afterwards.
#include "service/service.h"
#include "tests/fuzz/json-input.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

constexpr size_t kMaxRequests = 8;

void listMarkets(FakeHost& host, FakeExchanges& exchanges) {
  unsigned seed = 0;
  for (const char* symbol : {"BTCUSDT", "SOLUSDT", "SOLBTC"}) {
    exchanges.add(symbol, "1D", randomWalk({.count = 120, .seed = ++seed, .volatility = 0.05}));
  }
  Json funding = Json::array();
  for (int day = 90; day >= 0; --day) funding.push_back({{"T", host.nowSec() - day * 86400}, {"rate", 1e-5 * day}});
  host.store().set("cache/funding_bybit_SOLUSDT.json", funding);
  exchanges.intercept = [](const std::string& url) -> std::optional<HttpResponse> {
    if (url.find("/funding/history") == std::string::npos) return std::nullopt;
    return HttpResponse{200, R"({"retCode":0,"result":{"list":[]}})"};
  };
}

/// A request ["CLOUD", "", body] makes `body` the answer to everything that cloud sync asks.
void play(const Json& requests) {
  FakeHost host;
  FakeExchanges exchanges(host);
  listMarkets(host, exchanges);
  host.token = "device";
  Service service(host);

  const auto played = elements(requests);
  for (const Json& request : played.first(std::min(played.size(), kMaxRequests))) {
    const Json& body = element(request, 2);
    if (isText(element(request, 0), "CLOUD")) {
      host.web = [&body](const HttpRequest&) { return HttpResponse{200, stringify(body)}; };
      continue;
    }
    const auto stored = [&] {
      Journal journal(host);
      host.run(journal.open());
      return journal.size();
    };
    const size_t entries = stored();
    const auto call = [&] { return service.call(toText(element(request, 0)), toText(element(request, 1)), body); };
    errorOf([&] { require(parseJson(stringify(host.run(call()))).has_value()); });
    require(stored() >= entries);
  }
  host.run(service.call("POST", "api/cloud/run"));  // lets a pass that is under way end
  for (const char* url : {"api/journal", "api/paper", "api/progress", "api/rules", "api/sync/export"}) {
    host.run(service.call("GET", url));
  }
  // A request that failed early may leave loads of its own under way; they end by themselves, as in the worker.
  host.advance(3600);
}

/// The values of the bodies: changed methods and addresses would only be refused.
std::vector<Json*> bodyValues(Json& requests) {
  std::vector<Json*> values;
  for (Json& request : requests) {
    if (request.is_array() && request.size() == 3) collectValues(request[2], values);
  }
  return values;
}

}  // namespace
}  // namespace mv::test

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return mv::test::mutateInput(data, size, maxSize, seed, mv::test::bodyValues);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto requests = mv::test::parseInput(data, size)) mv::test::play(*requests);
  return 0;
}
