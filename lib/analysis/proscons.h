// The pros and cons of a single check, for its card in the journal.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mv {

/// What is read of a check's statistics.
struct CheckFigures {
  double total = 0;
  std::string benchmarkLabel;
  double benchmarkTotal = 0;
  double tExcess = 0;
  double plank = 0;
  double maxDrawdown = 0;
  double holdMaxDrawdown = 0;
  double trades = 0;
  double exposure = 0;
  bool liquidated = false;
  bool noTrades = false;         ///< nothing was ever bought
  bool historyTooShort = false;  ///< the indicators never warmed up on these candles
};

struct ProsAndCons {
  std::vector<std::string> pros;
  std::vector<std::string> cons;
};

/// `zeroCostTotal` is the total of the same check without fee and slippage.
ProsAndCons judge(const CheckFigures& check, std::optional<double> zeroCostTotal = std::nullopt);

}  // namespace mv
