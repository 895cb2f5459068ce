#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/pipe.h"

namespace mv::shell {

/// Cuts a stream into lines of text. The "\n" and one "\r" before it are removed; what follows the last "\n" is a line.
class LineReader {
 public:
  struct Line {
    std::string text;
    /// The line was longer than the limit: `text` holds its first bytes, unchecked, and the rest was skipped.
    bool cut = false;
  };

  LineReader(platform::Stream& stream, std::size_t maxLineBytes) : stream_(stream), maxLineBytes_(maxLineBytes) {}

  /// Nothing at the end of the stream, and from the first line on that is not UTF-8.
  std::optional<Line> next();

 private:
  bool readMore();
  void skipRestOfLine(std::size_t end);

  platform::Stream& stream_;
  std::size_t maxLineBytes_;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace mv::shell
