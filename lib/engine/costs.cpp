#include "engine/costs.h"

#include <cmath>

#include "support/error.h"

namespace mv {
namespace {

/// False for NaN, so a setting that is not a number fails its own check.
bool within(double value, double lo, double hi) { return value >= lo && value <= hi; }

}  // namespace

std::optional<double> periodsPerYear(std::string_view tf) {
  for (const auto& [size, periods] : PERIODS_PER_YEAR) {
    if (size == tf) return periods;
  }
  return std::nullopt;
}

double cashBarRate(double yieldPct, double ppy) { return std::pow(1 + yieldPct / 100, 1 / ppy) - 1; }

void checkCosts(const Costs& costs) {
  if (!within(costs.feePct, 0, 5) || !within(costs.slipPct, 0, 5)) fail("Комиссия и проскальзывание: от 0 до 5 %");
  if (!within(costs.leverage, 1, MAX_LEVERAGE)) fail("Плечо: от 1 до {0}", MAX_LEVERAGE);
  if (!within(costs.carryPct, 0, 500)) fail("Плата за удержание: от 0 до 500 % годовых");
  if (!within(costs.maintPct, 0, 10)) fail("Поддерживающая маржа: от 0 до 10 %");
  if (costs.liquidationDistance() <= 0) {
    fail("Плечо слишком велико для такой поддерживающей маржи: позиция ликвидировалась бы сразу после входа");
  }
  if (!within(costs.cashYieldPct, 0, 100)) fail("Доходность кэша: от 0 до 100 % годовых");
  if (!within(costs.positionPct, 1, 100)) fail("Доля капитала в позиции: от 1 до 100 %");
  if (!(costs.ppy > 0)) fail("Неверное число свечей в году");
}

}  // namespace mv
