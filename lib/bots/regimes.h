// How the bots behaved in rising, falling and flat markets: a fresh bot in each 90-day window of a coin's history.
// A window's regime is known only in hindsight, so the table tells nothing about when to switch a bot on.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "bots/carry.h"
#include "bots/grid.h"

namespace mv {

inline constexpr int WINDOW_DAYS = 90;
inline constexpr double UP = 0.2;
inline constexpr double DOWN = -0.2;
inline constexpr int MIN_REGIME_YEARS = 3;

enum class Bot { hold, grid, dca, carry };
enum class Regime { up, down, flat };

/// Names, in the order of the enumerations.
inline constexpr std::array<std::string_view, 4> BOTS = {"hold", "grid", "dca", "carry"};
inline constexpr std::array<std::string_view, 3> REGIMES = {"up", "down", "flat"};

inline constexpr struct {
  GridParams grid;
  struct {
    int buys = 13;
    int everyDays = 7;
  } dca;
  CarryParams carry;
} BOT_PRESETS;

/// Whole windows that follow each other from the first candle. One whose last candles are missing is left out.
std::vector<CandleSpan> windows(CandleSpan bars, int days = WINDOW_DAYS);

Regime regimeOf(CandleSpan bars);
double holdTotal(CandleSpan bars, const Costs& costs = {});

struct RegimeWindow {
  double from = 0;
  double to = 0;
  Regime regime{};
  double change = 0;
  std::array<std::optional<double>, BOTS.size()> totals;  ///< carry has none without a perpetual and its funding

  std::optional<double> total(Bot bot) const { return totals[static_cast<size_t>(bot)]; }
};

/// `perp` and `funding` are empty for a coin without a perpetual.
std::vector<RegimeWindow> botsByRegime(CandleSpan spot, CandleSpan perp, FundingSpan funding, const Costs& costs);

/// A bot's totals in the windows where it has one, and those of holding in the same windows.
struct BotTotals {
  Series bot;
  Series hold;
};

/// Over the windows of one regime, or over all of them.
BotTotals totalsOf(std::span<const RegimeWindow> rows, Bot bot, std::optional<Regime> regime = std::nullopt);

struct BotSummary {
  size_t n;
  double mean;
  double median;
  double worst;
  double vsHold;
};

/// Nothing for a bot without results.
std::optional<BotSummary> stats(const BotTotals& totals);

}  // namespace mv
