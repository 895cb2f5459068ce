/*
 * Builds the neighbourhood of a strategy by multiplying its numeric settings by FACTORS and
 * rounding the results. An idea with few parameters gets the full grid of values; a larger one, or
 * a custom rule set, gets the base followed by single changes. candidatesOf then plans each
 * variant and drops those whose planning is refused.
 */
#include "analysis/variants.h"

#include <algorithm>

#include "support/error.h"

namespace mv {
namespace {

constexpr std::size_t MOST_PARAMS_COMBINED = 3;

constexpr std::pair<std::string_view, double StrategySpec::*> EXIT_SETTINGS[] = {
    {"stopAtr", &StrategySpec::stopAtr},   {"takeAtr", &StrategySpec::takeAtr},
    {"trailAtr", &StrategySpec::trailAtr}, {"stopOffsetAtr", &StrategySpec::stopOffsetAtr},
    {"takeR", &StrategySpec::takeR},       {"breakevenR", &StrategySpec::breakevenR},
};

// Clamping comes after rounding, so a rounded value cannot leave the parameter's bounds.
double scaled(double value, double factor, const ParamDef& def) {
  return std::clamp(def.fractional ? roundToDecimals(value * factor, 2) : roundHalfUp(value * factor), def.min,
                    def.max);
}

bool isOutermost(double factor) { return factor == FACTORS[0] || factor == std::end(FACTORS)[-1]; }

/// The distinct values that one parameter takes, ascending.
struct Axis {
  Axis(const ParamDef& def, double own) {
    for (const double factor : FACTORS) values.push_back(scaled(own, factor, def));
    // Scaling keeps the factors' order, so equal values are neighbours and std::unique finds them
    // all. A whole parameter of 2 with a minimum of 2 gives 2, 2, 2, 3, 4, which shrinks to 2, 3,
    // 4.
    values.erase(std::unique(values.begin(), values.end()), values.end());
  }

  // An axis with a single value has no edge, since nothing else was tried.
  bool isEdge(double value) const { return values.size() > 1 && (value == values.front() || value == values.back()); }

  std::vector<double> values;
};

Variant baseVariant(const Strategy& own) {
  return {.label = "исходные", .strategy = own, .isBase = true, .baseLabel = true};
}

/// The first parameter varies slowest.
std::vector<Variant> everyCombination(const Strategy& own, std::span<const ParamDef> defs) {
  // The seed is the base with an empty label, and each parameter multiplies the list by its number
  // of values: two parameters of five values give 25 variants. Without parameters the seed itself
  // is the answer.
  std::vector<Variant> found = {{.strategy = own, .isBase = true}};
  for (const ParamDef& def : defs) {
    const Axis axis(def, own.params[def.key]);
    std::vector<Variant> extended;
    for (const Variant& partial : found) {
      for (const double value : axis.values) {
        Variant& variant = extended.emplace_back(partial);
        variant.label += (partial.label.empty() ? "" : "/") + numberText(value);
        variant.strategy.params.set(def.key, value);
        variant.edge |= axis.isEdge(value);
        // One value that differs from the user's own clears the flag for everything built on this
        // partial variant.
        variant.isBase &= value == own.params[def.key];
      }
    }
    found = std::move(extended);
  }
  return found;
}

std::vector<Variant> oneAtATime(const Strategy& own, std::span<const ParamDef> defs) {
  std::vector<Variant> found = {baseVariant(own)};
  for (const ParamDef& def : defs) {
    const Axis axis(def, own.params[def.key]);
    for (const double value : axis.values) {
      // The base already stands first in the list, so the own value is not added again.
      if (value == own.params[def.key]) continue;
      found.push_back({fill("{0}={1}", def.key, value), own, axis.isEdge(value)});
      found.back().strategy.params.set(def.key, value);
    }
  }
  return found;
}

std::vector<Variant> customVariants(const Strategy& own) {
  const StrategySpec& spec = *own.spec;
  std::vector<Variant> found = {baseVariant(own)};
  // The returned reference points into the newest element, so it must be used before the next
  // call, which may reallocate `found`.
  const auto add = [&](std::string label, double factor) -> StrategySpec& {
    found.push_back({std::move(label), own, isOutermost(factor)});
    return *found.back().strategy.spec;
  };
  for (std::size_t i = 0; i < spec.indicators.size(); ++i) {
    const IndicatorUse& use = spec.indicators[i];
    for (const ParamDef& def : indicatorById(use.id).params) {
      const double given = use.params.find(def.key).value_or(def.def);
      for (const double factor : FACTORS) {
        const double value = scaled(given, factor, def);
        if (value == given) continue;
        add(fill("{0}.{1}={2}", use.name, def.key, value), factor).indicators[i].params.set(def.key, value);
      }
    }
  }
  for (const auto& [name, setting] : EXIT_SETTINGS) {
    for (const double factor : FACTORS) {
      const double value = roundToDecimals(spec.*setting * factor, 2);
      // A setting of 0 stays 0 under every factor, so it yields no variants.
      if (spec.*setting > 0 && factor != 1) add(fill("{0}={1}", name, value), factor).*setting = value;
    }
  }
  return found;
}

}  // namespace

std::vector<Variant> variants(const Strategy& strategy) {
  if (strategy.custom() && strategy.spec) return customVariants(strategy);
  const std::vector<ParamDef>& defs = ideaById(strategy.key).params;
  const Strategy own{strategy.key, resolveParams(defs, strategy.params)};
  return defs.size() <= MOST_PARAMS_COMBINED ? everyCombination(own, defs) : oneAtATime(own, defs);
}

std::vector<Candidate> candidatesOf(const Strategy& strategy, IndicatorCache& cache) {
  std::vector<Candidate> candidates;
  for (Variant& variant : variants(strategy)) {
    // The plan is made first because the push below moves the variant away.
    if (auto plan = unlessRefused([&] { return planFor(variant.strategy, cache); })) {
      candidates.push_back({std::move(variant), std::move(*plan)});
    }
  }
  return candidates;
}

}  // namespace mv
