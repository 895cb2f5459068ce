/*
 * Checks which addresses count as exchange addresses and how a failed fetch is worded for the
 * user. The address test runs a table of accepted and a table of refused addresses through
 * `exchangeUrlAllowed`. The other test hands `netGet` a network function that only throws, so no
 * connection is made and the type of the exception alone selects the message.
 */
#include "net.h"

#include <gtest/gtest.h>

#include "helpers.h"

namespace mv::shell {
namespace {

TEST(ExchangeUrl, IsHttpsOnTheDefaultPortOfExactlyAnExchangeHost) {
  for (const char* url : {"https://api.bybit.com/v5?a=1", "HTTPS://WWW.OKX.COM:443/", "https://u@fapi.binance.com#x",
                          "https://dapi.binance.com", "https://data-api.binance.vision/api"}) {
    EXPECT_TRUE(exchangeUrlAllowed(url)) << url;
  }
  for (const char* url : {"", "not a url", "api.bybit.com", "http://api.bybit.com", "http://api.bybit.com:443",
                          "file:///etc/passwd", "https://api.bybit.com:8443", "https://x.api.bybit.com",
                          "https://api.bybit.com.", "https://127.0.0.1", "https://api.bybit.com.evil.example",
                          "https://api.bybit.com@evil.example", "https://evil.example/api.bybit.com",
                          "https://evil.example#@api.bybit.com", "https://api.bybit.com/\r\nHost: evil.example"}) {
    EXPECT_FALSE(exchangeUrlAllowed(url)) << url;
  }
  // Built as a std::string because a plain C string would end at the NUL and show the check only
  // the allowed host.
  EXPECT_FALSE(exchangeUrlAllowed(std::string("https://api.bybit.com") + '\0' + ".evil.example"));
}

template <typename Failure>
platform::HttpGet failingWith(const char* text) {
  // The pointer itself is captured, so the text must outlive the function; string literals do.
  return [text](const platform::HttpRequest&) -> platform::HttpResponse { throw Failure(text); };
}

TEST(NetGet, SaysWhetherTheExchangeWasNotReachedOrItsAnswerBrokeOff) {
  const std::pair<platform::HttpGet, std::string> cases[] = {
      {failingWith<platform::NoResponse>("Could not resolve host"), "Нет связи с биржей: Could not resolve host"},
      {failingWith<std::runtime_error>("transfer closed with 987 bytes remaining to read"),
       "Ответ биржи прервался: transfer closed with 987 bytes remaining to read"},
      {failingWith<std::runtime_error>("Maximum file size exceeded"),
       "Ответ биржи прервался: Maximum file size exceeded"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(failureOf([&] { netGet("https://api.bybit.com/v5/market/time", row.first); }), row.second);
  }
}

}  // namespace
}  // namespace mv::shell
