/*
 * Creates, lists, deletes, merges and imports paper-session records, which live as one JSON array
 * under kPaperKey. createSession normalizes the settings before it appends them, and readSession
 * turns a stored record back into typed fields. A deleted session stays in the array as a mark:
 * listings and lookups skip it, while merging and importing use it to keep the session from
 * returning. mergeSessions works on the two arrays it is given and does not touch the store.
 */
#include "records/paper.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "bots/bots-json.h"
#include "engine/engine-json.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr size_t kNameLength = 60;
constexpr size_t kIdDigits = 10;

std::string textOf(const Json& record, std::string_view key) { return textOr(member(record, key), ""); }

bool isRecord(const Json& value) { return member(value, "id").is_string(); }
bool isMark(const Json& record) { return truthy(member(record, "deleted")); }
// A mark also has an id and so counts as a record; lookups, listings and the limit go through this
// test to leave marks out.
bool isLive(const Json& value) { return isRecord(value) && !isMark(value); }

// Works on changeable and read-only records alike. The reference it returns points into `records`,
// which must outlive it.
template <class Records>
auto& findLive(Records& records, const Json& id) {
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const Json& record) { return isLive(record) && member(record, "id") == id; });
  if (found == records.end()) fail("Сессия не найдена");
  return *found;
}

// Ten hex digits, one random draw for each: 0.5 * 16 = 8 picks '8'. The clamp keeps the index
// within 0 to 15 even for a draw of 1.
std::string newId(Host& host) {
  std::string id;
  while (id.size() < kIdDigits) id += "0123456789abcdef"[clampToInt(host.random() * 16, 0, 15)];
  return id;
}

// Zero and anything that is not a number become the default budget; other values are brought into
// range, so 3 becomes 10 and 2e9 becomes 1e9.
double capitalOf(const Json& settings) {
  const double capital = toNumber(member(settings, "capital"));
  return capital == 0 || std::isnan(capital) ? kDefaultBudget : std::clamp(capital, 10.0, 1e9);
}

Currency reportCurrencyOf(const Json& settings) {
  return isText(member(settings, "reportCcy"), "BTC") ? Currency::btc : Currency::usdt;
}

// Settings may carry the parameters under the strategy's own name, which goes first, or under
// `params`. Signal strategies read `params` alone, and a custom one gets an empty object because
// its rules are kept in `spec`.
Json paramsOf(const Json& settings, const std::string& strategy) {
  const Json& own = member(settings, strategy);
  const Json& params = member(settings, "params");
  const Json& given = truthy(own) ? own : params;
  switch (sessionKind(strategy)) {
    case SessionKind::grid: return gridParamsOf(normalizeGrid(given));
    case SessionKind::carry: return toJson(normalizeCarry(given));
    case SessionKind::dca: return toJson(normalizeDca(given, capitalOf(settings)));
    case SessionKind::ladder: return toJson(normalizeLadder(given));
    case SessionKind::signal: break;
  }
  if (strategy == CUSTOM_STRATEGY) return Json::object();
  return toJson(resolveStrategyParams(strategy, paramsFromJson(params)));
}

/// A later change wins; then a deletion; then the greater text, so that every device settles on the same record.
bool supersedes(const Json& newcomer, const Json& kept) {
  const auto stamp = [](const Json& record) {
    return textOr(member(record, "updatedAt"), textOf(record, "createdAt"));
  };
  if (stamp(newcomer) != stamp(kept)) return lessByCodeUnits(stamp(kept), stamp(newcomer));
  if (isMark(newcomer) != isMark(kept)) return isMark(newcomer);
  return lessByCodeUnits(stringify(kept), stringify(newcomer));
}

// The id breaks ties between equal creation times. Merged ids are unique, so the sorted order does
// not depend on the order of the inputs.
bool createdBefore(const Json& a, const Json& b) {
  const char* key = textOf(a, "createdAt") != textOf(b, "createdAt") ? "createdAt" : "id";
  return lessByCodeUnits(textOf(a, key), textOf(b, key));
}

}  // namespace

// The position in TYPES is the enum value: "dca" is at 2. A type that is not listed gives the end
// position, 4, which is `signal`; so both orders must match and `signal` must stay right after the
// last listed type.
SessionKind sessionKind(std::string_view type) {
  return static_cast<SessionKind>(std::find(TYPES.begin(), TYPES.end(), type) - TYPES.begin());
}

Json sessionRecords(const Store& store) {
  const Json& stored = store.get(kPaperKey);
  return stored.is_array() ? stored : Json::array();
}

void saveSessionRecords(Store& store, Json records) { store.set(kPaperKey, std::move(records), Layout::pretty); }

std::vector<Json> listSessions(const Store& store) {
  const auto records = elements(store.get(kPaperKey));
  std::vector<Json> live;
  std::copy_if(records.begin(), records.end(), std::back_inserter(live), isLive);
  return live;
}

std::vector<Json> fitSessions(const Store& store) {
  std::vector<Json> live = listSessions(store);
  live.resize(std::min(live.size(), MAX_SESSIONS));
  return live;
}

Json getSession(const Store& store, const Json& id) {
  const auto records = elements(store.get(kPaperKey));
  return findLive(records, id);
}

// The store is written in a single step at the end, so settings that fail a check on the way leave
// it unchanged.
Json createSession(Host& host, const Json& settings, const Costs& costs, double lastBarT) {
  if (listSessions(host.store()).size() >= MAX_SESSIONS) fail("Не больше {0} сессий: удалите ненужные", MAX_SESSIONS);
  const std::string strategy = textOf(settings, "strategy");
  const std::string exchange = textOr(member(settings, "exchange"), "bybit");
  const std::string now = isoTime(host.nowMs());

  Json record = {{"id", newId(host)},
                 {"name", utf16Prefix(textOr(member(settings, "name"), "Сессия"), kNameLength)},
                 {"createdAt", now},
                 {"exchange", exchange},
                 {"symbol", toUpperAscii(textOf(settings, "symbol"))},
                 {"tf", textOr(member(settings, "tf"), "1D")},
                 {"strategy", strategy}};
  // readSession takes the kind from `type` and not from `strategy`, so a record without it is read
  // as a signal session.
  if (sessionKind(strategy) != SessionKind::signal) record["type"] = strategy;
  record["params"] = paramsOf(settings, strategy);
  record["spec"] = strategy == CUSTOM_STRATEGY ? validateSpec(member(settings, "spec")) : Json();
  checkCosts(costs);
  record = withMembers(std::move(record), {{"capital", capitalOf(settings)},
                                           {"reportCcy", currencyName(reportCurrencyOf(settings))},
                                           {"startT", lastBarT},
                                           {"feePct", costs.feePct},
                                           {"slipPct", costs.slipPct},
                                           {"leverage", costs.leverage},
                                           {"carryPct", costs.carryPct},
                                           {"maintPct", costs.maintPct},
                                           {"positionPct", costs.positionPct},
                                           {"cashYieldPct", costs.cashYieldPct},
                                           {"cashFlat", costs.cashFlat},
                                           {"fundingHistory", !costs.fundingBars.empty()}});
  if (!costs.fundingBars.empty()) record["fundingExchange"] = exchange;
  record["updatedAt"] = now;
  host.store().extend(kPaperKey, std::vector<Json>(1, record), Layout::pretty);
  return record;
}

void deleteSession(Host& host, const Json& id) {
  Json records = sessionRecords(host.store());
  Json& session = findLive(records, id);
  const std::string now = isoTime(host.nowMs());
  // The right side is built before the assignment, so the old name and creation time can still be
  // read. The fresh `updatedAt` lets the mark win over older live copies in a merge, and
  // `deletedAt` starts its KEEP_DELETED_MS.
  session = {{"id", id},
             {"name", member(session, "name")},
             {"createdAt", member(session, "createdAt")},
             {"deleted", true},
             {"deletedAt", now},
             {"updatedAt", now}};
  saveSessionRecords(host.store(), std::move(records));
}

Json mergeSessions(const Json& a, const Json& b, double nowMs) {
  std::map<std::string, const Json*> byId;
  for (const Json* copy : {&a, &b}) {
    for (const Json& record : elements(*copy)) {
      if (!isRecord(record)) continue;
      const Json*& kept = byId[textOf(record, "id")];
      if (!kept || supersedes(record, *kept)) kept = &record;
    }
  }
  const std::string oldestMark = isoTime(nowMs - KEEP_DELETED_MS);
  std::vector<Json> merged;
  for (const auto& [id, record] : byId) {
    // Expired marks are dropped after the winners are chosen, so an old mark still beats an older
    // live copy here. With 90 days kept, a mark of 91 days goes and one of 89 stays; one without
    // `deletedAt` compares as empty text and goes too.
    if (!isMark(*record) || !lessByCodeUnits(textOf(*record, "deletedAt"), oldestMark)) merged.push_back(*record);
  }
  std::sort(merged.begin(), merged.end(), createdBefore);
  return merged;
}

SessionImport importSessions(Store& store, const Json& sessions) {
  // The empty text counts as known, which turns away sessions with an empty id.
  std::set<std::string> known = {""};
  // Marks are included, so a session deleted here is not imported again.
  for (const Json& record : elements(store.get(kPaperKey))) known.insert(textOf(record, "id"));
  const size_t live = listSessions(store).size();

  SessionImport outcome;
  std::vector<Json> added;
  for (const Json& session : elements(sessions)) {
    const std::string id = textOf(session, "id");
    if (!isLive(session) || known.contains(id)) continue;
    // With 28 live sessions and 5 new ones, 2 are added and the names of the other 3 are reported.
    if (live + added.size() >= MAX_SESSIONS) {
      outcome.skipped.push_back(textOr(member(session, "name"), id));
      continue;
    }
    known.insert(id);
    added.push_back(session);
    if (!truthy(member(session, "updatedAt")) && truthy(member(session, "createdAt"))) {
      added.back()["updatedAt"] = member(session, "createdAt");
    }
  }
  outcome.added = added.size();
  if (!added.empty()) store.extend(kPaperKey, std::move(added), Layout::pretty);
  return outcome;
}

PaperSession readSession(const Json& record) {
  const std::string tf = textOr(member(record, "tf"), "1D");
  PaperSession session{.id = textOf(record, "id"),
                       .name = textOf(record, "name"),
                       .createdAt = textOf(record, "createdAt"),
                       .exchange = textOr(member(record, "exchange"), "bybit"),
                       .pair = parseSymbol(textOf(record, "symbol")),
                       .tf = tf,
                       .strategy = textOf(record, "strategy"),
                       .kind = sessionKind(textOf(record, "type")),
                       .params = member(record, "params"),
                       .spec = member(record, "spec"),
                       .capital = capitalOf(record),
                       .report = reportCurrencyOf(record),
                       .startT = numberOr(member(record, "startT"), kNaN),
                       .costs = normalizeCosts(withMembers(record, {{"ppy", orNull(periodsPerYear(tf))}}))};
  // A missing or non-numeric start was read as NaN above, and without a start there is no telling
  // which candles the session trades.
  if (!std::isfinite(session.startT)) fail("У сессии нет времени старта: запись повреждена, удалите её");
  session.costs.fundingBars.clear();  // funding comes from the exchange, never from the record
  if (truthy(member(record, "fundingHistory"))) {
    session.fundingExchange = textOr(member(record, "fundingExchange"), "bybit");
  }
  return session;
}

}  // namespace mv
