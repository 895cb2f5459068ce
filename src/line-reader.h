#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/pipe.h"

namespace mv::shell {

/// Cuts a stream into lines of text. The "\n" and one "\r" before it are removed; what follows the last "\n" is a line.
class LineReader {
 public:
  LineReader(platform::Stream& stream, std::size_t maxLineBytes) : stream_(stream), maxLineBytes_(maxLineBytes) {}

  /// Nothing at the end of the stream, and from the first line on that is too long or not UTF-8.
  std::optional<std::string> next();

 private:
  bool readMore();

  platform::Stream& stream_;
  std::size_t maxLineBytes_;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace mv::shell
