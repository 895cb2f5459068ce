/*
 * Looks up candle counts, converts yearly yields and refuses execution settings that are out of
 * bounds.
 */
#include "engine/costs.h"

#include <cmath>

#include "support/error.h"

namespace mv {

std::optional<double> periodsPerYear(std::string_view tf) {
  for (const auto& [size, periods] : PERIODS_PER_YEAR) {
    if (size == tf) return periods;
  }
  return std::nullopt;
}

// Compounded: 10 % a year over 365 candles is about 0.026 % each.
double cashBarRate(double yieldPct, double ppy) { return std::pow(1 + yieldPct / 100, 1 / ppy) - 1; }

void checkCosts(const Costs& costs) {
  // A setting that is not a number lies in no range, so it fails its own check.
  if (!FEE_RANGE.holds(costs.feePct) || !FEE_RANGE.holds(costs.slipPct))
    fail("Комиссия и проскальзывание: от 0 до 5 %");
  if (!LEVERAGE_RANGE.holds(costs.leverage)) fail("Плечо: от 1 до {0}", MAX_LEVERAGE);
  if (!CARRY_RANGE.holds(costs.carryPct)) fail("Плата за удержание: от 0 до 500 % годовых");
  if (!MAINT_RANGE.holds(costs.maintPct)) fail("Поддерживающая маржа: от 0 до 10 %");
  // Both settings can be in range and still clash: leverage 50 leaves 2 % of margin, less than a
  // maintenance margin of 3 %. Leverage is checked first because the distance divides by it.
  if (costs.liquidationDistance() <= 0) {
    fail("Плечо слишком велико для такой поддерживающей маржи: позиция ликвидировалась бы сразу после входа");
  }
  if (!CASH_YIELD_RANGE.holds(costs.cashYieldPct)) fail("Доходность кэша: от 0 до 100 % годовых");
  if (!POSITION_RANGE.holds(costs.positionPct)) fail("Доля капитала в позиции: от 1 до 100 %");
  // Negated so that NaN fails too.
  if (!(costs.ppy > 0)) fail("Неверное число свечей в году");
}

}  // namespace mv
