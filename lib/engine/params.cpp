/*
 * Keeps parameter values in a list searched by key, and turns given values into a complete,
 * checked set by walking the definitions.
 */
#include "engine/params.h"

#include <cmath>

#include "engine/series.h"
#include "support/error.h"
#include "support/numbers.h"

namespace mv {

Params::Params(std::initializer_list<Entry> entries) : entries_(entries) {}

std::optional<double> Params::find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.key == key) return entry.value;
  }
  return std::nullopt;
}

double Params::operator[](std::string_view key) const { return find(key).value_or(UNKNOWN); }

void Params::set(std::string_view key, double value) {
  for (Entry& entry : entries_) {
    if (entry.key == key) {
      entry.value = value;
      return;
    }
  }
  entries_.push_back({std::string(key), value});
}

Params resolveParams(std::span<const ParamDef> defs, const Params& given) {
  Params resolved;
  for (const ParamDef& def : defs) {
    double value = given.find(def.key).value_or(def.def);
    // A missing key has taken its default, but a NaN that was given arrives here; the bounds check
    // would let it through, as both comparisons are false.
    if (!std::isfinite(value)) fail("{0}: нужно число", def.label);
    // Rounding comes before the bounds, so 1.5 with a minimum of 2 becomes 2 and is accepted.
    if (!def.fractional) value = roundHalfUp(value);
    if (value < def.min || value > def.max) fail("{0}: допустимо от {1} до {2}", def.label, def.min, def.max);
    resolved.set(def.key, value);
  }
  return resolved;
}

}  // namespace mv
