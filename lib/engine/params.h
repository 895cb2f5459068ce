#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

/// One parameter of an indicator or an idea. The bounds are inclusive.
struct ParamDef {
  std::string_view key;
  std::string_view label;
  double def;
  double min;
  double max;
  bool fractional = false;  ///< otherwise a value is rounded to a whole number
};

/// Reads better than a bare `true` at the end of a `ParamDef`.
inline constexpr bool FRACTIONAL = true;

/// Parameter values by key, in the order they were set. A given value that is not a number is held as NaN.
class Params {
 public:
  struct Entry {
    std::string key;
    double value;
    bool operator==(const Entry&) const = default;
  };

  Params() = default;
  Params(std::initializer_list<Entry> entries);

  std::optional<double> find(std::string_view key) const;
  /// NaN for a key that is not there.
  double operator[](std::string_view key) const;
  void set(std::string_view key, double value);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const Params&) const = default;

 private:
  std::vector<Entry> entries_;
};

/// Exactly the defined parameters, in their order: defaults filled in, whole ones rounded, bounds checked.
Params resolveParams(std::span<const ParamDef> defs, const Params& given);

}  // namespace mv
