/*
 * Converts between JSON and the engine's records: execution settings, parameters, rule sets,
 * trades, end states and the two catalogues. Rule sets are read leniently by the helpers, then
 * `validateSpec` judges the whole, so `specFromJson` is the way in and its result is the clean
 * form. Writing that form back with `toJson` gives the text that attempt keys rest on, which is
 * why optional members appear only when they are set. Settings go a similar way: defaults first,
 * then what the request gives, then one check of the result.
 */
#include "engine/engine-json.h"

#include "support/error.h"

namespace mv {
namespace {

// Reading rules. Nothing is refused here: what is malformed is kept in a form that `validateSpec` refuses in its turn.

Operand readOperand(const Json& given) {
  if (given.is_number()) return toNumber(given);
  // The kind records whether the text was really a string, so `true` or a list is not mistaken for
  // the name of a series.
  return {given.is_string() ? Operand::Kind::Name : Operand::Kind::Malformed, toText(given)};
}

std::optional<Operand> readLevel(const Json& given) {
  // A blank level means no level, and must not become a malformed operand that would be refused.
  return isBlank(given) ? std::nullopt : std::optional(readOperand(given));
}

Block readBlock(const Json& given) {
  // Everything except "any" reads as `All`, a missing member included.
  Block block{.match = isText(member(given, "match"), "any") ? Match::Any : Match::All};
  for (const Json& each : elements(member(given, "conditions"))) {
    block.conditions.push_back(
        {readOperand(member(each, "left")), toText(member(each, "op")), readOperand(member(each, "right"))});
  }
  return block;
}

std::vector<IndicatorUse> readIndicators(const Json& given) {
  std::vector<IndicatorUse> uses;
  for (const Json& each : elements(given)) {
    const Json& name = member(each, "name");
    // A name that is not a string becomes empty and is left for validation to judge.
    uses.push_back(
        {name.is_string() ? toText(name) : "", toText(member(each, "id")), paramsFromJson(member(each, "params"))});
  }
  return uses;
}

// Used for reading as well as writing, so the two directions cannot drift apart.
const char* holdModeName(HoldMode mode) { return mode == HoldMode::WhileTrue ? "while_true" : "until_exit"; }

std::optional<HoldMode> readHoldMode(const Json& given) {
  for (const HoldMode mode : {HoldMode::UntilExit, HoldMode::WhileTrue}) {
    if (isText(given, holdModeName(mode))) return mode;
  }
  // An unknown mode reads the same as an absent one, and `toJson` then leaves the member out.
  return std::nullopt;
}

// Writing.

Json operandJson(const Operand& operand) {
  // The inverse of `readOperand` for numbers and names.
  return operand.kind == Operand::Kind::Number ? Json(operand.number) : Json(operand.text);
}

Json blockJson(const Block& block) {
  const auto conditionJson = [](const Condition& each) {
    return Json{{"left", operandJson(each.left)}, {"op", each.op}, {"right", operandJson(each.right)}};
  };
  return {{"match", block.match == Match::Any ? "any" : "all"},
          {"conditions", listOf(block.conditions, conditionJson)}};
}

Json paramDefJson(const ParamDef& def) {
  Json json{{"key", def.key}, {"label", def.label}, {"def", def.def}, {"min", def.min}, {"max", def.max}};
  if (def.fractional) json["float"] = true;
  return json;
}

std::string_view kindKey(IdeaKind kind) {
  for (const KindDef& def : KINDS) {
    if (def.kind == kind) return def.key;
  }
  // A kind without a row in `KINDS` gives an empty key.
  return {};
}

const char* statusMark(IdeaVerdict::Status status) {
  switch (status) {
    case IdeaVerdict::Status::Closed: return "❌";
    case IdeaVerdict::Status::Accepted: return "✅";
    case IdeaVerdict::Status::Teaching: return "учебная";
  }
  return "";
}

Json ideaJson(const Idea& idea) {
  const IdeaRules rules = idea.build(defaultParams(idea.id));
  // Null when the idea's rules are not a `StrategySpec`, and "spec" is then written as null. The
  // pointer looks into `rules`, which must live until the object is built.
  const auto* spec = std::get_if<StrategySpec>(&rules);
  return {{"key", idea.id},
          {"title", idea.title},
          {"group", idea.group == IdeaGroup::Project ? "project" : "classic"},
          {"source", idea.source},
          {"kind", kindKey(idea.kind)},
          {"short", idea.summary},
          {"verdict", toJson(idea.verdict)},
          {"plain", idea.plain},
          {"pros", idea.pros},
          {"cons", idea.cons},
          {"params", listOf(idea.params, paramDefJson)},
          {"tf", idea.tf},
          {"refs", idea.refs},
          {"side", sideName(idea.side)},
          {"needsBtcPair", idea.needsBtcPair},
          {"weights", idea.weights},
          {"spec", spec ? toJson(*spec) : Json()}};
}

Json indicatorJson(const Indicator& indicator) {
  const auto outputJson = [](const Labelled& output) { return Json{{"key", output.key}, {"label", output.label}}; };
  return {{"id", indicator.id},
          {"title", indicator.title},
          {"group", indicator.group},
          {"plain", indicator.plain},
          {"use", indicator.use},
          {"params", listOf(indicator.params, paramDefJson)},
          {"outputs", listOf(indicator.outputs, outputJson)}};
}

}  // namespace

Costs normalizeCosts(const Json& settings) {
  // Pairs each request key with its field, so a new numeric setting needs only a row here, plus
  // its bounds in `checkCosts`.
  constexpr std::pair<std::string_view, double Costs::*> NUMBERS[] = {
      {"feePct", &Costs::feePct},
      {"slipPct", &Costs::slipPct},
      {"leverage", &Costs::leverage},
      {"carryPct", &Costs::carryPct},
      {"maintPct", &Costs::maintPct},
      {"ppy", &Costs::ppy},
      {"cashYieldPct", &Costs::cashYieldPct},
      {"positionPct", &Costs::positionPct},
  };
  Costs costs;
  for (const auto& [key, field] : NUMBERS) {
    // A blank value leaves the default of `Costs` in place. Text that is no number becomes NaN,
    // which `checkCosts` refuses.
    if (const Json& given = member(settings, key); !isBlank(given)) costs.*field = toNumber(given);
  }
  const Json& cashFlat = member(settings, "cashFlat");
  // Only `true` and the text "true" switch it on; a number such as 1 does not.
  costs.cashFlat = (cashFlat.is_boolean() && truthy(cashFlat)) || isText(cashFlat, "true");
  for (const Json& paid : elements(member(settings, "fundingBars"))) {
    const double rate = numberOr(paid, UNKNOWN);
    // An unusable entry is kept as NaN and not dropped, since the list is matched to candles by
    // position and a gap would shift all later rates.
    costs.fundingBars.push_back(std::isfinite(rate) ? rate : UNKNOWN);
  }
  // Runs after all members are read, because the liquidation distance depends on leverage and
  // maintenance margin together.
  checkCosts(costs);
  return costs;
}

Params paramsFromJson(const Json& given) {
  Params params;
  // Anything but an object counts as no parameters and raises no error.
  if (!given.is_object()) return params;
  for (const auto& item : given.items()) {
    if (!isNullish(item.value())) params.set(item.key(), toNumber(item.value()));
  }
  return params;
}

Json toJson(const Params& params) {
  Json json = Json::object();
  for (const auto& [key, value] : params) json[key] = value;
  return json;
}

StrategySpec specFromJson(const Json& given) {
  if (!given.is_structured()) fail("Не задана стратегия");
  // A missing number becomes 0, which `toJson` treats as not set for the offset, `takeR` and
  // `breakevenR`.
  const auto number = [&](std::string_view key) { return numberOr(member(given, key), 0); };
  const Json& side = member(given, "side");
  StrategySpec spec = validateSpec(StrategySpec{
      .side = isText(side, "short") ? Side::Short : Side::Long,
      .indicators = readIndicators(member(given, "indicators")),
      .entry = readBlock(member(given, "entry")),
      .exit = readBlock(member(given, "exit")),
      .maxBars = number("maxBars"),
      .stopAtr = number("stopAtr"),
      .takeAtr = number("takeAtr"),
      .trailAtr = number("trailAtr"),
      .atrPeriod = numberOr(member(given, "atrPeriod"), DEFAULT_ATR_PERIOD),
      .stopLevel = readLevel(member(given, "stopLevel")),
      .stopOffsetAtr = number("stopOffsetAtr"),
      .takeLevel = readLevel(member(given, "takeLevel")),
      .takeR = number("takeR"),
      .breakevenR = number("breakevenR"),
      .holdMode = readHoldMode(member(given, "holdMode")),
  });
  // A side such as "sell" was read above as `Long`, so comparing the given text with the side
  // chosen is what catches it. Faults in the rules are reported before this one.
  if (!isNullish(side) && !isText(side, sideName(spec.side))) fail("Направление: long (покупка) или short (шорт)");
  return spec;
}

Json toJson(const StrategySpec& spec) {
  const auto useJson = [](const IndicatorUse& use) {
    return Json{{"name", use.name}, {"id", use.id}, {"params", toJson(use.params)}};
  };
  // These members are written even when they are 0 or empty.
  Json json{{"indicators", listOf(spec.indicators, useJson)},
            {"entry", blockJson(spec.entry)},
            {"exit", blockJson(spec.exit)},
            {"maxBars", spec.maxBars},
            {"stopAtr", spec.stopAtr},
            {"takeAtr", spec.takeAtr},
            {"trailAtr", spec.trailAtr},
            {"atrPeriod", spec.atrPeriod}};
  // From here on a member is written only when it is set, so a rule set that does not use it keeps
  // the same text, and with it the same key.
  if (spec.stopLevel) json["stopLevel"] = operandJson(*spec.stopLevel);
  if (spec.takeLevel) json["takeLevel"] = operandJson(*spec.takeLevel);
  if (spec.stopOffsetAtr > 0) json["stopOffsetAtr"] = spec.stopOffsetAtr;
  if (spec.takeR > 0) json["takeR"] = spec.takeR;
  if (spec.breakevenR > 0) json["breakevenR"] = spec.breakevenR;
  if (spec.holdMode) json["holdMode"] = holdModeName(*spec.holdMode);
  json["side"] = sideName(spec.side);
  return json;
}

Json validateSpec(const Json& given) { return toJson(specFromJson(given)); }

Strategy strategyFromJson(std::string key, const Json& params, const Json& spec) {
  // The comparison comes before the move, which empties `key`. For a custom strategy `params` is
  // ignored, for any other `spec` is.
  if (key == CUSTOM_STRATEGY) return {.key = std::move(key), .spec = specFromJson(spec)};
  return {.key = std::move(key), .params = paramsFromJson(params)};
}

Json toJson(const Trade& trade) {
  Json json{{"entry", trade.entry},
            {"exit", trade.exit},
            {"ret", trade.ret},
            {"entryPx", trade.entryPx},
            {"stopPx", orNull(trade.stopPx)},
            {"takePx", orNull(trade.takePx)},
            {"exitPx", orNull(trade.exitPx)}};
  // The flags are written only when true, so a reader must take a missing one as false.
  if (trade.liquidated) json["liquidated"] = true;
  if (trade.ambiguous) json["ambiguous"] = true;
  if (trade.open) json["open"] = true;
  return json;
}

Json toJson(const EndState& state) {
  Json json{{"held", state.held},     {"action", actionName(state.action)}, {"barsHeld", state.barsHeld},
            {"ruined", state.ruined}, {"entryPx", orNull(state.entryPx)},   {"liqPx", orNull(state.liqPx)}};
  // `share` and `target` are optional, and an absent one leaves no member behind, unlike the two
  // prices, which are always present.
  if (state.share) json["share"] = *state.share;
  if (state.target) json["target"] = *state.target;
  return json;
}

Json toJson(const IdeaVerdict& verdict) { return {{"status", statusMark(verdict.status)}, {"text", verdict.text}}; }

// Builds the rules of each idea anew on every call, using its default parameters.
Json strategyCatalog() { return listOf(allIdeas(), ideaJson); }
Json indicatorCatalog() { return listOf(indicators(), indicatorJson); }

}  // namespace mv
