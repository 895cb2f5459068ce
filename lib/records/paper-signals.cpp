// The sessions that decide on a close and trade at the next open: ideas, rule sets and carry.
#include <algorithm>

#include "bots/bots-json.h"
#include "engine/engine-json.h"
#include "records/paper-run.h"
#include "support/text.h"

namespace mv {
namespace {

// One sentence for each action, in the words of one way of trading. The views point to string
// literals, so they can be passed on without copying.
struct Advice {
  std::string_view buy;
  std::string_view buyAfterStart;
  std::string_view sell;  ///< also stands for a constant share's rebalance
  std::string_view hold;
  std::string_view wait;

  // Never returns buyAfterStart, because the action alone does not tell whether the session is
  // still waiting; signalAdvice makes that choice.
  std::string_view textOf(Action action) const {
    if (action == Action::Wait) return wait;
    if (action == Action::Hold) return hold;
    return action == Action::Buy ? buy : sell;
  }
};

constexpr struct {
  Advice longs = {.buy = "Купить на открытии следующей свечи",
                  .buyAfterStart = "Купить на открытии следующей свечи (после старта)",
                  .sell = "Продать на открытии следующей свечи",
                  .hold = "Держать позицию",
                  .wait = "Ждать сигнала, позиции нет"};
  Advice btcPair = {.buy = "Купить монету за BTC на открытии следующей свечи",
                    .buyAfterStart = "Купить монету за BTC на открытии следующей свечи (после старта)",
                    .sell = "Продать монету за BTC на открытии следующей свечи",
                    .hold = "Держать монету",
                    .wait = "Держать BTC, монеты нет"};
  Advice shorts = {.buy = "Открыть шорт (продать в долг) на открытии следующей свечи",
                   .buyAfterStart = "Открыть шорт (продать в долг) на открытии следующей свечи (после старта)",
                   .sell = "Закрыть шорт (выкупить) на открытии следующей свечи",
                   .hold = "Держать шорт",
                   .wait = "Ждать сигнала, позиции нет"};
  Advice weights = {.buy = "Купить целевую долю монеты на открытии следующей свечи",
                    .buyAfterStart = "Купить целевую долю монеты на открытии следующей свечи (после старта)",
                    .sell = "Вернуть долю монеты к цели на открытии следующей свечи",
                    .hold = "Держать: доля монеты в пределах допуска",
                    .wait = "Ждать"};
  // There is no buyAfterStart here: carryAdvice reads its sentence through textOf only, so a
  // waiting session gets the ordinary one.
  Advice carry = {.buy = "Купить монету на споте и продать фьючерс на открытии следующей свечи.",
                  .sell = "Закрыть обе ноги на открытии следующей свечи.",
                  .hold = "Держать обе ноги.",
                  .wait = "Ждать: средний фандинг ниже порога входа."};
} ACTION_TEXT;

std::string_view signalAdvice(const PaperRun& run, const BacktestResult& result) {
  if (result.ruined) return "Счёт обнулён ликвидацией, торговля остановлена";
  const Advice& longs = run.session.pair.toBtc() ? ACTION_TEXT.btcPair : ACTION_TEXT.longs;
  // Target weights take precedence over the side, and a short over the pair's currency. A short on
  // a pair quoted in BTC therefore gets the texts for shorts, and btcPair serves long positions
  // only.
  const Advice& advice = result.weights ? ACTION_TEXT.weights : result.side == Side::Short ? ACTION_TEXT.shorts : longs;
  const Action action = result.endState.action;
  // Only a buy has a separate text for a session without new candles; the other actions read the
  // same before and after the start.
  return run.status.waiting() && action == Action::Buy ? advice.buyAfterStart : advice.textOf(action);
}

std::string carryAdvice(const CarryResult& result, const CarryParams& params) {
  std::string text(result.ruined ? "Фьючерс ликвидирован, торговля остановлена."
                                 : ACTION_TEXT.carry.textOf(result.endState.action));
  // Without a mean there are no figures to explain, so the sentence about the funding is left out.
  if (std::isnan(result.lastMa())) return text;
  return text + ' ' +
         fill("Средний фандинг за {0} выплат: {1} % годовых (вход выше {2}, выход ниже {3}).", params.payments,
              toFixed(result.lastMa(), 1), params.entryApr, params.exitApr);
}

// An open trade is noted as open before liquidation is looked at; an ordinary closed one gets an
// empty note.
std::string_view noteOf(const TimedTrade& trade) {
  if (trade.open) return "открыта";
  return trade.liquidated ? "ликвидация" : "";
}

/// The card and the CSV file name a trade's members differently.
void listSignalTrades(PaperRun& run, std::span<const TimedTrade> trades) {
  // Two lists are built in one pass, oldest trade first. The card's rows name the price entryPrice
  // and carry flags, while the exported rows use the keys that columnsOf looks up and a note in
  // words.
  Json shown = Json::array();
  Json exported = Json::array();
  for (const TimedTrade& trade : trades) {
    shown.push_back({{"entryT", trade.entryT},
                     {"exitT", orNull(trade.exitT)},
                     {"open", trade.open},
                     {"entryPrice", trade.entryPx},
                     {"ret", trade.ret},
                     {"liquidated", trade.liquidated}});
    exported.push_back({{"entryT", trade.entryT},
                        {"entryPx", trade.entryPx},
                        {"exitT", orNull(trade.exitT)},
                        {"exitPx", orNull(trade.exitPx)},
                        {"ret", trade.ret},
                        {"note", noteOf(trade)}});
  }
  run.listTrades(std::move(shown));
  // Has to follow listTrades, which stores the card's rows in allTrades as well. In the opposite
  // order the file would get rows without prices and notes, since its column keys would not be
  // found.
  run.status.allTrades = std::move(exported);
}

// Looks at the last trade only, as a new one cannot begin before the previous one has ended. The
// result is null when there are no trades or the last one is closed. A return of 0.031 is shown as
// 3.1 %.
Json openTradeOf(std::span<const TimedTrade> trades, const EndState& end) {
  if (trades.empty() || !trades.back().open) return nullptr;
  return {{"entryT", trades.back().entryT},
          {"entryPrice", trades.back().entryPx},
          {"unrealizedPct", trades.back().ret * 100},
          {"liqPrice", orNull(end.liqPx)}};
}

}  // namespace

// The engine runs over the whole history, so that the plan has the candles before the start to
// work from, while startAt holds trading back until the first new candle.
void runSignalSession(PaperRun& run) {
  const PaperSession& session = run.session;
  const Candles& bars = run.market.bars;
  const Plan plan = planFor(strategyFromJson(session.strategy, session.params, session.spec), bars);
  // The funding is taken from candle 0 because the engine gets all the candles; its numbering has
  // to match theirs.
  const BacktestResult result = backtest(bars, startAt(plan, run.start + 1), run.costsFrom(0));
  const EndState& end = result.endState;
  const std::vector<TimedTrade> trades = timedTrades(result.tradeList, bars);

  // The curve covers the whole history, and followFromStart expects it to begin with the start
  // candle, so the part before that is cut off.
  run.followFromStart(std::span(result.stratCurve).subspan(run.start));
  run.advise(actionName(end.action), signalAdvice(run, result));
  listSignalTrades(run, trades);
  run.status.markers = tradeMarkers(trades, result.side == Side::Short);
  run.status.side = result.side;
  run.status.leverage = session.costs.leverage;
  run.status.ruined = result.ruined;
  run.status.details = {
      {"carryPct", session.costs.carryPct},
      {"positionPct", session.costs.positionPct},
      {"weights", result.weights},
      {"share", orNull(end.share)},
      {"target", orNull(end.target)},
      {"held", end.held},
      {"openTrade", openTradeOf(trades, end)},
      {"closedTrades", std::count_if(trades.begin(), trades.end(), [](auto& t) { return !t.open; })},
      {"wins", std::count_if(trades.begin(), trades.end(), [](auto& t) { return !t.open && t.ret > 0; })}};
}

// Unlike a signal session, the engine gets only the candles from the start one on.
void runCarrySession(PaperRun& run) {
  const CarryParams params = normalizeCarry(run.session.params);
  // The start candle is included because the first decision falls on its close. Spot and futures
  // are cut at the same index, so their candles have to be aligned one to one.
  const CandleSpan spot = CandleSpan(run.market.bars).subspan(run.start);
  const CandleSpan perp = CandleSpan(run.market.perp).subspan(run.start);
  // A minimum of one candle lets the engine run while the start candle is still the only one.
  const CarryResult result = carryBacktest(spot, perp, run.market.funding, params, run.session.costs, /*minBars=*/1);

  Json rows = Json::array();
  // The trades are matched with the same slice that the engine saw; with the full history their
  // times would be taken from candles that are too early.
  for (const TimedTrade& trade : timedTrades(result.tradeList, spot)) {
    rows.push_back({{"entryT", trade.entryT},
                    {"exitT", orNull(trade.exitT)},
                    {"ret", trade.ret},
                    {"open", trade.open},
                    {"note", noteOf(trade)}});
  }
  run.listTrades(std::move(rows));
  // This curve already begins with the start candle, so it is passed whole. While the session
  // waits the call does nothing.
  run.followFromStart(result.stratCurve);
  run.advise(actionName(result.endState.action), carryAdvice(result, params));
  run.status.ruined = result.ruined;
  run.status.details = {{"carry", true},
                        {"quote", "USDT"},
                        {"params", toJson(params)},
                        {"held", result.endState.held},
                        {"fundingUsd", result.fundingIncome * run.session.capital},
                        {"feesUsd", result.feesPaid * run.session.capital},
                        {"lastMa", result.lastMa()},
                        {"closedTrades", result.trades}};
}

}  // namespace mv
