// The strengths and weaknesses of a full analysis. Each is a condition and its sentence, in the order they are shown.
#include "analysis/diagnostics.h"
#include "analysis/stats.h"
#include "analysis/wording.h"
#include "support/dates.h"
#include "support/text.h"

namespace mv {
namespace {

// Thirty itself counts as enough: 29 trades can be named as a weakness, and from 30 the count can
// support a strength, so the two lists cannot contradict each other on it.
constexpr std::size_t ENOUGH_TRADES = 30;
constexpr std::size_t ENOUGH_NEIGHBOURS = 5;
constexpr std::size_t ENOUGH_COINS = 3;

const auto P = percentText;

struct Findings {
  // The values are evaluated before the call, whatever `holds` is. A caller that quotes an
  // optional must therefore test it in an `if` around the call; a test inside `holds` would come
  // too late.
  template <class... Values>
  void when(bool holds, std::string_view pattern, const Values&... values) {
    if (holds) texts.push_back(fill(pattern, values...));
  }

  std::vector<std::string> texts;
};

/// The years, short stubs aside, for which `notable` holds; empty when there are none.
std::string yearsWhere(const FullAnalysis& d, bool (*notable)(const YearRow&)) {
  std::vector<std::string> listed;
  for (const YearRow& y : d.years) {
    // A year with exactly 90 bars is passed over; 91 is the least that counts.
    if (y.bars > 90 && notable(y)) listed.push_back(fill("{0} ({1} против {2})", y.year, P(y.strategy), P(y.hold)));
  }
  return join(listed, ", ");
}

void addFragility(Findings& say, const FullAnalysis& d) {
  // strengthsOf shows this same summary from four starts on with a share of at least 0.8, so it
  // appears in one list at most. Two or three starts with a high share appear in neither.
  say.when(d.starts.count >= 2 && d.starts.share < 0.8, d.starts.summary);
  say.when(
      d.neighbours.bestPosition == Neighbourhood::Position::Edge,
      "Лучший из соседних вариантов лежит на краю проверенной сетки параметров: либо оптимум за её пределами, либо это случайный выброс. Подбирать параметры «по лучшему» здесь особенно опасно.");
  if (const auto& share = d.neighbours.sameSignShare) {
    say.when(*share < 0.7,
             "У соседних настроек знак превышения над эталоном не держится: тот же знак, что у исходных, только у {0}.",
             P(*share));
  }
  // Both optionals are tested here because the call below dereferences the liquidation date even
  // when its condition is false. The sentence needs a liquidation there and none in the analysed
  // run.
  if (d.venue && d.venue->liquidationAt) {
    say.when(d.liquidations == 0,
             "На более длинной истории ({0}) эта же идея ликвидируется {1}. Короткая история её просто не застала.",
             d.venue->exchange, isoDate(*d.venue->liquidationAt));
  }
}

void addTradeWeaknesses(Findings& say, const FullAnalysis& d) {
  const TradeFigures& trades = d.trades;
  // What counts is that `rebalances` is present, not its value: with zero rebalances the idea is
  // still excused from the trade count.
  say.when(!d.rebalances && trades.count < ENOUGH_TRADES,
           "Мало сделок ({0}): статистика слабая, на малом числе сделок удача и закономерность неразличимы.",
           trades.count);
  say.when(d.total > 0 && trades.count > 0 && trades.withoutBest <= 0,
           "Результат держится на одной сделке (+{0}): без неё итог {1}, без двух лучших {2}.", P(trades.best),
           P(trades.withoutBest), P(trades.withoutTwoBest));
  // The count is tested first, which also keeps the division away from zero. With 5 trades, 1 win
  // gives 0.2 and is reported, while 2 wins give 0.4 and are not.
  say.when(trades.count >= 5 && static_cast<double>(trades.wins) / static_cast<double>(trades.count) < 0.4,
           "Прибыльных сделок только {0} из {1}: идея много раз теряет понемногу, ожидая редкого крупного выигрыша.",
           trades.wins, trades.count);
}

void addSensitivity(Findings& say, const FullAnalysis& d) {
  const std::string lagging = yearsWhere(d, [](const YearRow& y) { return y.hold > 0.3 && y.strategy < 0.6 * y.hold; });
  say.when(!lagging.empty(), "В растущие годы сильно отстаёт от удержания: {0}.", lagging);
  // The sign test is needed because the ratio reverses for losses: with a total of -0.4 the limit
  // would be -0.3, and an unchanged -0.4 after the shift would look like a drop.
  say.when(d.total > 0 && d.shiftTotal < 0.75 * d.total,
           "Чувствительна к дню исполнения: при входе на свечу позже итог падает с {0} до {1}.", P(d.total),
           P(d.shiftTotal));
  // The number of variants is tested before `best` and `worst` are dereferenced below, so it
  // guards those reads as well as the weight of the finding.
  if (const Neighbourhood& near = d.neighbours; near.variants >= ENOUGH_NEIGHBOURS) {
    say.when(
        near.best->total - near.worst->total > 1.5,
        "Результат зависит от выбора параметров: соседние настройки дают от {0} до {1}. Выбрать «правильные» заранее нельзя.",
        P(near.worst->total), P(near.best->total));
    say.when(near.beatHoldShare < 0.5, "Только {0} соседних настроек обгоняют удержание.", P(near.beatHoldShare));
  }
  if (const auto& coins = d.coinStats; coins && coins->count >= ENOUGH_COINS) {
    say.when(coins->positiveShare < 0.5,
             "На других монетах не работает: в плюсе только {0} из {1}, медианный результат {2}.",
             P(coins->positiveShare), coins->count, P(coins->medianStrategy));
  }
}

void addRisks(Findings& say, const FullAnalysis& d) {
  say.when(d.currentDrawdown < -0.3, "Сейчас идея ниже своего пика на {0}: давно не обновляла максимум.",
           P(-d.currentDrawdown));
  say.when(d.maxDrawdown < -0.5, "Глубокая максимальная просадка {0}: психологически почти невыносима.",
           P(d.maxDrawdown));
  say.when(
      d.holdTotal < 0,
      "Удержание за период в минусе ({0}): обогнать его на падающем рынке легко, это слабая планка. Смотрите и на то, заработала ли идея в плюс.",
      P(d.holdTotal));
  say.when(
      d.liquidations > 0,
      "ЛИКВИДАЦИЯ: при плече {0}x позиция была принудительно закрыта, счёт обнулён. Любой результат, где возможна ликвидация, — это результат человека, которому повезло не дожить до худшей свечи.",
      d.leverage);
  // The run without leverage may be absent, and its figures are read even at leverage 1, so the
  // presence test has to enclose the call.
  if (const auto& plain = d.unleveraged) {
    say.when(
        d.leverage > 1,
        "Плечо {0}x: итог {1} против {2} без плеча, максимальная просадка {3} против {4}. Плечо не создаёт края, оно только увеличивает масштаб и риск.",
        d.leverage, P(d.total), P(plain->total), P(d.maxDrawdown), P(plain->maxDrawdown));
  }
  say.when(
      d.side == Side::Short && d.holdTotal > 0.5,
      "Шорт против растущего рынка: удержание за период выросло на {0}. Шорт теряет в росте, а рост в криптовалютах бывает кратным.",
      P(d.holdTotal));
  say.when(
      d.side == Side::Short,
      "Шорт: убыток теоретически не ограничен, а плата за удержание и риск «выдавливания» (резкого скачка против позиции) в тесте учтены только приблизительно.");
}

/// Nothing was ever bought: the figures describe money that stayed out of the market.
bool idle(const FullAnalysis& d) { return !d.rebalances && d.trades.count == 0; }

}  // namespace

std::vector<std::string> strengthsOf(const FullAnalysis& d) {
  Findings say;
  // The exit comes before the comparisons because an idle idea could win them: a drawdown of 0
  // beats a hold that fell by 0.6.
  if (idle(d))
    return {
        "Сильных сторон нет: без единой сделки малая просадка и обгон падающего эталона — заслуга не идеи, а денег, не вложенных в рынок."};
  // The comparison is strict and weaknessesOf takes `<=`, so a tie with the benchmark counts as a
  // weakness.
  say.when(d.total > d.benchTotal, "За весь период идея обогнала эталон «{0}» ({1} против {2}).",
           benchmarkDef(d.benchmark).label, P(d.total), P(d.benchTotal));
  say.when(d.starts.count >= 4 && d.starts.share >= 0.8, d.starts.summary);
  // With negative drawdowns the greater one is the shallower. A hold of -0.50 sets the limit at
  // -0.45, so -0.40 earns the sentence and -0.47 does not.
  say.when(d.maxDrawdown > d.holdMaxDrawdown + 0.05,
           "Просадка (падение от пика) меньше, чем у удержания: {0} против {1}.", P(d.maxDrawdown),
           P(d.holdMaxDrawdown));
  const std::string sheltered =
      yearsWhere(d, [](const YearRow& y) { return y.hold < -0.1 && y.strategy > y.hold + 0.1; });
  say.when(!sheltered.empty(), "В падающие годы идея теряла меньше удержания: {0}.", sheltered);
  // Keeping over three quarters of the total is not enough: with a total of 1.0 and a hold of 0.9,
  // a shifted 0.8 passes the second test and fails the first.
  say.when(d.shiftTotal > d.holdTotal && d.shiftTotal > 0.75 * d.total,
           "Результат почти не меняется, если исполнять сделки на свечу позже.");
  if (const Neighbourhood& near = d.neighbours; near.variants >= ENOUGH_NEIGHBOURS) {
    say.when(near.beatHoldShare >= 0.7 && near.positiveShare >= 0.6,
             "Устойчивость к параметрам: {0} соседних настроек обгоняют удержание, {1} в плюсе.", P(near.beatHoldShare),
             P(near.positiveShare));
  }
  if (const auto& coins = d.coinStats; coins && coins->count >= ENOUGH_COINS) {
    say.when(coins->beatHoldShare >= 0.6 && coins->medianStrategy > 0,
             "Работает и на других монетах: медианный результат {0}, обгоняет удержание на {1} монет.",
             P(coins->medianStrategy), P(coins->beatHoldShare));
  }
  say.when(d.trades.count >= ENOUGH_TRADES && d.trades.withoutBest > 0,
           "Достаточно сделок ({0}), и результат остаётся положительным без лучшей из них.", d.trades.count);
  // This must stay the last check, since it speaks only if none of those before it added a text.
  say.when(say.texts.empty(), "Явных сильных сторон по этим проверкам не найдено.");
  return say.texts;
}

std::vector<std::string> weaknessesOf(const FullAnalysis& d) {
  Findings say;
  if (idle(d)) {
    say.texts.emplace_back(NO_TRADES_NOTE);
  } else {
    say.when(d.total <= d.benchTotal, "Идея не обогнала эталон «{0}» ({1} против {2}).",
             benchmarkDef(d.benchmark).label, P(d.total), P(d.benchTotal));
    addFragility(say, d);
    addTradeWeaknesses(say, d);
    addSensitivity(say, d);
    addRisks(say, d);
  }
  // These two caveats close the answer for an idle idea too, so the list is never empty.
  say.texts.insert(
      say.texts.end(),
      {"Тест идёт на выжившей вселенной (исчезнувшие монеты в данных отсутствуют), поэтому результат завышен.",
       "Один прогон по одной монете — это одно наблюдение. Монета, выбранная после взгляда на график, смещает оценку."});
  return say.texts;
}

}  // namespace mv
