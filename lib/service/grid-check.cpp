/*
 * Backtests the grid bot and, on request, repeats a recent window on minute candles to show how
 * much the candle size matters. `checkGridBot` prepares the check, runs the grid, adds a half
 * benchmark, judges and answers, recording the attempt at the end if asked. `runGridMinutes`
 * shares the preparation and the settings, then runs both candle sizes over the same stretch of
 * time and leaves the journal alone. `addHalfBenchmark` changes the check it is given, so it has
 * to come before judging.
 */
#include <algorithm>

#include "bots/bots-json.h"
#include "service/bot-checks.h"
#include "service/bot-inputs.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr size_t kLastEvents = 12;
constexpr int kMinutesPerDay = 1440;

constexpr std::string_view GRID_WARNING =
    "Сетка на свечах завышает результат: модель не видит колебаний внутри свечи и порядка, в котором цена проходила уровни. В исследовании проекта сетка, посчитанная на часовых свечах, дала +275,7 п.п., а та же сетка на минутных — −931 %. Здесь модель строже (круги внутри свечи не засчитываются, худший порядок движения), но проверьте на минутных свечах ниже.";

Task<PreparedCheck> prepareGrid(Host& host, const Json& request, bool refresh) {
  return prepare(host, withMembers(request, {{"strategy", "grid"}}), refresh);
}

std::vector<std::string> gridNotes(const PreparedCheck& check, const GridResult& run, const TestStats& stats) {
  std::vector<std::string> notes = notesOf(check, stats);
  // Put ahead of the common notes; the liquidation note below is inserted later still and so ends
  // up above it.
  notes.emplace(notes.begin(), GRID_WARNING);
  if (run.params.mode == GridMode::price) {
    notes.emplace_back(
        "Границы заданы ценами. Если вы выбрали их, глядя на график этого периода, проверка заглядывает в будущее: диапазон подогнан под уже известный путь цены. Честнее — границы в процентах от цены старта.");
  }
  if (check.info.synthetic()) {
    notes.emplace_back(
        "У синтетики максимумы и минимумы внутри свечи неизвестны: сетка видит только движение тела свечи (кругов меньше, чем было бы), а стоп проверяется по грубым границам.");
  }
  if (run.ruined) {
    // Both optionals are dereferenced without a test, so a ruined run has to carry the time and
    // the price of its liquidation.
    notes.insert(notes.begin(), fill("Ликвидация {0} по цене около {1}: вложение потеряно.",
                                     isoMinute(*run.liquidatedAt), roundToSignificant(*run.liquidationPx, 6)));
  }
  return notes;
}

/// Newest first.
Json lastEvents(std::span<const GridEvent> events) {
  Json rows = Json::array();
  // Walks backwards and stops at the limit or at the first event: of 30 events it returns the 30th
  // down to the 19th.
  for (auto event = events.rbegin(); event != events.rend() && rows.size() < kLastEvents; ++event) {
    rows.push_back(withMembers(toJson(*event), {{"time", isoMinute(event->t)}}));
  }
  return rows;
}

/// In the pair's own currency, whatever the report's.
Json gridBlock(const PreparedCheck& check, const GridResult& run) {
  Json orders = Json::array();
  for (const GridOrder& order : run.orders) orders.push_back(toJson(order));
  Json settings = toJson(run.params);
  // `settings` is copied into the block, not moved, because the perpetual part below still reads
  // `direction` from it.
  Json block = {{"params", settings},
                {"lower", run.bounds.lower},
                {"upper", run.bounds.upper},
                {"levels", run.levels.size()},
                {"stepPct", run.stepPct},
                {"rounds", run.rounds()},
                {"gridProfit", run.gridProfit},
                {"revaluation", run.revaluation()},
                {"total", run.total()},
                {"inRangeShare", run.inRangeShare},
                {"belowShare", run.belowShare},
                {"aboveShare", run.aboveShare},
                {"trailShifts", run.trailShifts},
                {"stopped", haltWordJson(run.stopped)},
                {"stoppedBy", haltKeyJson(run.stopped)},
                {"quote", check.info.quote},
                {"orders", std::move(orders)},
                {"lastEvents", lastEvents(run.events)},
                {"fee", run.params.perp ? run.params.perpFeePct : check.costs.feePct},
                {"slip", check.costs.slipPct}};
  // A spot grid ends here. Members about leverage, funding and liquidation exist only for a
  // perpetual, so a reader has to test `perp` first.
  if (!run.params.perp) return block;
  return withMembers(std::move(block), {{"perp", true},
                                        {"direction", settings["direction"]},
                                        {"leverage", run.leverage},
                                        {"funding", run.funding},
                                        {"fees", run.fees},
                                        {"ruined", run.ruined},
                                        {"liquidatedAt", orNull(run.liquidatedAt)},
                                        {"liquidationPx", orNull(run.liquidationPx)},
                                        {"liqDown", orNull(run.liqDown)},
                                        {"liqUp", orNull(run.liqUp)},
                                        {"liqNow", orNull(run.liqNow)},
                                        {"maxLev", run.maxLev},
                                        {"avgLev", run.exposure},
                                        {"netQty", run.coinQty},
                                        {"lastPx", check.bars.back().c}});
}

/// One candle size's share of the minute check.
struct GridWindow {
  CandleSpan bars;
  Costs costs;
};

int windowDays(const Json& days) {
  const double asked = toNumber(days);
  // Zero or no number means the default of 30 days. Other values are rounded and kept within 7 to
  // 60: 3 becomes 7, 14.5 becomes 15, 90 becomes 60.
  return asked == 0 || std::isnan(asked) ? 30 : clampToInt(roundHalfUp(asked), 7, 60);
}

// Returns the bars with from <= t < to, without copying. The bars must be sorted by time, as the
// search is binary, and `from` must not lie after `to`.
CandleSpan between(CandleSpan bars, double from, double to) {
  const auto firstAt = [&](double t) {
    return static_cast<size_t>(std::partition_point(bars.begin(), bars.end(), [&](auto& bar) { return bar.t < t; }) -
                               bars.begin());
  };
  // The end is cut first, which leaves indices from the front valid. With times 0, 60, 120, 180
  // and the range 60 to 180, the first 3 are kept and 1 is dropped, leaving 60 and 120.
  return bars.first(firstAt(to)).subspan(firstAt(from));
}

// Runs the grid afresh on one window, which must not be empty because its first and last candles
// are read. Funding is null on spot, to tell it apart from a perpetual that paid 0.
Json summaryOf(const GridWindow& window, const GridParams& params) {
  const GridResult run = gridBacktest(window.bars, params, window.costs);
  return {{"bars", window.bars.size()},
          {"from", window.bars.front().t},
          {"to", window.bars.back().t},
          {"total", run.total()},
          {"gridProfit", run.gridProfit},
          {"revaluation", run.revaluation()},
          {"rounds", run.rounds()},
          {"inRangeShare", run.inRangeShare},
          {"stopped", haltWordJson(run.stopped)},
          {"hold", run.holdTotal()},
          {"ruined", run.ruined},
          {"funding", params.perp ? Json(run.funding) : Json()}};
}

Json compareOnMinutes(const PreparedCheck& check, GridParams params, CandleSpan minutes, FundingSpan funding) {
  const int step = stepSec(check.tf);
  // Starts at the first coarse candle that opens within the minute history, as an earlier one
  // would be covered only in part.
  GridWindow coarse{between(check.bars, minutes.front().t, kInfinity), check.costs};
  if (coarse.bars.size() < 2) fail("За это окно нет свечей выбранного размера");
  // Trimmed to the exact span of the coarse candles. On hourly candles with minutes from 10:20,
  // the coarse window starts at 11:00; if its last candle opens at 15:00, the minutes run up to
  // but not including 16:00.
  GridWindow minute{between(minutes, coarse.bars.front().t, coarse.bars.back().t + step), check.costs};
  // The copied costs carry the periods per year of the check's own candle size, which would be
  // wrong for minutes.
  minute.costs.ppy = *periodsPerYear("1m");
  // Funding is assigned to bars anew for each window, since the windows differ from the whole
  // check in number of bars and, for minutes, in their length.
  coarse.costs.fundingBars = fundingPerBar(coarse.bars, funding, step);
  minute.costs.fundingBars = fundingPerBar(minute.bars, funding, stepSec("1m"));

  // Sets the mode on the local `params` and runs both sizes with it, so a difference within a pair
  // comes from the candles and not from the mode. Two modes make four backtests.
  const auto inMode = [&](Intrabar mode) {
    params.intrabar = mode;
    return Json{{"coarse", summaryOf(coarse, params)}, {"minute", summaryOf(minute, params)}};
  };
  return {{"strict", inMode(Intrabar::strict)}, {"one", inMode(Intrabar::one)}};
}

}  // namespace

Series addHalfBenchmark(PreparedCheck& check, std::string label) {
  // Stored in the check, where later steps can find it, and converted by the same fx as the bot's
  // result so that the two are comparable.
  check.bench.half = {std::move(label), convertReturns(halfReturns(check.bars, check.costs), check.bench.fx)};
  return curveOf(check.bench.half->returns);
}

Json gridEntryOf(const PreparedCheck& check) {
  // Side and leverage are read from the normalized settings, the same ones the backtest runs on,
  // not from the raw request.
  const GridParams params = normalizeGrid(check.params);
  return botEntryOf(check, params.side(), params.leverage);
}

Task<Json> checkGridBot(Context context, Json request, Recording recording) {
  PreparedCheck check = co_await prepareGrid(context.host, request, truthy(member(request, "refresh")));
  const GridResult run = gridBacktest(check.bars, normalizeGrid(check.params), check.costs);
  // `run` stays in the pair's currency for `gridBlock`; judging and curves use the converted
  // `result`.
  const BacktestResult result = convertBt(run, check.bench.fx);
  const Series half = addHalfBenchmark(check, "50/50 без сетки");
  const Judged judged = judge(context.journal, check, result, gridEntryOf(check));

  const Series reference = curveOf(check.bench.series(check.bench.chosen));
  Json series =
      equityPoints(check.bars, {{"s", result.stratCurve}, {"h", result.holdCurve}, {"r", reference}, {"d", half}});
  Json answer = commonAnswer(check, judged, gridNotes(check, run, judged.stats), std::move(series));
  answer["chart"] = chartData(check.bars, gridMarkers(run.events));
  answer["grid"] = gridBlock(check, run);
  // Last on purpose: `judge` has counted the entry already, and an error before this point records
  // nothing.
  if (recording == Recording::on) context.journal.addAttempt(judged.entry);
  co_return answer;
}

Task<Json> runGrid(Context context, Json body) {
  return checkGridBot(std::move(context), std::move(body), Recording::on);
}

Task<Json> runGridMinutes(Context context, Json body) {
  Host& host = context.host;
  const PreparedCheck check = co_await prepareGrid(host, body, false);
  const GridParams params = normalizeGrid(check.params);
  const int days = windowDays(member(body, "days"));
  // One candle per minute: the default 30 days ask for 30 * 1440 = 43200 candles.
  const LoadOptions options{.exchange = check.exchange, .maxBars = days * kMinutesPerDay};
  const Candles minutes = co_await loadTraded(host, check.info.symbol, "1m", options, params.perp);
  // At least one full day, 1440 candles, is required. This also guarantees that `compareOnMinutes`
  // can read the first minute.
  if (std::ssize(minutes) < kMinutesPerDay) fail("Минутных свечей слишком мало");
  // Stays empty for a spot grid, which has no funding to load.
  Funding funding;
  if (params.perp) funding = co_await loadFunding(host, check.info.symbol, {.exchange = check.exchange});

  // `chosen` names the intrabar mode from the check's settings, so that the reader can tell which
  // of the two compared modes it corresponds to.
  co_return withMembers({{"days", days},
                         {"tf", check.tf},
                         {"quote", check.info.quote},
                         {"symbol", check.info.symbol},
                         {"chosen", member(check.params, "intrabar")}},
                        compareOnMinutes(check, params, minutes, funding));
}

}  // namespace mv
