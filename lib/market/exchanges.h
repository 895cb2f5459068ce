// The three exchanges: their names, and the one way of reading their public data.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "support/host.h"

namespace mv {

enum class Exchange { bybit, binance, okx };
enum class Market { spot, linear };

/// Ids and display names, in the order of `Exchange`.
inline constexpr std::array<std::string_view, 3> EXCHANGES = {"bybit", "binance", "okx"};
inline constexpr std::array<std::string_view, 3> EXCHANGE_NAMES = {"Bybit", "Binance", "OKX"};

inline constexpr std::string_view BROWSER_BLOCKED =
    "Binance не отдаёт данные браузеру напрямую, поэтому на планшете и телефоне он недоступен. Выберите Bybit или OKX в общих настройках или откройте программу на компьютере.";

std::optional<Exchange> findExchange(std::string_view id);
/// The exchange of an id from a request; fails for any other text.
Exchange exchangeOf(std::string_view id);
std::string_view exchangeId(Exchange exchange);
/// "Bybit" for "bybit"; an unknown id as it is.
std::string exchangeName(std::string_view id);

/// The address of a path with its query on one of the hosts in `config::exchangeHosts`.
std::string exchangeUrl(std::string_view host, std::string_view pathAndQuery);

/// OKX's name of an instrument: "BTC-USDT", "SOL-BTC", "BTC-USDT-SWAP".
std::string okxInst(std::string_view symbol, Market market = Market::spot);

/// Reads an exchange's JSON answer, trying three times while the exchange is unreachable or busy.
Task<Json> getJson(Host& host, std::string url);
/// The same with a single attempt.
Task<Json> getJsonOnce(Host& host, std::string url);

/// The data inside an answer. An answer that reports an error fails with a message that names the exchange and
/// `subject` (the symbol or instrument asked for, when there is one), followed by the exchange's own message.
const Json& bybitResult(const Json& answer, std::string_view subject = {});
const Json& binanceRows(const Json& answer, std::string_view subject = {});
const Json& okxData(const Json& answer, std::string_view subject = {});

}  // namespace mv
