/*
 * Limits requests to a fixed list of exchange hosts. The same test judges the first address and,
 * handed to the HTTP layer, each redirect.
 */
#include "net.h"

#include <algorithm>
#include <array>

#include "config.h"
#include "support/error.h"

namespace mv::shell {

bool exchangeUrlAllowed(const std::string& url) {
  using namespace config::exchangeHosts;
  constexpr std::array HOSTS{bybit, okx, binanceSpot, binanceUsdFutures, binanceCoinFutures};
  const auto origin = platform::originOf(url);
  // The host must equal a listed one in full, so a subdomain or a longer name that merely contains
  // it is refused.
  return origin && origin->scheme == "https" && origin->port == 443 &&
         std::find(HOSTS.begin(), HOSTS.end(), origin->host) != HOSTS.end();
}

platform::HttpResponse netGet(const std::string& url, const platform::HttpGet& get) {
  // The redirect rule below covers only later hops, so the first address is tested here.
  if (!exchangeUrlAllowed(url)) fail("Адрес не из списка бирж: {0}", url);
  try {
    platform::HttpResponse response = get({
        .url = url,
        .userAgent = "tamrik-kvarvel-desktop (personal backtesting tool)",
        .timeout = std::chrono::seconds(20),
        .maxRedirects = 9,
        .mayFollow = exchangeUrlAllowed,
    });
    response.body = toValidUtf8(response.body);
    return response;
  } catch (const platform::NoResponse& failure) {
    fail("Нет связи с биржей: {0}", failure.what());
  } catch (const std::runtime_error& failure) {
    fail("Ответ биржи прервался: {0}", failure.what());  // it broke off, stalled or outgrew the limit
  }
}

}  // namespace mv::shell
