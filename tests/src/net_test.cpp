#include "net.h"

#include <gtest/gtest.h>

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
  EXPECT_FALSE(exchangeUrlAllowed(std::string("https://api.bybit.com") + '\0' + ".evil.example"));
}

}  // namespace
}  // namespace mv::shell
