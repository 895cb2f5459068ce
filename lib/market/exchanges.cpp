/*
 * Fetches an exchange's address as parsed JSON and takes the data out of the answer, failing with
 * a readable message on the way. A request passes the browser check, waits its turn where the
 * server is paced, and is fetched, checked for its status and parsed; getJson puts retries around
 * this, getJsonOnce does not. A refusal sent with a success status gets through that stage, so the
 * caller hands the parsed answer to bybitResult, binanceRows or okxData, which tell an error from
 * data.
 */
#include "market/exchanges.h"

#include <algorithm>

#include "config.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr int kAttempts = 3;
// Multiplied by the attempt number: 1.5 seconds after the first failure, 3 after the second.
constexpr int kRetryStepMs = 1500;
constexpr int kAttemptTimeoutMs = 15'000;
constexpr int kSingleTimeoutMs = 20'000;
/// OKX serves at most 20 history requests in two seconds.
constexpr double kOkxGapMs = 110;

// Splitting an absolute address at its slashes gives the scheme, an empty piece and then the host,
// hence index 2. The result is a view into the address.
std::string_view serverOf(std::string_view url) {
  const auto pieces = split(url, '/');
  return pieces.size() > 2 ? pieces[2] : std::string_view();
}

bool blockedInBrowser(const Host& host, std::string_view url) {
  return !host.nativeNetwork() && serverOf(url).find("binance") != std::string_view::npos;
}

/// A request sent in its turn: whichever load sends it, it keeps to the server's pace.
Task<HttpResponse> fetchInTurn(Host& host, std::string url, int timeoutMs) {
  // A view into `url`, so it must not be used once `url` has been moved into the fetch below.
  const std::string_view server = serverOf(url);
  if (server == config::exchangeHosts::okx) co_await host.pacer(server, kOkxGapMs).turn(host);
  co_return co_await host.netFetch(std::move(url), timeoutMs);
}

/// The exchange's own words follow in its language, since nothing else says why it refused.
[[noreturn]] void refuse(Exchange exchange, const Json& message, std::string_view subject) {
  const std::string_view name = EXCHANGE_NAMES[static_cast<size_t>(exchange)];
  if (!truthy(message)) fail("Биржа {0} прислала неожиданный ответ", name);
  if (subject.empty()) fail("Биржа {0} отклонила запрос: {1}", name, toText(message));
  fail("Биржа {0} отклонила запрос по {1}: {2}", name, subject, toText(message));
}

bool isBinance(std::string_view server) {
  namespace hosts = config::exchangeHosts;
  return server == hosts::binanceSpot || server == hosts::binanceUsdFutures || server == hosts::binanceCoinFutures;
}

/// The value of one parameter of the address's query, or nothing.
std::string_view queryValue(std::string_view url, std::string_view name) {
  const size_t query = url.find('?');
  if (query == std::string_view::npos) return {};
  for (const std::string_view pair : split(url.substr(query + 1), '&')) {
    // The '=' must follow the name at once: for "symbol", "symbol=BTCUSDT" gives "BTCUSDT" and
    // "symbols=X" does not match. The size check comes first to keep the index in range.
    if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
      return pair.substr(name.size() + 1);
  }
  return {};
}

/// Binance refuses with a client error and {code, msg} (an unknown symbol is 400 with -1121), where the other exchanges
/// answer 200 with their own code: its words say more than the status does, and the pair is the query's.
void refuseAsBinance(const HttpResponse& response, std::string_view url) {
  // A plain return means that the body adds nothing, and bodyOf then reports the bare status.
  if (response.status < 400 || response.status > 499 || !isBinance(serverOf(url))) return;
  const auto body = parseJson(response.body);
  if (!body || !body->is_object() || !member(*body, "code").is_number()) return;
  const Json& message = member(*body, "msg");
  if (message.is_string() && truthy(message)) refuse(Exchange::binance, message, queryValue(url, "symbol"));
}

Json bodyOf(const HttpResponse& response, std::string_view url) {
  if (!response.ok()) {
    refuseAsBinance(response, url);
    fail("Биржа вернула HTTP {0}", response.status);
  }
  auto body = parseJson(response.body);
  if (!body) fail("Биржа вернула ответ, который не удалось прочитать");
  return std::move(*body);
}

bool isBusyStatus(int status) { return status == 429 || status >= 500; }

// These refusals come in a readable body, so the status alone need not show them.
bool isBusyBody(const Json& body) {
  const Json& retCode = member(body, "retCode");
  return retCode == 10006 || retCode == 10016 || isText(member(body, "code"), "50011");
}

}  // namespace

std::optional<Exchange> findExchange(std::string_view id) {
  const auto index = std::find(EXCHANGES.begin(), EXCHANGES.end(), id) - EXCHANGES.begin();
  if (index == std::ssize(EXCHANGES)) return std::nullopt;
  return static_cast<Exchange>(index);
}

Exchange exchangeOf(std::string_view id) {
  const auto exchange = findExchange(id);
  if (!exchange) fail("Допустимые биржи: {0}", join(EXCHANGES, ", "));
  return *exchange;
}

std::string_view exchangeId(Exchange exchange) { return EXCHANGES[static_cast<size_t>(exchange)]; }

std::string exchangeName(std::string_view id) {
  const auto exchange = findExchange(id);
  return std::string(exchange ? EXCHANGE_NAMES[static_cast<size_t>(*exchange)] : id);
}

std::string exchangeUrl(std::string_view host, std::string_view pathAndQuery) {
  return fill("https://{0}{1}", host, pathAndQuery);
}

std::string okxInst(std::string_view symbol, Market market) {
  // BTC is merely assumed for whatever does not end in USDT; the check below rejects a symbol
  // without that suffix. "SOLBTC" becomes "SOL-BTC", "ETHUSDC" fails, and so does a bare "USDT",
  // which would leave no coin.
  const std::string_view quote = symbol.ends_with("USDT") ? "USDT" : "BTC";
  const bool plain = symbol.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
  if (!plain || !symbol.ends_with(quote) || symbol == quote) fail("OKX: пара должна быть к USDT или к BTC");
  if (market == Market::linear && quote != "USDT") fail("Бессрочные фьючерсы — только к USDT");
  symbol.remove_suffix(quote.size());
  return fill("{0}-{1}{2}", symbol, quote, market == Market::linear ? "-SWAP" : "");
}

// Two attempts run in the loop and the third after it. With pauses of 1.5 and 3 seconds, three
// timeouts take about 49.5 seconds, not counting the wait for a turn.
Task<Json> getJson(Host& host, std::string url) {
  if (blockedInBrowser(host, url)) fail(BROWSER_BLOCKED);
  for (int attempt = 1; attempt < kAttempts; ++attempt) {
    std::optional<HttpResponse> response;
    try {
      response = co_await fetchInTurn(host, url, kAttemptTimeoutMs);
    } catch (const Error&) {
      response.reset();  // no answer counts as busy; only the last attempt's failure is reported
    }
    if (response && !isBusyStatus(response->status)) {
      // Stands outside the try block, so a client error or an unreadable body fails at once
      // instead of being retried.
      Json body = bodyOf(*response, url);
      if (!isBusyBody(body)) co_return body;
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block.
    co_await host.sleep(kRetryStepMs * attempt);
  }
  // A busy code in this last body is not looked for; it is left to the functions that unwrap the
  // answer, which report it as a refusal.
  co_return bodyOf(co_await fetchInTurn(host, url, kAttemptTimeoutMs), url);
}

Task<Json> getJsonOnce(Host& host, std::string url) {
  if (blockedInBrowser(host, url)) fail(BROWSER_BLOCKED);
  co_return bodyOf(co_await fetchInTurn(host, url, kSingleTimeoutMs), url);
}

const Json& bybitResult(const Json& answer, std::string_view subject) {
  if (!(member(answer, "retCode") == 0)) refuse(Exchange::bybit, member(answer, "retMsg"), subject);
  return member(answer, "result");
}

// Success is an array, so the type alone decides. The result is `answer` itself, which the caller
// must keep alive while reading the rows.
const Json& binanceRows(const Json& answer, std::string_view subject) {
  if (!answer.is_array()) refuse(Exchange::binance, member(answer, "msg"), subject);
  return answer;
}

const Json& okxData(const Json& answer, std::string_view subject) {
  if (!isText(member(answer, "code"), "0")) refuse(Exchange::okx, member(answer, "msg"), subject);
  return member(answer, "data");
}

}  // namespace mv
