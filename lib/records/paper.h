// The record of paper-trading sessions. A session holds only its rules, capital and start; its state is computed from
// the candles each time (paper-status.h). Records stay JSON: those of other devices and versions are kept as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/currency.h"
#include "market/pair-info.h"
#include "support/host.h"

namespace mv {

inline constexpr char kPaperKey[] = "paper.json";
inline constexpr size_t MAX_SESSIONS = 30;
/// The life of a deletion mark: long enough for every device to receive it.
inline constexpr double KEEP_DELETED_MS = 90 * 86'400'000.0;

enum class SessionKind { grid, carry, dca, ladder, signal };

/// A record's `type`, in the order of `SessionKind`. A signal session (an idea or a rule set) has none.
inline constexpr std::array<std::string_view, 4> TYPES = {"grid", "carry", "dca", "ladder"};

SessionKind sessionKind(std::string_view type);

/// Every record, deletion marks included.
Json sessionRecords(const Store& store);
void saveSessionRecords(Store& store, Json records);

/// The live sessions in file order. A merge with another device can leave more of them than `MAX_SESSIONS`.
std::vector<Json> listSessions(const Store& store);
/// The first `MAX_SESSIONS` of them: the ones that are computed.
std::vector<Json> fitSessions(const Store& store);
/// Fails unless the session is live.
Json getSession(const Store& store, const Json& id);

/// Checks the settings, writes the session and returns its record. It trades only the candles after `lastBarT`.
Json createSession(Host& host, const Json& settings, const Costs& costs, double lastBarT);

/// Leaves a deletion mark in the session's place, so that a merge cannot bring it back.
void deleteSession(Host& host, const Json& id);

/// One record per id: the one changed last. The result depends neither on the order of the inputs nor on repeats.
Json mergeSessions(const Json& a, const Json& b, double nowMs);

struct SessionImport {
  size_t added = 0;
  std::vector<std::string> skipped;  ///< the names of those that the limit left out
};

/// Adds the sessions of an exchange file whose ids this device has never held.
SessionImport importSessions(Store& store, const Json& sessions);

/// A record read for computing, with the defaults of older versions filled in.
struct PaperSession {
  std::string id;
  std::string name;
  std::string createdAt;
  std::string exchange;
  PairInfo pair;
  std::string tf;
  std::string strategy;
  SessionKind kind = SessionKind::signal;
  Json params;
  Json spec;
  double capital = 0;  ///< always in USDT
  Currency report = Currency::usdt;
  double startT = 0;  ///< open time of the last candle that had closed when the session was created
  Costs costs;
  std::optional<std::string> fundingExchange;  ///< whose funding history it pays, if it pays one
};

/// Fails for a record that makes no sense, which an exchange file can bring.
PaperSession readSession(const Json& record);

}  // namespace mv
