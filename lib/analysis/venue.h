// The same idea on the same pair at another exchange.
#pragma once

#include <optional>
#include <string>

#include "analysis/subject.h"

namespace mv {

/// One exchange's history of the pair, and the idea's plan over it.
struct Venue : Testbed {
  std::string_view exchange;
  const Plan& plan;
};

struct VenueWindow {
  double total;
  double holdTotal;
  std::optional<double> liquidationAt;
  std::size_t bars;
};

/// The period in which the idea can trade on both exchanges.
struct CommonPeriod {
  double from;
  double to;
  VenueWindow main;
  VenueWindow other;
};

/// The figures are those of the other exchange's full history.
struct OtherVenue {
  std::string exchange;
  double from;
  double to;
  double total;
  double holdTotal;
  double maxDrawdown;
  std::size_t liquidations;
  std::optional<double> liquidationAt;
  std::optional<CommonPeriod> common;
  std::string explain;
};

/// `mainLiquidationAt` is that of the main exchange's full history. Throws when the other has too few candles.
OtherVenue otherVenue(const Venue& main, std::optional<double> mainLiquidationAt, const Venue& other);

}  // namespace mv
