// The sessions that are switched on at the first open after the start: grid, DCA and ladder.
#include <algorithm>
#include <cmath>

#include "bots/bots-json.h"
#include "records/paper-run.h"
#include "support/text.h"

namespace mv {
namespace {

// The grid card lists at most this many of the orders nearest to the price; the advice text still
// counts them all.
constexpr size_t kShownOrders = 6;
constexpr int kPriceDigits = 6;

// Needs at least one candle. PaperRun's constructor ensures that, as startCandle fails on an empty
// history.
double lastPrice(const PaperRun& run) { return run.market.bars.back().c; }

// Moves the details out, merges the members in and puts the result back, so earlier members
// survive. That is why the details grow in several calls.
void addDetails(PaperRun& run, const Json& members) {
  run.status.details = withMembers(std::move(run.status.details), members);
}

// Assigns the details as a whole instead of merging, so it has to come before any addDetails or
// showHoldings of the same run. Called later, it would wipe what they had written.
void describeBot(PaperRun& run, const char* kind, Json params) {
  run.status.details = {{kind, true},
                        {"quote", run.session.pair.quote},
                        {"capitalQuote", run.capitalQuote},
                        {"params", std::move(params)},
                        {"price", lastPrice(run)}};
}

// The engines count in shares of a capital of 1, so both values are multiplied by the capital in
// the quote currency. With a capital of 2000, a cash of 0.25 is shown as 500, and 0.00001 coins as
// 0.02.
void showHoldings(PaperRun& run, double cash, double coins) {
  addDetails(run, {{"cashQuote", cash * run.capitalQuote}, {"coinQty", coins * run.capitalQuote}});
}

// Quantities and amounts are scaled to the real capital, but prices are not, as they do not depend
// on the capital. Without fills both the trade list and the markers end up empty.
void listFills(PaperRun& run, std::span<const MarketFill> fills, OrderSide side) {
  Json rows = Json::array();
  std::vector<ChartOrder> orders;
  for (const MarketFill& trade : fills) {
    const double scale = run.capitalQuote;
    rows.push_back({{"t", trade.t}, {"px", trade.px}, {"qty", trade.qty * scale}, {"amount", trade.amount * scale}});
    orders.push_back({trade.t, trade.px, side});
  }
  run.listTrades(std::move(rows));
  run.status.markers = orderMarkers(orders);
}

// No candle has opened since the start, so the bounds are worked out from the last close. In pct
// mode they are provisional, and the text says that they will be computed again from the opening
// price. The holdings are the whole capital in cash.
void awaitGrid(PaperRun& run, const GridParams& params) {
  const auto [lower, upper] = gridBounds(lastPrice(run), params);
  const std::string_view pattern =
      params.mode == GridMode::pct
          ? "Запустить сетку на открытии следующей свечи: {0} уровней от {1} до {2} (границы пересчитаются от цены открытия)"
          : "Запустить сетку на открытии следующей свечи: {0} уровней от {1} до {2}";
  run.advise("grid", fill(pattern, params.levels, toPrecision(lower, kPriceDigits), toPrecision(upper, kPriceDigits)));
  showHoldings(run, 1, 0);
  addDetails(run, {{"lower", lower}, {"upper", upper}, {"rounds", 0}, {"orders", Json::array()}});
}

// Liquidation is tested before the halt, so a result that has both flags reports the lost stake
// and not an orderly stop.
std::string gridAdvice(const GridResult& result, std::string_view quote) {
  if (result.ruined) return "Позиция ликвидирована, вложение потеряно, сетка остановлена";
  if (result.stopped) return fill("Сетка остановлена ({0}), всё в {1}", haltWord(*result.stopped), quote);
  const auto& orders = result.orders;
  const auto buys =
      std::count_if(orders.begin(), orders.end(), [](auto& order) { return order.side == OrderSide::buy; });
  // Whatever is not a buy counts as a sell. std::ssize keeps the subtraction signed, like the
  // result of count_if.
  return fill("Держать заявки: {0} на покупку, {1} на продажу", buys, std::ssize(orders) - buys);
}

/// Highest price first.
Json nearestOrders(std::vector<GridOrder> orders, double price, double capital) {
  // The first sort picks the orders by distance from the price, the second one arranges the chosen
  // ones for display. With a price of 100 and orders at 94, 96, 98, 99, 101, 102 and 104, the one
  // at 94 is dropped and the rest are shown from 104 down to 96. The vector is a copy, so the
  // caller's order list keeps its own order.
  std::stable_sort(orders.begin(), orders.end(),
                   [&](auto& a, auto& b) { return std::abs(a.px - price) < std::abs(b.px - price); });
  // Without the minimum, a shorter list would be padded with default orders.
  orders.resize(std::min(orders.size(), kShownOrders));
  std::stable_sort(orders.begin(), orders.end(), [](auto& a, auto& b) { return a.px > b.px; });
  Json rows = Json::array();
  for (const GridOrder& order : orders) rows.push_back(toJson(order, capital));
  return rows;
}

void describeGrid(PaperRun& run, const GridResult& result) {
  const double capital = run.capitalQuote;
  showHoldings(run, result.cash, result.coinQty);
  addDetails(run, {{"lower", result.bounds.lower},
                   {"upper", result.bounds.upper},
                   {"stepPct", result.stepPct},
                   {"rounds", result.rounds()},
                   {"gridProfitQuote", result.gridProfit * capital},
                   {"revaluationQuote", result.revaluation() * capital},
                   {"stopped", haltWordJson(result.stopped)},
                   {"trailShifts", result.trailShifts},
                   {"orders", nearestOrders(result.orders, lastPrice(run), capital)}});
  // A spot grid has no funding or liquidation levels, so its details end here and lack these
  // members altogether.
  if (!result.params.perp) return;
  addDetails(run, {{"fundingQuote", result.funding * capital},
                   {"feesQuote", result.fees * capital},
                   {"liquidatedAt", orNull(result.liquidatedAt)},
                   {"liquidationPx", orNull(result.liquidationPx)},
                   {"liqDown", orNull(result.liqDown)},
                   {"liqUp", orNull(result.liqUp)}});
}

// The last line dereferences nextIn, so a result that is not done has to carry it. The value
// counts candles, and 1 means the very next open.
std::string dcaAdvice(const PaperRun& run, const DcaResult& result) {
  if (result.done) return "Бюджет вложен целиком: держать монету";
  const double amount = result.nextAmount * run.capitalQuote;
  const std::string money = run.session.pair.toBtc() ? "₿" + toFixed(amount, 6) : "$" + toFixed(amount, 2);
  if (result.nextIn == 1U) return fill("Следующая покупка на {0} — на открытии следующей свечи", money);
  return fill("Следующая покупка на {0} — на открытии свечи через {1}", money, *result.nextIn);
}

// The checks go from final to open-ended: nothing left to sell, a sale already triggered, and
// otherwise the price that would trigger one.
std::string ladderAdvice(const LadderResult& result, const LadderParams& params) {
  if (result.soldOut()) return "Монета продана целиком: деньги в кэше";
  if (result.pending) return fill("Продать {0} % монеты на открытии следующей свечи", params.part);
  return fill("Следующая продажа {0} % — при цене не ниже {1}", params.part, toPrecision(result.nextPx, kPriceDigits));
}

}  // namespace

// The parameters and the details common to both branches are set first. A waiting session then
// gets its provisional grid and returns, so the engine never runs on it.
void runGridSession(PaperRun& run) {
  const GridParams params = normalizeGrid(run.session.params);
  describeBot(run, "grid", toJson(params));
  addDetails(run, {{"perp", params.perp}, {"levels", params.levels}});
  run.status.side = params.side();
  run.status.leverage = params.leverage;
  if (run.status.waiting()) return awaitGrid(run, params);

  // The engine sees only the new candles, so the funding must begin at start + 1 too; otherwise
  // each candle would be charged another one's funding. A minimum of one candle lets the session
  // show a result from its first new one.
  const GridResult result = gridBacktest(run.newBars(), params, run.costsFrom(run.start + 1), /*minBars=*/1);
  run.followFromOpen(result.stratCurve, result.holdCurve);
  run.advise(result.stopped ? "stopped" : "grid", gridAdvice(result, run.session.pair.quote));
  Json rows = Json::array();
  for (const GridEvent& event : result.events) rows.push_back(toJson(event, run.capitalQuote));
  run.listTrades(std::move(rows));
  run.status.markers = gridMarkers(result.events);
  run.status.ruined = result.ruined;
  describeGrid(run, result);
}

// Both branches fill or keep the same result, and the shared tail describes it. While waiting it
// is the default one, so the lists of purchases are empty.
void runDcaSession(PaperRun& run) {
  const PaperSession& session = run.session;
  const DcaParams params = normalizeDca(session.params, session.capital);
  DcaResult result;
  if (run.status.waiting()) {
    run.advise("dca", fill("Первая покупка на ${0} — на открытии следующей свечи, дальше раз в {1} свеч.",
                           params.amount, params.every));
  } else {
    result = dcaBacktest(run.newBars(), params, session.capital, session.costs);
    run.followFromOpen(result.stratCurve, result.lumpCurve);
    // Once the budget is spent there is nothing left to buy, so the action changes to holding.
    run.advise(result.done ? "hold" : "dca", dcaAdvice(run, result));
  }
  listFills(run, result.buys, OrderSide::buy);
  describeBot(run, "dca", toJson(params));
  showHoldings(run, result.cash, result.qty);
  // The share of one purchase is in percent of the capital: 50 out of 1000 gives 5.
  addDetails(run, {{"buys", result.buys.size()},
                   {"spentQuote", result.spent * run.capitalQuote},
                   {"avgPrice", orNull(result.avgPrice)},
                   {"held", result.qty > 0},
                   {"partPct", params.amount / session.capital * 100}});
}

void runLadderSession(PaperRun& run) {
  const LadderParams params = normalizeLadder(run.session.params);
  // The state of a session that has not bought yet: the whole capital in cash and no price for the
  // next sale. The engine's result replaces it as soon as there are new candles.
  LadderResult result{.cash = 1, .nextPx = kNaN};
  if (run.status.waiting()) {
    run.advise(
        "buy",
        fill(
            "Купить монету на весь капитал — на открытии следующей свечи; дальше продавать {0} % после роста на {1} %.",
            params.part, params.step));
  } else {
    result = ladderBacktest(run.newBars(), params, run.session.costs);
    run.followFromOpen(result.stratCurve, result.holdCurve);
    run.advise(result.pending ? "sell" : "hold", ladderAdvice(result, params));
  }
  listFills(run, result.sells, OrderSide::sell);
  describeBot(run, "ladder", toJson(params));
  showHoldings(run, result.cash, result.qty);
  addDetails(run, {{"sells", result.sells.size()}, {"nextPx", result.nextPx}, {"held", !result.soldOut()}});
}

}  // namespace mv
