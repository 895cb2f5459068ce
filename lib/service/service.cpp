/*
 * Turns a method and a URL into one handler run and gives back its answer. Service::call looks the
 * pair up in two constant tables, first DEVICE and then ROUTES, opens the journal if the route
 * asks for it, runs the handler with the service's host, journal, cloud and scan state, and
 * flushes the store before answering. hasRoute and routeKeys read ROUTES alone, so device routes
 * do not show up in them.
 */
#include "service/service.h"

#include "service/analysis.h"
#include "service/bot-checks.h"
#include "service/check.h"
#include "service/cloud.h"
#include "service/comparisons.h"
#include "service/device.h"
#include "service/exchange-file.h"
#include "service/market-watch.h"
#include "service/meta.h"
#include "service/pair-lists.h"
#include "service/paper-trading.h"
#include "service/replay.h"
#include "service/scan.h"
#include "service/user-records.h"
#include "support/error.h"

namespace mv {
namespace {

struct Route {
  std::string_view key;
  Handler handler;
  bool journal = true;  ///< whether the handler reads or writes the journal, which is loaded before it runs
};

// Keys hold the method, one space and the path without a leading slash, which findRoute strips. An
// entry that names no third value keeps `journal` true, so its handler finds the journal opened.
constexpr Route ROUTES[] = {
    {"GET api/meta", runMeta},
    {"GET api/pairs", runPairs},
    {"GET api/journal", runJournal},
    {"POST api/journal/recent", runJournalRecent},
    {"GET api/paper", runPaperList},
    {"GET api/progress", runProgress},
    {"POST api/progress", runProgressSave},
    {"POST api/replay", runReplay},
    {"POST api/test", runTest},
    {"POST api/carry", runCarry},
    {"POST api/state", runState},
    {"POST api/coins", runCoins},
    {"POST api/rates", runRates},
    {"POST api/scan", runScan},
    {"POST api/scan/plan", runScanPlan},
    {"POST api/grid", runGrid},
    {"POST api/grid/minutes", runGridMinutes},
    {"POST api/analysis", runAnalysis},
    {"POST api/analysis/walkforward", runWalkForward},
    {"POST api/paper/create", runPaperCreate},
    {"POST api/paper/status", runPaperStatus},
    {"POST api/paper/portfolio", runPaperPortfolio},
    {"POST api/paper/delete", runPaperDelete},
    {"POST api/paper/csv", runPaperCsv},
    {"POST api/compare", runCompare},
    {"POST api/bots/compare", runBotsCompare},
    {"POST api/bots/plan", runBotsPlan},
    {"POST api/dca", runDca},
    {"GET api/rules", runRules},
    {"POST api/rules/save", runRuleSave},
    {"POST api/rules/rename", runRuleRename},
    {"POST api/rules/delete", runRuleDelete},
    {"GET api/sync/export", syncExport},
    {"POST api/sync/import", syncImport},
    {"GET api/sync/status", runSyncStatus},
    {"GET api/cloud/status", runCloudStatus},
    {"POST api/cloud/connect", runCloudConnect},
    {"POST api/cloud/check", runCloudCheck},
    {"POST api/cloud/run", runCloud},
    {"POST api/cloud/disconnect", runCloudDisconnect},
};

/// Routes about this device itself. Unlike the others they are matched exactly as received.
constexpr Route DEVICE[] = {
    {"POST device/clear", runClear},
    {"POST device/paper-update", runPaperUpdate},
    {"POST device/scan/start", runScanStart, false},
    {"POST device/scan/group", runScanGroup, false},
    {"POST device/scan/part", runScanPart, false},
    {"POST device/scan/join", runScanJoin},
    {"POST device/scan/drop", runScanDrop, false},
};

// The first match wins and null means no match. The pointer leads into a constant table, so call
// can keep it across its suspensions.
const Route* findIn(std::span<const Route> routes, std::string_view method, std::string_view url) {
  const std::string key = fill("{0} {1}", method, url);
  for (const Route& route : routes) {
    if (route.key == key) return &route;
  }
  return nullptr;
}

const Route* findRoute(std::string_view method, std::string_view url) {
  // Drops one leading slash at most: "/api/meta" and "api/meta" both find the first entry, while
  // "//api/meta" finds none.
  return findIn(ROUTES, method, url.starts_with('/') ? url.substr(1) : url);
}

}  // namespace

Service::Service(Host& host) : host_(host), journal_(host), cloud_(host, journal_) {}

// The strings and the body are taken by value, since a coroutine's frame keeps its parameters
// while it is suspended, and a reference could outlive the caller's object.
Task<Json> Service::call(std::string method, std::string url, Json body, Progress progress) {
  const Route* route = findIn(DEVICE, method, url);
  if (!route) route = findRoute(method, url);
  if (!route) throw Error("Не найдено", UNKNOWN_ROUTE);
  // Handlers may then look up members without checking the body first; a missing one reads as
  // absent.
  if (!body.is_object()) body = Json::object();
  if (!progress) progress = [](int, int) {};

  if (route->journal) co_await journal_.open();
  Json answer = co_await route->handler({host_, journal_, cloud_, std::move(progress), scans_}, std::move(body));
  // Reached only when the handler has returned; an error thrown by it leaves call before this
  // point.
  co_await host_.store().flush();
  co_return answer;
}

bool hasRoute(std::string_view method, std::string_view url) { return findRoute(method, url) != nullptr; }

std::vector<std::string> routeKeys() {
  std::vector<std::string> keys;
  for (const Route& route : ROUTES) keys.emplace_back(route.key);
  return keys;
}

}  // namespace mv
