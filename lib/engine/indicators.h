// The indicators and the other operands that rules may read.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/formulas.h"
#include "engine/params.h"

namespace mv {

struct PriceField {
  std::string_view key;
  std::string_view label;
  double Candle::*member;
};

inline constexpr PriceField PRICE_FIELDS[] = {
    {"close", "цена закрытия", &Candle::c}, {"open", "цена открытия", &Candle::o},
    {"high", "максимум свечи", &Candle::h}, {"low", "минимум свечи", &Candle::l},
    {"volume", "объём", &Candle::v},
};

struct Labelled {
  std::string_view key;
  std::string_view label;
};

inline constexpr Labelled CALENDAR_FIELDS[] = {
    {"dow", "день недели свечи (1 = пн … 7 = вс, UTC)"},
    {"hour", "час свечи (UTC)"},
    {"dom", "число месяца"},
    {"month", "месяц"},
};

/// A calendar field of a time in unix seconds, in UTC; NaN for an unknown field.
double calendarValue(std::string_view field, double t);

/// One series for each of an indicator's `outputs`, in their order.
using Outputs = std::vector<Series>;

struct Indicator {
  std::string_view id;
  std::string_view title;
  std::string_view group;
  std::string_view plain;  ///< what it shows, in plain words
  std::string_view use;    ///< how it served the project's research
  std::vector<ParamDef> params;
  std::vector<Labelled> outputs;
  Outputs (*compute)(CandleSpan bars, const Params& resolved);
};

/// Every indicator, in the order of the interface's lists.
std::span<const Indicator> indicators();

/// Throws for an unknown id.
const Indicator& indicatorById(std::string_view id);

/// Resolves the parameters and computes every output.
Outputs computeIndicator(std::string_view id, CandleSpan bars, const Params& params = {});

/// Remembers the indicators last computed over one series of candles, so that the variants of an idea, or the ideas
/// of a scan, compute a shared indicator once. The candles must outlive it.
class IndicatorCache {
 public:
  explicit IndicatorCache(CandleSpan bars) : bars_(bars) {}

  CandleSpan bars() const { return bars_; }
  std::shared_ptr<const Outputs> outputs(const Indicator& indicator, const Params& resolved);

 private:
  /// As many numbers as it keeps at most, 16 MB: a search of settings walks a grid of periods, and each period comes
  /// round again only after a whole row of the others, so a count of entries would be either too few for one series
  /// or too many for the variants of a many-output indicator.
  static constexpr std::size_t kNumbersKept = 2'000'000;

  struct Entry {
    const Indicator* indicator;
    Params params;
    std::shared_ptr<const Outputs> outputs;
    std::size_t numbers;
  };

  CandleSpan bars_;
  std::vector<Entry> entries_;  ///< the most recently used last
  std::size_t held_ = 0;        ///< the numbers of all entries
};

}  // namespace mv
