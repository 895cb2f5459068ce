#include "bots/bots-json.h"
#include "records/paper.h"
#include "service/bot-inputs.h"
#include "service/paper-trading.h"
#include "service/prepare.h"
#include "support/error.h"

namespace mv {
namespace {

/// DCA and the ladder need no history: their candles only show that the pair trades, and give the start.
constexpr int kProbeBars = 300;

std::string exchangeIn(const Json& request) { return textOr(member(request, "exchange"), "bybit"); }

Task<double> lastClosedTime(Host& host, Json request, std::string symbol, std::string tf) {
  const LoadOptions options{.exchange = exchangeIn(request), .maxBars = kProbeBars, .refresh = true};
  const Candles bars = co_await loadTraded(host, std::move(symbol), std::move(tf), options, false);
  if (bars.empty()) fail("Нет свечей");
  co_return bars.back().t;
}

Task<Json> createCarry(Host& host, Json request) {
  const std::string symbol =
      usdtSymbol(member(request, "symbol"), "Carry — только для пар к USDT (у них есть бессрочный фьючерс)");
  const std::string exchange(exchangeId(exchangeOf(exchangeIn(request))));
  const std::string tf = textOr(member(request, "tf"), "4h");
  const Json params = toJson(normalizeCarry(member(request, "carry")));
  const CarryHistory history = co_await loadCarryHistory(host, symbol, tf, {.exchange = exchange, .refresh = true});
  if (history.legs.spot.size() < 2) fail("Нет общих свечей спота и фьючерса");
  reportOf(request);
  co_return createSession(host, withMembers(request, {{"carry", params}, {"tf", tf}}), plainCosts(request, tf),
                          history.legs.spot.back().t);
}

Task<Json> createDca(Host& host, Json request) {
  const std::string tf = textOr(member(request, "tf"), "1D");
  const PairInfo pair = parseSymbol(textOr(member(request, "symbol"), ""));
  const double startT = co_await lastClosedTime(host, request, pair.symbol, tf);
  Costs costs = plainCosts(request, tf);
  if (pair.toBtc()) costs.cashFlat = false;  // the money waits in BTC, which earns nothing
  if (pair.synthetic()) {                    // each purchase is two trades through USDT
    costs.feePct *= 2;
    costs.slipPct *= 2;
  }
  co_return createSession(host, request, costs, startT);
}

Task<Json> createLadder(Host& host, Json request) {
  const std::string symbol = usdtSymbol(member(request, "symbol"), "Лестница — для пар к USDT");
  normalizeLadder(member(request, "ladder"));
  const double startT = co_await lastClosedTime(host, request, symbol, "1D");
  co_return createSession(host, withMembers(request, {{"tf", "1D"}}), plainCosts(request, "1D"), startT);
}

/// The session keeps the costs as the preparation adjusted them, so that it trades exactly as the check did.
Task<Json> createPrepared(Host& host, Json request) {
  // A session starts now: a start on old candles would show a known past as if it had been traded live.
  request.erase("until");
  request.erase("cacheOnly");
  const PreparedCheck check = co_await prepare(host, request, /*refresh=*/true);
  const CandleSpan bars = check.bars;
  if (check.strategy.key == "grid") {
    gridBacktest(bars.last(std::min(bars.size(), MIN_BACKTEST_BARS)), normalizeGrid(check.params), check.costs);
  }
  if (bars.size() < MIN_BACKTEST_BARS) fail("Слишком мало свечей");
  if (check.strategy.key != "grid") planFor(check.strategy, bars);  // an idea's own checks run only with its plan
  co_return createSession(host, withMembers(request, {{"params", check.params}}), check.costs, bars.back().t);
}

}  // namespace

Task<Json> runPaperCreate(Context context, Json body) {
  switch (sessionKind(textOr(member(body, "strategy"), ""))) {
    case SessionKind::carry: return createCarry(context.host, std::move(body));
    case SessionKind::dca: return createDca(context.host, std::move(body));
    case SessionKind::ladder: return createLadder(context.host, std::move(body));
    case SessionKind::grid:
    case SessionKind::signal: break;
  }
  return createPrepared(context.host, std::move(body));
}

}  // namespace mv
