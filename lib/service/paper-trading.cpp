#include "service/paper-trading.h"

#include <algorithm>

#include "analysis/benchmarks.h"
#include "bots/bots-json.h"
#include "records/paper-csv.h"
#include "records/paper-update.h"
#include "service/bot-inputs.h"
#include "support/error.h"

namespace mv {
namespace {

/// Closed candles before the start candle, for the indicators. Sessions were computed on a count of 1000 more than the
/// candles since the start, the forming one among them, which between two closes leaves these 1001.
constexpr int kWarmUpBars = 1001;

enum class BtcPrices { ifNeeded, always };

/// Every candle since the start, however many, after a warm-up that is fixed in time, so that the same candles always
/// give the same state; a young session reads at least the usual count, as a check does.
LoadOptions candlesSince(const PaperSession& session) {
  return {.exchange = session.exchange,
          .maxBars = DEFAULT_BARS,
          .refresh = true,
          .from = session.startT - kWarmUpBars * stepSec(session.tf)};
}

Task<SessionMarket> loadMarket(Host& host, PaperSession session, BtcPrices btcPrices) {
  const std::string& symbol = session.pair.symbol;
  const LoadOptions options = candlesSince(session);
  const bool perpGrid = session.kind == SessionKind::grid && normalizeGrid(session.params).perp;

  SessionMarket market;
  if (session.kind == SessionKind::carry) {
    CarryHistory history = co_await loadCarryHistory(host, symbol, session.tf, options);
    market.bars = std::move(history.legs.spot);
    market.perp = std::move(history.legs.perp);
    market.funding = std::move(history.funding);
  } else {
    market.bars = co_await loadTraded(host, symbol, session.tf, options, perpGrid);
  }

  if (btcPrices == BtcPrices::always || session.pair.toBtc() || session.report == Currency::btc) {
    Candles btc = market.bars;
    if (symbol != BTC) btc = co_await loadCandles(host, BTC, session.tf, options);
    market.btcAligned = alignBars(market.bars, btc);
  }

  if (perpGrid || (session.fundingExchange && !session.pair.toBtc())) {
    // Without its funding history a session runs on its constant rate instead of failing.
    const FundingOptions source{.exchange = perpGrid ? session.exchange : *session.fundingExchange, .refresh = true};
    const Funding funding = co_await fundingIfAny(host, symbol, source);
    market.fundingBars = fundingPerBar(market.bars, funding, stepSec(session.tf));
  }
  co_return market;
}

/// In the session's own report currency.
Task<SessionStatus> statusOf(Host& host, Json record) {
  const PaperSession session = readSession(record);
  const SessionMarket market = co_await loadMarket(host, session, BtcPrices::ifNeeded);
  co_return paperStatus(session, market);
}

Task<std::vector<PortfolioRow>> portfolioRows(Host& host) {
  const std::vector<Json> records = fitSessions(host.store());
  std::vector<PortfolioRow> rows;
  for (const Json& record : records) {
    try {
      PaperSession session = readSession(record);
      session.report = Currency::usdt;
      const SessionMarket market = co_await loadMarket(host, session, BtcPrices::always);
      rows.push_back(portfolioRow(record, paperStatus(session, market)));
    } catch (const Error& error) {
      rows.push_back(failedPortfolioRow(record, error.what()));
    }
  }
  co_return rows;
}

/// The record of the session that a request names, which must be among those that are computed.
Json requestedSession(const Store& store, const Json& body) {
  const Json& id = member(body, "id");
  Json record = getSession(store, id);
  const std::vector<Json> fit = fitSessions(store);
  if (std::none_of(fit.begin(), fit.end(), [&](const Json& session) { return member(session, "id") == id; })) {
    fail("Сессия не помещается в лимит {0} сессий и не считается: удалите другую", MAX_SESSIONS);
  }
  return record;
}

}  // namespace

Task<Json> runPaperList(Context context, Json) {
  std::vector<Json> sessions = listSessions(context.host.store());
  for (size_t k = 0; k < sessions.size(); ++k) {
    sessions[k].erase("over");
    if (k >= MAX_SESSIONS) sessions[k]["over"] = true;
  }
  co_return Json(std::move(sessions));
}

Task<Json> runPaperStatus(Context context, Json body) {
  const PaperSession session = readSession(requestedSession(context.host.store(), body));
  const SessionMarket market = co_await loadMarket(context.host, session, BtcPrices::ifNeeded);
  const SessionStatus status = paperStatus(session, market);
  Json answer = toJson(status);
  answer["chart"] = sessionChart(status, market.bars);
  co_return answer;
}

Task<Json> runPaperPortfolio(Context context, Json body) {
  const std::vector<PortfolioRow> rows = co_await portfolioRows(context.host);
  Json answer = toJson(portfolioSummary(rows, isText(member(body, "report"), "BTC") ? Currency::btc : Currency::usdt));
  answer["rows"] = Json::array();
  for (const PortfolioRow& row : rows) answer["rows"].push_back(row.shown);
  answer["lastAuto"] = lastAutoUpdate(context.host.store());
  co_return answer;
}

Task<Json> runPaperDelete(Context context, Json body) {
  deleteSession(context.host, member(body, "id"));
  co_return Json{{"ok", true}};
}

Task<Json> runPaperCsv(Context context, Json body) {
  const SessionStatus status = co_await statusOf(context.host, requestedSession(context.host.store(), body));
  co_return Json{{"csv", sessionCsv(status)}, {"file", sessionCsvName(status.session)}};
}

Task<Json> runPaperUpdate(Context context, Json) {
  const PaperUpdate update = co_await updateAllSessions(context.host, {statusOf, portfolioRows});
  co_await appendToPaperLog(context.host.store(), update.entries);
  co_return Json{{"entries", update.entries}, {"failed", update.failed}};
}

}  // namespace mv
