#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "support/json-fwd.h"

namespace mv::shell {

/// The longest request line that an assistant may send. Longer ones are answered with an error and skipped.
inline constexpr std::size_t MAX_REQUEST_BYTES = std::size_t{1} << 20;
inline constexpr std::string_view REQUEST_TOO_LONG = "{0} не принимает запросы длиннее 1 МиБ";
/// For a client that the system has no room to serve.
inline constexpr std::string_view NO_ROOM = "{0}: сейчас нет места для нового сеанса ассистента, повторите запрос";

/// The JSON-RPC error for the request of that id: one line, members in sorted order.
std::string rpcErrorReply(const Json& id, std::string_view message);

/// The error that answers `requestLine`; nothing for a line that is not a request with an "id".
std::optional<std::string> errorReplyTo(std::string_view requestLine, std::string_view message);

/// The "id" of a message of which only the start is known: nothing when the start ends before its "id" is complete or
/// is no JSON object.
std::optional<Json> idInStart(std::string_view lineStart);

/// The error for a line that was too long to keep: with the line's id when its start shows it, else with null.
std::string cutLineReply(std::string_view lineStart, std::string_view message);

}  // namespace mv::shell
