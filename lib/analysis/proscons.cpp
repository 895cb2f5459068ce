/*
 * Sorts the figures of one check into pros and cons, in the fixed order in which they are tested.
 * Without trades judge stops after one or two cons. Otherwise each comparison fills one of the two
 * lists, and the remaining remarks appear only when their condition holds.
 */
#include "analysis/proscons.h"

#include <cmath>

#include "analysis/wording.h"
#include "support/text.h"

namespace mv {
namespace {

std::string num(double x, int decimals = 2) { return fixedText(x, decimals, "−"); }
std::string pct(double x) { return num(x * 100, 1) + " %"; }

}  // namespace

ProsAndCons judge(const CheckFigures& check, std::optional<double> zeroCostTotal) {
  ProsAndCons found;
  if (check.noTrades) {
    // Every comparison would credit the idea with the calm of money that was never in the market.
    found.cons.emplace_back("Ни одной сделки за этот период: оценивать нечего");
    if (check.historyTooShort) found.cons.emplace_back("История слишком коротка для этих параметров");
    return found;
  }
  // One call adds one sentence, and a tie goes to the cons because the conditions passed in are
  // strict. Both patterns get the same values, so their placeholders must mean the same.
  const auto either = [&](bool good, std::string_view pro, std::string_view con, const auto&... values) {
    (good ? found.pros : found.cons).push_back(fill(good ? pro : con, values...));
  };
  either(check.total > check.benchmarkTotal, "Обогнала эталон «{0}»: {1} против {2}",
         "Не обогнала эталон «{0}»: {1} против {2}", check.benchmarkLabel, pct(check.total), pct(check.benchmarkTotal));
  either(check.tExcess > check.plank, "t = {0} выше [[Планка значимости|планки]] {1}: превышение вряд ли случайно",
         "t = {0} ниже [[Планка значимости|планки]] {1}: результат не отличим от случайного", num(check.tExcess),
         num(check.plank));
  // Depths are compared without their sign, so -0.3 against -0.5 counts as the smaller fall.
  const double fall = std::abs(check.maxDrawdown);
  const double holdFall = std::abs(check.holdMaxDrawdown);
  either(fall < holdFall, "[[Просадка]] меньше, чем у [[Удержание (buy&hold)|удержания]]: {0} против {1}",
         "[[Просадка]] больше, чем у [[Удержание (buy&hold)|удержания]]: {0} против {1}", pct(fall), pct(holdFall));
  if (check.trades < 30) found.cons.push_back(fill("Сделок {0}: мало, чтобы делать вывод", check.trades));
  if (check.liquidated) found.cons.emplace_back("Была [[Ликвидация|ликвидация]]: позиция закрыта принудительно");
  if (check.exposure < 0.5) {
    found.pros.push_back(fill("В рынке {0} времени: меньше времени под риском", pct(check.exposure)));
  }
  // Without a zero-cost total the difference is 0 and nothing is said. A total of 0.50 against
  // 0.53 without costs gives 0.03, shown as 3 points.
  if (const double eaten = zeroCostTotal.value_or(check.total) - check.total; eaten >= 0.01) {
    found.cons.push_back(fill(
        "[[Комиссия|Комиссии]] и [[Проскальзывание|проскальзывание]] съели {0} [[п.п. (процентный пункт)|п. п.]] итога",
        num(eaten * 100, 1)));
  }
  return found;
}

}  // namespace mv
