#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/text.h"

namespace mv {

/// A failure whose message is meant for the user. It travels to the page unchanged and is translated there.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
