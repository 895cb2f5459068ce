// Plays a list of requests, [["POST", "api/test", {...}], ...], against a fresh service. Whatever they hold, each ends
// in an answer or a message for the user, and the user's records can still be read afterwards.
#include <cstdint>
#include <cstdlib>
#include <random>

#include "service/service.h"
#include "tests/support/fake-exchanges.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace mv::test {
namespace {

constexpr size_t kMaxRequests = 8;

void require(bool condition) {
  if (!condition) std::abort();
}

std::optional<Json> parseInput(const uint8_t* data, size_t size) {
  return parseJson({reinterpret_cast<const char*>(data), size});
}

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
    const size_t entries = readJournal(host.store()).size();
    const auto call = [&] { return service.call(toText(element(request, 0)), toText(element(request, 1)), body); };
    errorOf([&] { require(parseJson(stringify(host.run(call()))).has_value()); });
    require(readJournal(host.store()).size() >= entries);
  }
  host.run(service.call("POST", "api/cloud/run"));  // lets a pass that is under way end
  for (const char* url : {"api/journal", "api/paper", "api/progress", "api/rules", "api/sync/export"}) {
    host.run(service.call("GET", url));
  }
  // A request that failed early may leave loads of its own under way; they end by themselves, as in the worker.
  host.advance(3600);
}

void collectValues(Json& value, std::vector<Json*>& values) {
  if (!value.is_structured()) return;
  for (Json& inner : value) {
    values.push_back(&inner);
    collectValues(inner, values);
  }
}

/// Replaces one value of one body by an awkward one or by another of the input. Changed bytes seldom stay JSON.
void replaceValue(Json& requests, std::minstd_rand& random) {
  static const Json awkward = json(R"([null, true, false, 0, -1, 0.5, 2, 49, 1e-300, 1e9, 1e308, -1e308, "", "7", "x",
                                       "Infinity", "__proto__", "😀", [], [[]], [null], {}, {"id": {}}])");
  std::vector<Json*> values;
  for (Json& request : requests) {
    if (request.is_array() && request.size() == 3) collectValues(request[2], values);
  }
  if (values.empty()) return;
  Json replacement = random() % 4 == 0 ? *values[random() % values.size()] : awkward[random() % awkward.size()];
  *values[random() % values.size()] = std::move(replacement);
}

}  // namespace
}  // namespace mv::test

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  auto requests = mv::test::parseInput(data, size);
  if (!requests || random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  mv::test::replaceValue(*requests, random);
  const std::string text = mv::stringify(*requests);
  return text.size() <= maxSize ? text.copy(reinterpret_cast<char*>(data), maxSize) : size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto requests = mv::test::parseInput(data, size)) mv::test::play(*requests);
  return 0;
}
