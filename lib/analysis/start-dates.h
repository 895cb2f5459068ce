// Would the idea have beaten its benchmark for someone who began on another day?
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/subject.h"

namespace mv {

/// Totals from one start to the end, in the report currency. A benchmark without prices at that start is absent.
struct StartRow {
  double t = 0;
  double years = 0;
  double strategy = 0;
  double coin = 0;
  std::optional<double> btc;
  std::optional<double> cash;
  std::optional<bool> beat;  ///< the chosen benchmark
  bool liquidated = false;
};

struct StartDates {
  std::vector<StartRow> rows;
  std::size_t wins = 0;
  std::size_t count = 0;  ///< of the rows that could be judged
  std::optional<double> share;
  std::string summary;
};

/// Starts the idea on every 1 January and 1 July after the warm-up that leaves at least half a year to run.
StartDates startDates(const Subject& subject);

}  // namespace mv
