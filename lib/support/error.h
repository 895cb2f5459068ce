#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/text.h"

namespace mv {

/// A failure whose message is meant for the user. It travels to the page unchanged and is translated there. A failure
/// that the page acts on, beyond showing it, also carries a code, since the message is prose and may change.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  Error(const std::string& message, std::string_view code) : std::runtime_error(message), code_(code) {}

  /// Empty for a failure that is only shown.
  std::string_view code() const { return code_; }

 private:
  std::string_view code_;  ///< one of the codes below, which live as long as the program
};

/// The request names no route or function that this layer knows.
inline constexpr std::string_view UNKNOWN_ROUTE = "unknownRoute";

/// Throws an `Error` with the pattern filled as by `fill`.
template <class... Values>
[[noreturn]] void fail(std::string_view pattern, const Values&... values) {
  throw Error(fill(pattern, values...));
}

/// What `work` gives, or nothing when it throws an `Error`: for a part of an answer that may be left out.
template <class Work>
auto unlessRefused(Work work) -> std::optional<decltype(work())> {
  try {
    return work();
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace mv
