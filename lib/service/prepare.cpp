/*
 * Turns a request into a PreparedCheck: the strategy with its settled parameters, the candles, the
 * costs, the benchmarks and the notes that tell the user what was adjusted. prepare() hands the
 * request to a Preparation, whose steps fill one shared `check_` in a fixed order, later steps
 * reading what earlier ones wrote. Unsuitable settings end it with an error, while a setting that
 * merely does not apply is overridden and explained in a note. The free functions read single
 * parts of a request and do not need a Preparation.
 */
#include "service/prepare.h"

#include <cmath>

#include "bots/bots-json.h"
#include "engine/engine-json.h"
#include "market/funding.h"
#include "market/pairs.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr char OKX_FUNDING_NOTE[] =
    "У OKX публичный адрес отдаёт фандинг только за последние ~3 месяца: раньше — запасная ставка, а более ранняя история копится в кэше, если обновлять его хотя бы раз в 3 месяца.";

constexpr std::pair<std::string_view, std::string_view> PERP_DIR[] = {
    {"long", "лонг"}, {"short", "шорт"}, {"neutral", "нейтральная"}};

std::string_view directionName(const Json& direction) {
  for (const auto& [key, name] : PERP_DIR) {
    if (isText(direction, key)) return name;
  }
  return {};
}

/// What the notes say of a funding history once it is spread over the candles.
struct FundingCover {
  // The count and the first date are worded into the notes; `startsLate` decides whether they also
  // mention the constant rate used before that date.
  size_t payments;
  std::string since;
  bool startsLate;  ///< the first candles have none
};

// Serves one run: run() moves `check_` out at its end. It holds references to the host and the
// request, which must both outlive it.
class Preparation {
 public:
  // Any `until` that is not null, even 0, limits the work to the cache, just as `cacheOnly` does.
  Preparation(Host& host, const Json& request, bool refresh)
      : host_(host),
        request_(request),
        refresh_(refresh),
        deviceOnly_(!isNullish(member(request, "until")) || truthy(member(request, "cacheOnly"))) {}

  // The order matters. The costs are set before funding is spread, since assigning them later
  // would wipe `fundingBars`. The grid rules come before the notes on position share and idle
  // cash, which then find nothing to report for a grid. The benchmarks come last, because they are
  // computed with the final costs, doubled fees included.
  Task<PreparedCheck> run() {
    readSettings();
    checkPair();
    co_await loadBars();
    check_.costs = costsOf(request_, check_.tf);
    if (isGrid()) applyGridRules();
    if (isPerpGrid()) co_await fundPerpGrid();
    explainPositionShare();
    adjustToPair();
    if (!isGrid() && truthy(member(request_, "fundingHistory"))) co_await useFundingHistory();
    if (isPerpGrid() && check_.exchange == "okx") note(OKX_FUNDING_NOTE);
    co_await addBenchmarks();
    co_return std::move(check_);
  }

 private:
  bool isGrid() const { return check_.strategy.key == "grid"; }
  bool isPerpGrid() const { return isGrid() && isText(param("market"), "perp"); }
  const Idea* idea() const { return findIdea(check_.strategy.key); }
  const Json& param(std::string_view name) const { return member(check_.params, name); }
  void note(std::string text) { check_.notes.push_back(std::move(text)); }

  void readSettings() {
    // Replaces the whole of `check_`, so it has to come first; isGrid(), param() and idea() give
    // meaningful answers only after it.
    check_ = {checkStrategy(request_)};
    check_.tf = textOr(member(request_, "tf"), "1D");
    chosen_ = benchKey(request_);
    check_.maxBars = clampBars(member(request_, "maxBars"), check_.tf);
    check_.report = reportOf(request_);
    check_.info = parseSymbol(textOr(member(request_, "symbol"), ""));
    check_.exchange = textOr(member(request_, "exchange"), "bybit");
  }

  void checkPair() const {
    if (idea() && idea()->needsBtcPair && !check_.info.toBtc()) {
      fail("Эта идея работает только на паре к BTC: выберите пару вида SOLBTC или синтетику SOLUSDT/BTCUSDT");
    }
    if (isPerpGrid() && check_.info.toBtc()) {
      fail("Фьючерсная сетка — только для пар к USDT (у них есть бессрочный фьючерс)");
    }
  }

  /// On the device the whole cache is read, because the wanted candles may lie well before its end.
  LoadOptions loadOptions(Market market) const {
    return {.exchange = check_.exchange,
            .market = market,
            .maxBars = deviceOnly_ ? MAX_BARS : check_.maxBars,
            .refresh = refresh_,
            .cacheOnly = deviceOnly_};
  }

  Task<> loadBars() {
    const LoadOptions options = loadOptions(isPerpGrid() ? Market::linear : Market::spot);
    auto series = co_await loadSeries(host_, check_.info.symbol, check_.tf, options);
    const double until = numberOr(member(request_, "until"), kInfinity);
    // Cuts at `until` first and takes the last candles afterwards. Of 1000 candles with 200 after
    // `until` and 500 wanted, numbers 301 to 800 stay; the other way round only 300 would be left.
    // Without `until` the limit is infinite and nothing is cut.
    std::erase_if(series.bars, [until](const Candle& bar) { return !(bar.t <= until); });
    check_.bars = lastBars(std::move(series.bars), barsWanted());
  }

  /// A recomputation on the device may name the number of candles that the attempt was computed on: an older
  /// program recorded one fewer than it asked for.
  int barsWanted() const {
    // With `maxBars` 500 a recorded 499 is used as it is, while 0, a missing number or 500 and
    // more give 500. The bounds also keep the cast to int within range.
    const double recorded = deviceOnly_ ? numberOr(member(request_, "bars"), kInfinity) : kInfinity;
    return recorded >= 1 && recorded < check_.maxBars ? static_cast<int>(recorded) : check_.maxBars;
  }

  void applyGridRules() {
    Costs& costs = check_.costs;
    if (costs.leverage > 1)
      fail("Плечо сетки задаётся в настройках сетки (фьючерсная сетка), общее плечо поставьте 1x");
    // A smaller share is no error, only a note. Setting it to 100 below also makes
    // explainPositionShare() return at once, so the user does not read a second, contradicting
    // note.
    if (costs.positionPct < 100) {
      note("У сетки вложение делится между ячейками сетки; настройка «Доля капитала в позиции» здесь не применяется.");
    }
    costs.positionPct = 100;
    costs.cashFlat = false;
  }

  Task<FundingCover> spreadFunding() {
    const FundingOptions options{.exchange = check_.exchange, .refresh = refresh_, .cacheOnly = deviceOnly_};
    // A failed load throws here, before `fundingBars` is touched, and useFundingHistory() relies
    // on that to fall back on the constant rate. Once spread, a NaN at the first candle means that
    // the history begins later than the candles.
    const auto payments = co_await loadFunding(host_, check_.info.symbol, options);
    Series& perBar = check_.costs.fundingBars;
    perBar = fundingPerBar(check_.bars, payments, stepSec(check_.tf));
    co_return FundingCover{payments.size(), isoDate(payments.front().T), !perBar.empty() && std::isnan(perBar.front())};
  }

  // Nothing is caught here: a futures grid without its funding history ends the preparation,
  // unlike useFundingHistory(), which goes on with a note.
  Task<> fundPerpGrid() {
    const FundingCover funding = co_await spreadFunding();
    note(perpGridNote(funding));
  }

  std::string perpGridNote(const FundingCover& funding) const {
    const std::string exchange = exchangeName(check_.exchange);
    const std::string sentences[] = {
        fill(
            "Фьючерсная сетка на бессрочном фьючерсе {0} {1}, плечо {2}x, направление: {3}. Вложение — маржа бота, сумма позиций всех ячеек — вложение × плечо.",
            check_.info.symbol, exchange, toText(param("leverage")), directionName(param("direction"))),
        fill("Комиссия фьючерса {0} % с каждой стороны каждой заявки, у рыночных — ещё проскальзывание {1} %.",
             toText(param("perpFeePct")), check_.costs.slipPct),
        fill(
            "Ликвидация — когда на любой точке свечи (в худшем из двух порядков движения) стоимость счёта опускается до поддерживающей маржи {0} % от позиции; после неё вложение считается потерянным целиком.",
            toText(param("maintPct"))),
        fill(
            funding.startsLate
                ? "Фандинг — по истории {0} (выплат: {1}, с {2}), лонг платит положительный, шорт получает; позиция берётся худшая из начала и конца свечи; до {3} — 0,01 % за 8 часов против позиции."
                : "Фандинг — по истории {0} (выплат: {1}, с {2}), лонг платит положительный, шорт получает; позиция берётся худшая из начала и конца свечи.",
            exchange, funding.payments, funding.since, funding.since),
        "Эталоны («держать монету» и другие) посчитаны по цене фьючерса — она близка к споту."};
    return join(sentences, " ");
  }

  void explainPositionShare() {
    Costs& costs = check_.costs;
    if (costs.positionPct >= 100) return;
    // An idea with weights sets the coin's share itself, so the general share is put back to 100
    // to keep it from being applied on top.
    if (idea() && idea()->weights) {
      costs.positionPct = 100;
      note(
          "У «постоянной доли» доля монеты задаётся параметром идеи; настройка «Доля капитала в позиции» здесь не применяется.");
      return;
    }
    const char* rest = "В каждую сделку идёт {0} % текущего капитала, остальное лежит в кэше без процента.";
    // The BTC case is tested first because `cashFlat` may still be set for such a pair:
    // adjustToPair() clears it only after this step.
    if (check_.info.toBtc()) {
      rest = "В каждую сделку идёт {0} % текущего капитала, остальное лежит в BTC без процента.";
    } else if (costs.cashFlat) {
      rest = "В каждую сделку идёт {0} % текущего капитала, остальное лежит в кэше под {1} % годовых.";
    }
    note(fill(rest, costs.positionPct, costs.cashYieldPct) + " " +
         "Внутри сделки доля не выравнивается, плечо и ликвидация касаются только вложенной части.");
  }

  void adjustToPair() {
    Costs& costs = check_.costs;
    const PairInfo& info = check_.info;
    if (info.synthetic()) {
      // Doubled before the note is written, so the note shows what is charged: a fee of 0.1 % and
      // slippage of 0.05 % become 0.2 % and 0.1 % a side.
      costs.feePct *= 2;
      costs.slipPct *= 2;
      note(fill(
          "Синтетическая пара {0}/BTC: посчитана из {1} и {2}. Максимумы и минимумы соотношения внутри свечи неизвестны, поэтому стопы и цели проверяются по закрытию свечи и исполняются по открытию следующей, ликвидация — по грубым границам (пессимистично), а индикаторы на максимумах и минимумах (ATR, каналы, стохастик) считаются по телу свечи. Переход между монетой и BTC — две сделки через USDT, поэтому комиссия и проскальзывание удвоены: {3} % и {4} % с каждой стороны.",
          info.base, info.legs[0], info.legs[1], costs.feePct, costs.slipPct));
    }
    if (info.toBtc() && costs.cashFlat) {
      costs.cashFlat = false;
      note("У пары к BTC «вне рынка» означает «в BTC», процент по USDT туда не начисляется.");
    }
  }

  Task<> useFundingHistory() {
    if (check_.info.toBtc()) {
      note("Фандинг по истории есть только у пар к USDT: для пары к BTC осталась постоянная плата за удержание.");
      co_return;
    }
    try {
      const FundingCover funding = co_await spreadFunding();
      note(fundingHistoryNote(funding));
    } catch (const Error& error) {
      note(fill("Историю фандинга получить не удалось ({0}): осталась постоянная плата за удержание.", error.what()));
    }
  }

  std::string fundingHistoryNote(const FundingCover& funding) const {
    std::vector<std::string> sentences = {fill(
        "Плата за удержание — по истории фандинга бессрочного фьючерса {0} на {1} (выплат: {2}, с {3}): шорт получает положительный фандинг и платит отрицательный, покупка с плечом — наоборот, со всей суммы позиции.",
        check_.info.symbol, exchangeName(check_.exchange), funding.payments, funding.since)};
    if (funding.startsLate) {
      sentences.push_back(
          fill("До {0} фандинга нет — там постоянная ставка {1} % годовых.", funding.since, check_.costs.carryPct));
    }
    if (check_.exchange == "okx") sentences.emplace_back(OKX_FUNDING_NOTE);
    return join(sentences, " ");
  }

  Task<> addBenchmarks() {
    // For BTC itself the candles of the check serve again, which for a futures grid are those of
    // the futures contract; other coins get BTC's spot candles.
    if (check_.info.symbol == BTC) {
      check_.btcBars = check_.bars;
    } else {
      check_.btcBars = co_await loadCandles(host_, BTC, check_.tf, loadOptions(Market::spot));
    }
    const Currency quote = currencyOf(check_.info.quote);
    check_.bench = benchmarksFor(check_.bars, check_.btcBars, check_.costs, quote, check_.report, chosen_);
    for (const std::string& text : check_.bench.notes) note(text);
    // The conversion is explained only when it happens: a USDT pair reported in USDT gets no such
    // note.
    if (quote != check_.report) {
      note(fill(
          "Результат пересчитан из {0} в {1} по цене BTCUSDT: пересчёт — только учёт, сделок и комиссий он не добавляет. Доходности отдельных сделок остаются в {2}.",
          check_.info.quote, currencyName(check_.report), check_.info.quote));
    }
  }

  Host& host_;
  const Json& request_;
  bool refresh_;
  bool deviceOnly_;
  Benchmark chosen_ = Benchmark::coin;
  PreparedCheck check_;
};

}  // namespace

Costs costsOf(const Json& request, std::string_view tf) {
  // `ppy` follows from the timeframe and is not taken from the request. Just the members named
  // here are passed on, so a new cost setting has to be added to this list before normalizeCosts()
  // can see it.
  Json settings = {{"ppy", orNull(periodsPerYear(tf))}};
  for (const char* name :
       {"feePct", "slipPct", "leverage", "carryPct", "maintPct", "cashYieldPct", "cashFlat", "positionPct"}) {
    settings[name] = member(request, name);
  }
  return normalizeCosts(settings);
}

Benchmark benchKey(const Json& request) {
  // A missing benchmark means "coin", but an unknown one is refused. The keys in the error text
  // are written by hand and have to follow BENCHMARKS.
  const std::string key = textOr(member(request, "benchmark"), "coin");
  for (const BenchmarkDef& def : BENCHMARKS) {
    if (def.key == key) return def.benchmark;
  }
  fail("Эталон: {0}", "coin, btc, cash");
}

// An unknown currency is left to currencyOf(); carry sessions call this for that check alone and
// drop the result.
Currency reportOf(const Json& request) { return currencyOf(textOr(member(request, "reportCcy"), "USDT")); }

double budgetOf(const Json& request) {
  const double capital = toNumber(member(request, "capital"));
  // Zero, negative, infinite and NaN amounts all give 1000.
  return capital > 0 && std::isfinite(capital) ? capital : 1000;
}

CheckedStrategy checkStrategy(const Json& request) {
  // The special kinds are told apart by key before the ideas, each reading its own member of the
  // request: `dca`, `grid` or `spec`. The remaining keys, an empty one included, go to
  // resolveStrategyParams(). Only ideas carry their parameters in the strategy as well as in the
  // JSON beside it.
  const std::string key = textOr(member(request, "strategy"), "");
  if (key == "dca") return {{key}, toJson(normalizeDca(member(request, "dca"), budgetOf(request)))};
  if (key == "grid") return {{key}, gridParamsOf(normalizeGrid(member(request, "grid")))};
  if (key == CUSTOM_STRATEGY) return {{.key = key, .spec = specFromJson(member(request, "spec"))}, Json::object()};
  const Params params = resolveStrategyParams(key, paramsFromJson(member(request, "params")));
  return {{key, params}, toJson(params)};
}

// The request is taken by value because `preparation` refers to it across suspensions. Awaiting
// run() here, and not handing its task on, keeps both alive until the check is complete.
Task<PreparedCheck> prepare(Host& host, Json request, bool refresh) {
  Preparation preparation(host, request, refresh);
  co_return co_await preparation.run();
}

}  // namespace mv
