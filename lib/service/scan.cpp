/*
 * Expands a request into groups of pair and candle size, scores every idea of a group on candles
 * loaded once, and records the scored combinations in the journal together at the end. `runScan`
 * does this in one call. The other way is `runScanStart`, then `runScanGroup` and `runScanPart`
 * for each group that start reported with a number, then `runScanJoin`, or `runScanDrop` to give
 * up. Both ways meet in `finishScan`. The split way relies on `scanPlan` giving the same groups in
 * the same order for the same request, because a group is named by its index alone.
 */
#include "service/scan.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "analysis/scan.h"
#include "engine/engine-json.h"
#include "market/data.h"
#include "service/attempt.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr const auto& SCAN_TFS = IDEA_TFS;

/// The texts of a request's list; `defaults` when it is empty or no list.
template <class Defaults>
std::vector<std::string> textsOr(const Json& given, const Defaults& defaults) {
  std::vector<std::string> texts;
  for (const Json& each : elements(given)) texts.push_back(toText(each));
  if (texts.empty()) texts = {std::begin(defaults), std::end(defaults)};
  return texts;
}

template <class List, class Item>
bool contains(const List& list, const Item& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// An id that no idea has is dropped silently and a repeated one is taken once, in the order given.
// A list of nothing but unknown ids therefore comes out empty, which `scanPlan` refuses, whereas
// an empty list means all ideas.
std::vector<const Idea*> ideasOf(const Json& request) {
  std::vector<std::string_view> every;
  for (const Idea& idea : allIdeas()) every.push_back(idea.id);
  std::vector<const Idea*> ideas;
  for (const std::string& id : textsOr(member(request, "ideas"), every)) {
    if (const Idea* idea = findIdea(id); idea && !contains(ideas, idea)) ideas.push_back(idea);
  }
  return ideas;
}

/// The combinations that share their candles.
struct ScanGroup {
  std::string symbol;
  std::string tf;
  std::vector<const Idea*> ideas;
};

// `combos` equals the sum of the `ideas` counts over all groups; a pair left without ideas adds
// nothing to either.
struct ScanPlan {
  size_t combos;
  std::vector<ScanGroup> groups;
};

ScanPlan scanPlan(const Json& request) {
  const std::vector<const Idea*> ideas = ideasOf(request);
  // What a list names twice is scanned once: its entries would be two of one time and key in the journal.
  std::vector<PairInfo> pairs;
  std::unordered_set<std::string> symbols;
  for (const std::string& symbol : textsOr(member(request, "symbols"), SYMBOLS)) {
    // Repeats are told by the symbol `parseSymbol` gives, not by the text of the request, so two
    // spellings it reads as one pair count once.
    if (PairInfo pair = parseSymbol(symbol); symbols.insert(pair.symbol).second) pairs.push_back(std::move(pair));
  }
  std::vector<std::string> tfs;
  for (std::string& tf : textsOr(member(request, "tfs"), SCAN_TFS)) {
    // A candle size outside `SCAN_TFS` is dropped without an error, and the scan fails only if
    // none is left.
    if (contains(SCAN_TFS, tf) && !contains(tfs, tf)) tfs.push_back(std::move(tf));
  }
  if (ideas.empty() || pairs.empty() || tfs.empty()) fail("Выберите хотя бы одну идею, монету и свечу");

  std::vector<const Idea*> withoutBtcPair = ideas;
  std::erase_if(withoutBtcPair, [](const Idea* idea) { return idea->needsBtcPair; });
  // Ideas that need a pair quoted in BTC are planned for such pairs only. Counting and listing
  // both go through this function, which keeps the two in agreement.
  const auto ideasOn = [&](const PairInfo& pair) -> const auto& {
    return pair.toBtc() ? ideas : std::as_const(withoutBtcPair);
  };

  // Counted before they are listed: three long lists multiply beyond any memory.
  double combos = 0;
  // With 10 ideas, one of them needing a BTC pair, on one BTC pair and one other at 3 candle
  // sizes, this is (10 + 9) * 3 = 57.
  for (const PairInfo& pair : pairs)
    combos += static_cast<double>(ideasOn(pair).size()) * static_cast<double>(tfs.size());
  // Exactly `SCAN_MAX` combinations still pass. Past this check the sum is small enough to convert
  // to `size_t` exactly.
  if (combos > SCAN_MAX) fail("Слишком много комбинаций ({0}): не больше {1}", combos, SCAN_MAX);

  ScanPlan plan{static_cast<size_t>(combos)};
  for (const PairInfo& pair : pairs) {
    // If this skips every pair, the plan has no groups and the scan ends with an empty answer
    // rather than an error.
    if (ideasOn(pair).empty()) continue;
    // Groups run pair by pair and, within a pair, by candle size. With 3 sizes and no pair
    // skipped, the second pair's last size has index 1 * 3 + 2 = 5. Parts are matched by this
    // index, so the order must depend on nothing but the request.
    for (const std::string& tf : tfs) plan.groups.push_back({pair.symbol, tf, ideasOn(pair)});
  }
  return plan;
}

// Reads the first and the last candle, so `check.bars` must not be empty. `check.params` must
// already be those of this idea, which `addCombination` sees to.
Json rowJson(const Idea& idea, const PreparedCheck& check, const ScanScore& score) {
  const TestStats& stats = score.stats;
  const auto totalOf = [&](Benchmark benchmark) { return stats.benchmarks[static_cast<size_t>(benchmark)].total; };
  // The last-year figures are null together when the score has no last year.
  const auto lastYear = [&](double LastYear::*figure) { return score.year ? Json((*score.year).*figure) : Json(); };
  return {{"key", idea.id},
          {"title", idea.title},
          {"symbol", check.info.symbol},
          {"tf", check.tf},
          {"bars", check.bars.size()},
          {"from", check.bars.front().t},
          {"to", check.bars.back().t},
          {"params", check.params},
          {"side", sideName(stats.side)},
          {"weights", score.weights},
          {"total", stats.strategy.total},
          {"cagr", stats.strategy.cagr},
          {"maxDrawdown", stats.strategy.maxDrawdown},
          {"trades", stats.strategy.trades},
          {"exposure", stats.strategy.exposure},
          {"coinTotal", totalOf(Benchmark::coin)},
          {"btcTotal", totalOf(Benchmark::btc)},
          {"cashTotal", totalOf(Benchmark::cash)},
          {"year", lastYear(&LastYear::idea)},
          {"yearCoin", lastYear(&LastYear::coin)},
          {"yearBtc", lastYear(&LastYear::btc)},
          {"yearCash", lastYear(&LastYear::cash)},
          {"yearExposure", lastYear(&LastYear::exposure)},
          {"tExcess", stats.tExcess},
          {"ruined", score.ruined},
          {"holdDrawdown", stats.hold.maxDrawdown}};
}

Json yearJson(const YearSummary& year) {
  return {{"rows", year.rows},
          {"beat", year.beat},
          {"beatExposure", year.beatExposure},
          {"restExposure", year.restExposure},
          {"beatMostlyCash", year.beatMostlyCash}};
}

/// A figure of a part's text: null stands for what was not a number.
double figureOf(const Json& value) { return value.is_number() ? value.get<double>() : kNaN; }

// The order of these five is a contract with `yearOfFigures`, which reads them back by position.
Json yearFigures(const LastYear& year) {
  return Json::array({year.idea, year.coin, year.btc, year.cash, year.exposure});
}

// A place that is missing or null becomes NaN. The braces fill `LastYear` by position, so the
// order of its members matters here as well.
LastYear yearOfFigures(const Json& figures) {
  const std::span<const Json> given = elements(figures);
  const auto at = [&](size_t index) { return index < given.size() ? figureOf(given[index]) : kNaN; };
  return {at(0), at(1), at(2), at(3), at(4)};
}

/// What a scan has found so far. A group or a combination that fails becomes a line of `skipped`, and the scan goes on.
struct Scan {
  /// Any plain idea will do: the preparation is wanted for its candles, costs and benchmarks.
  static Json groupRequest(Json request, const ScanGroup& group) {
    // These members replace whatever the request says; the rest of it, such as its costs and
    // benchmark, passes through unchanged.
    return withMembers(std::move(request), {{"symbol", group.symbol},
                                            {"tf", group.tf},
                                            {"strategy", "sma_trend"},
                                            {"params", Json::object()},
                                            {"fundingHistory", false}});
  }

  // The request and the group are taken by value because a coroutine keeps its own copies across
  // the await, whatever becomes of the caller's.
  Task<> addGroup(Host& host, Json request, ScanGroup group) {
    try {
      PreparedCheck check = co_await prepare(host, groupRequest(std::move(request), group));
      // One cache and one `ScanCandles` serve all ideas of the group, so what they have in common
      // need not be worked out for each.
      IndicatorCache cache(check.bars);
      ScanCandles candles(cache, check.costs, check.bench);
      for (const Idea* idea : group.ideas) addCombination(*idea, check, candles);
    } catch (const Error& error) {
      skipGroup(group, error.what());
    }
  }

  /// Only the candles, and how many there are: what fails here fails the group as `addGroup` would.
  Task<std::optional<size_t>> prepareGroup(Host& host, Json request, ScanGroup group) {
    try {
      // Sends the same request as `addGroup`, so the candles loaded here are those the group will
      // ask for later. Everything else prepared is discarded.
      co_return (co_await prepare(host, groupRequest(std::move(request), group))).bars.size();
    } catch (const Error& error) {
      skipGroup(group, error.what());
      co_return std::nullopt;
    }
  }

  void skipGroup(const ScanGroup& group, const std::string& reason) {
    skipped.push_back(fill("{0} {1}: {2}", group.symbol, group.tf, reason));
    // The idea is null because the loss is the whole group's: with 12 ideas this is one line of
    // text and one record with `combos` 12.
    skip(group.symbol, group.tf, Json(), reason, group.ideas.size());
  }

  void addCombination(const Idea& idea, PreparedCheck& check, ScanCandles& candles) {
    try {
      // Scoring comes first, so an idea that fails here has added neither an entry nor a row.
      const ScanScore score = candles.score(idea);
      const TestStats& stats = score.stats;
      // `check` is shared by the group, and only its strategy and parameters change from idea to
      // idea. Both must be set before `entryOf` and `rowJson` read them.
      check.strategy = {std::string(idea.id), score.params};
      check.params = toJson(score.params);
      Json entry = withMembers(entryOf(check, stats.side), {{"scan", id}});
      entries.push_back(
          withOutcome(std::move(entry), {check.bars.back().t, stats.tExcess, stats.strategy.total, stats.hold.total}));
      rows.push_back(rowJson(idea, check, score));
      if (score.year) years.push_back(*score.year);
    } catch (const Error& error) {
      skipped.push_back(fill("{0}, {1} {2}: {3}", idea.title, check.info.symbol, check.tf, error.what()));
      skip(check.info.symbol, check.tf, Json(idea.title), error.what(), 1);
    }
  }

  /// The same loss as a line of `skipped`, in parts: how many combinations it cost, and why.
  void skip(const std::string& symbol, const std::string& tf, Json idea, const std::string& reason, size_t combos) {
    skips.push_back(
        Json{{"symbol", symbol}, {"tf", tf}, {"idea", std::move(idea)}, {"reason", reason}, {"combos", combos}});
  }

  /// What this has found, for another instance of the layer to `take`.
  Json part() const {
    // The scan's id is not among the members: the join takes it from the pending scan, and each
    // entry already carries it as `scan`.
    Json figures = Json::array();
    for (const LastYear& year : years) figures.push_back(yearFigures(year));
    return {
        {"entries", entries}, {"rows", rows}, {"years", std::move(figures)}, {"skipped", skipped}, {"skips", skips}};
  }

  /// Adds what another scan of the same id found, as if this one had found it next.
  void take(Json found) {
    if (!found.is_object()) fail("Часть скана пришла без своих строк");
    const auto each = [&](const char* name, const auto& add) {
      // A list that is missing or is no array is passed over. Indexing may insert a null member,
      // which does no harm because `found` belongs to this call.
      if (Json& list = found[name]; list.is_array()) {
        for (Json& item : list) add(item);
      }
    };
    each("entries", [&](Json& entry) { entries.push_back(std::move(entry)); });
    each("rows", [&](Json& row) { rows.push_back(std::move(row)); });
    each("years", [&](const Json& figures) { years.push_back(yearOfFigures(figures)); });
    each("skipped", [&](const Json& line) { skipped.push_back(toText(line)); });
    each("skips", [&](Json& lost) { skips.push_back(std::move(lost)); });
  }

  std::string id;
  // One entry for each scored combination, held back until `finishScan` records them all in one
  // call.
  std::vector<Json> entries;
  Json rows = Json::array();
  // Can be shorter than `rows`, as a combination without a last year adds nothing here.
  std::vector<LastYear> years;
  std::vector<std::string> skipped;
  Json skips = Json::array();
};

/// Records the scan's combinations as attempts and judges each row against the bar they raise.
Json finishScan(Context& context, const Json& body, const ScanPlan& plan, Scan scan) {
  const Currency report = reportOf(body);
  const Benchmark benchmark = benchKey(body);
  // Has to be read before the entries are added, since `newAttempts` and `plankBefore` are both
  // taken from it.
  const size_t before = context.journal.uniqueAttempts();
  const size_t attempts = scan.entries.empty() ? before : context.journal.addAttempts(scan.entries);
  // The bar comes from the count after recording, so all rows face the same bar whatever their
  // order. If the count goes from 100 to 140, rows are judged by `plank(140)`, while `plankBefore`
  // is `plank(100)` and `newAttempts` is 40.
  const double bar = plank(static_cast<double>(attempts));
  // The comparison is strict, and a `tExcess` that is NaN compares false, so such a row is not
  // significant.
  for (Json& row : scan.rows) row["significant"] = toNumber(member(row, "tExcess")) > bar;
  return Json{{"id", scan.id},
              {"report", currencyName(report)},
              {"benchmark", benchmarkDef(benchmark).key},
              {"exchange", textOr(member(body, "exchange"), "bybit")},
              {"combos", scan.entries.size()},
              {"planned", plan.combos},
              {"newAttempts", attempts - before},
              {"attempts", attempts},
              {"plank", bar},
              {"plankBefore", plank(static_cast<double>(before))},
              {"rows", std::move(scan.rows)},
              {"skipped", scan.skipped},
              {"skips", std::move(scan.skips)},
              {"year", yearJson(yearBeatSummary(scan.years))}};
}

/// What the answer is given in, checked before any candles are read.
void checkTerms(const Json& body) {
  // The values are dropped, as only the failure matters here. `finishScan` reads them again, but
  // failing there would come after all groups had been computed.
  reportOf(body);
  benchKey(body);
}

/// A count or a place that a request gives: a whole number below `end`.
std::optional<size_t> wholeBelow(const Json& given, size_t end) {
  const double number = given.is_number() ? given.get<double>() : kNaN;
  // Written as a negated range so that NaN is refused too. The range is tested before the cast
  // because converting a double that `size_t` cannot hold is undefined. With `end` 6, 5 passes,
  // while 6, -1, 2.5 and the text "5" give nothing.
  if (!(number >= 0 && number < static_cast<double>(end)) || number != std::floor(number)) return std::nullopt;
  return static_cast<size_t>(number);
}

/// The scan a request of a scan's part belongs to: the scan's own request and its id.
struct PartOf {
  Json request;
  std::string id;
  ScanPlan plan;
};

PartOf partOf(const Json& body) {
  Json request = member(body, "request");
  if (!request.is_object()) fail("Запрос не удалось прочитать");
  // Planned before the request is moved into the result.
  ScanPlan plan = scanPlan(request);
  return {std::move(request), toText(member(body, "id")), std::move(plan)};
}

}  // namespace

Task<Json> runScanPlan(Context context, Json body) {
  const size_t combos = scanPlan(body).combos;
  const size_t attempts = context.journal.uniqueAttempts();
  // `plankAfterMax` assumes that every combination will be a new attempt, so it is the highest the
  // count can take the bar.
  co_return Json{{"combos", combos},
                 {"attemptsNow", attempts},
                 {"plankNow", plank(static_cast<double>(attempts))},
                 {"plankAfterMax", plank(static_cast<double>(attempts + combos))}};
}

Task<Json> runScan(Context context, Json body) {
  const ScanPlan plan = scanPlan(body);
  checkTerms(body);
  Scan scan{.id = base36(context.host.nowMs())};
  // Each group gets its own copy of the body, which `finishScan` still needs. They are awaited one
  // at a time, so the results stand in the plan's order.
  for (const ScanGroup& group : plan.groups) co_await scan.addGroup(context.host, body, group);
  co_return finishScan(context, body, plan, std::move(scan));
}

Task<Json> runScanStart(Context context, Json body) {
  const ScanPlan plan = scanPlan(body);
  checkTerms(body);
  ScanParts::Pending pending{.id = base36(context.host.nowMs())};
  Json groups = Json::array();
  for (const ScanGroup& group : plan.groups) {
    // A fresh `Scan` for each group, so that a failed group's part holds its own loss and no
    // other's.
    Scan failed{.id = pending.id};
    const std::optional<size_t> bars = co_await failed.prepareGroup(context.host, body, group);
    // The two lists mirror each other: where one has a value, the other has null. If the second of
    // three groups fails, `groups` is like [500, null, 480], and only the second of `parts` is
    // filled.
    groups.push_back(bars ? Json(*bars) : Json());
    pending.parts.push_back(bars ? Json() : failed.part());
  }
  // Taken after the last await, so nothing can run between numbering the scan and storing it. The
  // first ticket is 1.
  const size_t ticket = ++context.scans.last;
  Json answer{{"id", pending.id}, {"ticket", ticket}, {"groups", std::move(groups)}};
  // The body can be moved only now, as each group above was prepared from it.
  pending.request = std::move(body);
  context.scans.pending.emplace(ticket, std::move(pending));
  co_return answer;
}

Task<Json> runScanGroup(Context context, Json body) {
  PartOf scan = partOf(body);
  // The plan is built anew from the request sent along, so the index means the same group as it
  // did at the start.
  const std::optional<size_t> index = wholeBelow(member(body, "group"), scan.plan.groups.size());
  if (!index) fail("Нет такой группы свечей в скане");
  Scan part{.id = std::move(scan.id)};
  // Candles that fail here do not fail the call: the part comes back with the loss in `skipped`
  // and `skips`.
  co_await part.addGroup(context.host, std::move(scan.request), scan.plan.groups[*index]);
  co_return part.part();
}

namespace {

/// The scan that a request of its parts names by its ticket.
std::map<size_t, ScanParts::Pending>::iterator pendingOf(ScanParts& scans, const Json& body) {
  // The end is exclusive, hence `last + 1`: it lets the newest ticket through. A ticket already
  // joined or dropped is no longer in the map and fails below.
  const std::optional<size_t> ticket = wholeBelow(member(body, "ticket"), scans.last + 1);
  const auto found = ticket ? scans.pending.find(*ticket) : scans.pending.end();
  if (found == scans.pending.end()) fail("Части скана не сходятся с его планом");
  return found;
}

}  // namespace

Task<Json> runScanPart(Context context, Json body) {
  ScanParts::Pending& scan = pendingOf(context.scans, body)->second;
  const std::optional<size_t> index = wholeBelow(member(body, "group"), scan.parts.size());
  // A place is filled once. This also refuses a group that failed at the start, whose part is
  // already there.
  if (!index || !scan.parts[*index].is_null()) fail("Нет такой группы свечей в скане");
  // A null or absent part leaves the place open, and the join will then refuse the scan.
  scan.parts[*index] = std::move(body["part"]);
  co_return nullptr;
}

Task<Json> runScanJoin(Context context, Json body) {
  const auto found = pendingOf(context.scans, body);
  // The scan is taken out before it is checked, so a join that fails uses up the ticket as well.
  ScanParts::Pending scan = std::move(found->second);
  context.scans.pending.erase(found);
  const ScanPlan plan = scanPlan(scan.request);
  if (scan.parts.size() != plan.groups.size() ||
      std::any_of(scan.parts.begin(), scan.parts.end(), [](const Json& part) { return part.is_null(); }))
    fail("Части скана не сходятся с его планом");
  Scan joined{.id = std::move(scan.id)};
  // Parts are taken in the order of the groups, not of their arrival, which makes the rows and
  // entries line up as in `runScan`.
  for (Json& part : scan.parts) joined.take(std::move(part));
  co_return finishScan(context, scan.request, plan, std::move(joined));
}

Task<Json> runScanDrop(Context context, Json body) {
  // Dropping a ticket that is unknown or already gone is no error: erasing an absent key does
  // nothing.
  if (const std::optional<size_t> ticket = wholeBelow(member(body, "ticket"), context.scans.last + 1))
    context.scans.pending.erase(*ticket);
  co_return nullptr;
}

}  // namespace mv
