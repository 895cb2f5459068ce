/*
 * Computes the state of a paper session and turns it into JSON and chart data. paperStatus
 * prepares a PaperRun, lets the runner for the session's kind fill in its status and hands that
 * status on; toJson and sessionChart only read it.
 */
#include "records/paper-status.h"

#include "market/candles.h"
#include "records/paper-run.h"

namespace mv {
namespace {

// Candles shown ahead of the new ones, so that a young session's chart is not almost empty.
constexpr size_t kBarsBeforeStart = 50;

}  // namespace

SessionStatus paperStatus(const PaperSession& session, const SessionMarket& market) {
  PaperRun run(session, market);
  switch (session.kind) {
    case SessionKind::signal: runSignalSession(run); break;
    case SessionKind::grid: runGridSession(run); break;
    case SessionKind::carry: runCarrySession(run); break;
    case SessionKind::dca: runDcaSession(run); break;
    case SessionKind::ladder: runLadderSession(run); break;
  }
  // The status is a member of a local object, which a plain return would copy with all its series
  // and trades.
  return std::move(run.status);
}

Json toJson(const SessionStatus& status) {
  const PaperSession& session = status.session;
  Json series = Json::array();
  for (const auto& [t, equity, hold] : status.series) series.push_back({{"t", t}, {"equity", equity}, {"hold", hold}});
  // The members common to all kinds are joined here with the details that the kind's runner has
  // put together.
  return withMembers({{"reportCcy", currencyName(session.report)},
                      {"capitalRep", status.capitalRep},
                      {"id", session.id},
                      {"name", session.name},
                      {"symbol", session.pair.symbol},
                      {"tf", session.tf},
                      {"exchange", session.exchange},
                      {"strategy", session.strategy},
                      {"capital", session.capital},
                      {"createdAt", session.createdAt},
                      {"startT", session.startT},
                      {"lastBarT", status.lastBarT},
                      {"side", sideName(status.side)},
                      {"leverage", status.leverage},
                      {"waiting", status.waiting()},
                      {"newBars", status.newBars},
                      {"equity", status.equity},
                      {"returnPct", status.returnPct},
                      {"holdReturnPct", status.holdReturnPct},
                      {"ruined", status.ruined},
                      {"action", status.action},
                      {"actionText", status.actionText},
                      {"trades", status.trades},
                      {"series", std::move(series)}},
                     status.details);
}

Json sessionChart(const SessionStatus& status, CandleSpan bars) {
  // A waiting session has no new candles to draw, and the carry runner sets no markers.
  if (status.waiting() || status.session.kind == SessionKind::carry) return absent();
  // With 120 new candles the chart takes the last 170. The minimum is needed because asking a span
  // for more than it holds is undefined. The candles have to end where the session's own do, as
  // the count goes back from the end.
  return chartData(bars.last(std::min(bars.size(), status.newBars + kBarsBeforeStart)), status.markers);
}

}  // namespace mv
