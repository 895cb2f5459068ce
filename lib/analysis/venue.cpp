/*
 * Runs the idea on another exchange's candles and explains in Russian how the outcome compares
 * with the main exchange. otherVenue takes the headline figures from a full run, while
 * commonPeriod runs both venues again over the time span they share. explanation then joins the
 * comparison with sentences on unequal histories and on liquidations.
 */
#include "analysis/venue.h"

#include <algorithm>

#include "analysis/wording.h"
#include "market/exchanges.h"
#include "support/dates.h"
#include "support/text.h"

namespace mv {
namespace {

constexpr std::size_t SHORTEST_WINDOW = 30;
constexpr double NOTABLE_HEAD_START = 180 * kDaySec;

// Needs at least one candle, since `size() - 1` would wrap on none. A plan that never becomes
// tradable gets the last candle's time, which leaves a common period too short to use.
double tradesFrom(const Venue& venue) {
  return venue.bars[std::min(venue.bars.size() - 1, venue.plan.firstTradable())].t;
}

// This is a binary search, so `holds` must be true for a leading run of candles and false after
// it; the time tests below need candles in ascending order of time.
template <class Predicate>
std::size_t leadingCount(CandleSpan bars, Predicate holds) {
  return static_cast<std::size_t>(std::partition_point(bars.begin(), bars.end(), holds) - bars.begin());
}

std::optional<VenueWindow> windowOf(const Venue& venue, double from, double to) {
  const std::size_t first = leadingCount(venue.bars, [&](const Candle& bar) { return bar.t < from; });
  const std::size_t end = leadingCount(venue.bars, [&](const Candle& bar) { return bar.t <= to; });
  // A candle before the window is required, and more than SHORTEST_WINDOW candles inside it: with
  // `first` 100, an `end` of 130 is refused and 131 is accepted. Adding on the right also avoids
  // an unsigned wrap when `end` is below `first`.
  if (first == 0 || end <= first + SHORTEST_WINDOW) return std::nullopt;
  // The run goes on past `to`, so both curves are cut at `end` below and a liquidation later than
  // `to` is left out.
  const BacktestResult result = venue.run(startAt(venue.plan, first));
  const std::optional<double> liquidationAt = liquidationTime(result, venue.bars);
  return VenueWindow{.total = tailReturn(std::span(result.stratCurve).first(end), first),
                     .holdTotal = tailReturn(std::span(result.holdCurve).first(end), first),
                     .liquidationAt = liquidationAt && *liquidationAt <= to ? liquidationAt : std::nullopt,
                     .bars = end - first};
}

std::optional<CommonPeriod> commonPeriod(const Venue& main, const Venue& other) {
  // The later start and the earlier end bound the span in which both venues have candles and a
  // tradable plan.
  const double from = std::max(tradesFrom(main), tradesFrom(other));
  const double to = std::min(main.bars.back().t, other.bars.back().t);
  const auto onMain = windowOf(main, from, to);
  const auto onOther = windowOf(other, from, to);
  if (!onMain || !onOther) return std::nullopt;
  return CommonPeriod{from, to, *onMain, *onOther};
}

std::string comparison(const std::optional<CommonPeriod>& common, const Venue& main, const Venue& other) {
  if (!common) return "Общего периода, достаточного для сравнения, нет.";
  // Two ruined accounts agree, though their ratio is undefined.
  const double ratio = (1 + common->other.total) / (1 + common->main.total);
  // The limits are reciprocal, so swapping the exchanges does not change the verdict. Totals of
  // 0.5 and 0.3 give 1.3 / 1.5 = 0.87, which is close; 0.5 and 0.1 give 0.73, which is not.
  const bool close = common->other.total == common->main.total || (ratio > 0.8 && ratio < 1.25);
  return fill(
      close
          ? "На одном и том же периоде ({0} — {1}) идея дала {2} на {3} и {4} на {5}: результаты близки — биржа почти не влияет."
          : "На одном и том же периоде ({0} — {1}) идея дала {2} на {3} и {4} на {5}. Даже на одном периоде результаты заметно расходятся: идея чувствительна к мелким различиям цен между биржами (свечи, гэпы, время закрытия), и это само по себе признак хрупкости.",
      isoDate(common->from), isoDate(common->to), percentText(common->main.total), exchangeName(main.exchange),
      percentText(common->other.total), exchangeName(other.exchange));
}

std::string explanation(const OtherVenue& found, const Venue& main, std::optional<double> mainLiquidationAt,
                        const Venue& other) {
  std::vector<std::string> sentences = {comparison(found.common, main, other)};
  const double mainFrom = main.bars.front().t;
  // Only first candles more than 180 days apart earn this sentence, and its wording depends on
  // which history starts earlier.
  if (std::abs(mainFrom - found.from) > NOTABLE_HEAD_START) {
    sentences.push_back(fill(
        found.from < mainFrom
            ? "Полная история на {0} длиннее (с {1}, на {2} — с {3}) и включает периоды, которых нет в короткой; поэтому цифры полной истории ниже сравнивать между собой нельзя."
            : "Полная история на {0} короче (с {1}), чем на {2} (с {3}); цифры полной истории между собой не сравнимы.",
        exchangeName(other.exchange), isoDate(found.from), exchangeName(main.exchange), isoDate(mainFrom)));
  }
  // This liquidation comes from the full run, so it can precede the common period, whose figures
  // come from separate runs started later.
  if (found.liquidationAt) {
    sentences.push_back(fill(
        found.common && *found.liquidationAt < found.common->from
            ? "В полной истории {0} позиция ликвидирована {1} — раньше общего периода: залог потерян, дальше торговля не считается."
            : "В полной истории {0} позиция ликвидирована {1}: залог потерян, дальше торговля не считается.",
        exchangeName(other.exchange), isoDate(*found.liquidationAt)));
  }
  if (mainLiquidationAt) {
    sentences.push_back(
        fill("На {0} позиция ликвидирована {1}.", exchangeName(main.exchange), isoDate(*mainLiquidationAt)));
  }
  return join(sentences, " ");
}

}  // namespace

OtherVenue otherVenue(const Venue& main, std::optional<double> mainLiquidationAt, const Venue& other) {
  const BacktestResult result = other.run(other.plan);
  OtherVenue found{.exchange = std::string(other.exchange),
                   .from = other.bars.front().t,
                   .to = other.bars.back().t,
                   .total = result.total(),
                   .holdTotal = result.holdTotal(),
                   .maxDrawdown = maxDrawdown(result.stratCurve),
                   .liquidations = result.liquidations,
                   .liquidationAt = liquidationTime(result, other.bars),
                   .common = commonPeriod(main, other)};
  // Filled last, because the text is built from the fields set above.
  found.explain = explanation(found, main, mainLiquidationAt, other);
  return found;
}

}  // namespace mv
