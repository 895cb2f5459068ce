/*
 * Recomputes the paper sessions one after another and turns their states into JSON log entries.
 * updateAllSessions gets the states through the two functions in PaperSources, catches an Error
 * per session, and ends with the portfolio. appendToPaperLog writes the collected entries as a
 * separate step, and lastAutoUpdate reads the time back from the log's last line.
 */
#include "records/paper-update.h"

#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

double rounded(double value) { return roundToDecimals(value, 4); }

Json sessionFigures(const SessionStatus& status) {
  const PaperSession& session = status.session;
  return {{"symbol", session.pair.symbol},
          {"tf", session.tf},
          {"exchange", session.exchange},
          {"strategy", session.strategy},
          {"reportCcy", currencyName(session.report)},
          {"lastBarT", status.lastBarT},
          {"equity", rounded(status.equity)},
          {"returnPct", rounded(status.returnPct)},
          {"holdReturnPct", rounded(status.holdReturnPct)},
          {"action", status.action},
          {"actionText", status.actionText},
          {"ruined", status.ruined},
          {"newBars", status.newBars}};
}

Json portfolioFigures(const PortfolioSummary& sum) {
  return {{"report", currencyName(sum.report)},
          {"sessions", sum.sessions.size()},
          {"skipped", sum.skipped.size()},
          {"capital", rounded(sum.capital)},
          {"equity", rounded(sum.equity)},
          {"returnPct", rounded(sum.returnPctOf(sum.equity))},
          {"btcReturnPct", rounded(sum.returnPctOf(sum.btc))},
          {"cashReturnPct", rounded(sum.returnPctOf(sum.cash))}};
}

// The entry keeps the head of a successful one, so the `error` member in place of the figures is
// what tells them apart.
void addFailure(PaperUpdate& update, const Json& head, const Error& error) {
  update.entries.push_back(withMembers(head, {{"error", error.what()}}));
  ++update.failed;
}

}  // namespace

Task<PaperUpdate> updateAllSessions(Host& host, PaperSources sources) {
  // Read once before the first wait, so that the entries share one time however long the
  // calculation takes.
  const std::string time = isoTime(host.nowMs());
  // A copy of the records, so the loop does not depend on the store staying unchanged while it
  // waits.
  const std::vector<Json> sessions = fitSessions(host.store());
  PaperUpdate update;
  for (const Json& record : sessions) {
    const Json head = {
        {"time", time}, {"kind", "session"}, {"id", member(record, "id")}, {"name", member(record, "name")}};
    try {
      const SessionStatus status = co_await sources.status(host, record);
      update.entries.push_back(withMembers(head, sessionFigures(status)));
    } catch (const Error& error) {
      addFailure(update, head, error);
    }
  }

  const Json head = {{"time", time}, {"kind", "portfolio"}};
  try {
    // Loaded once for both currencies; when the load fails, one entry with the error stands where
    // the two would be.
    const std::vector<PortfolioRow> rows = co_await sources.portfolio(host);
    for (const Currency report : {Currency::usdt, Currency::btc}) {
      update.entries.push_back(withMembers(head, portfolioFigures(portfolioSummary(rows, report))));
    }
  } catch (const Error& error) {
    addFailure(update, head, error);
  }
  co_return update;
}

Task<> appendToPaperLog(Store& store, std::vector<Json> entries) {
  if (!store.canAppend()) co_return;
  // Each append is awaited before the next, which keeps the lines in order; an append that throws
  // leaves the remaining entries unwritten.
  for (const Json& entry : entries) co_await store.append(kPaperLogKey, stringify(entry));
}

Json lastAutoUpdate(const Store& store) {
  const Json entry = parseJson(store.text(kPaperLogKey).value_or("")).value_or(Json());
  const Json& time = member(entry, "time");
  return time.is_string() ? time : Json();
}

}  // namespace mv
