/*
 * Keeps the bytes read ahead in one buffer: each call takes a line off its front and reads more
 * only while no line end is in sight.
 */
#include "line-reader.h"

#include <algorithm>
#include <array>

#include "support/text.h"

namespace mv::shell {

std::optional<LineReader::Line> LineReader::next() {
  std::size_t end = buffer_.find('\n');
  while (end == std::string::npos && buffer_.size() <= maxLineBytes_) {
    const std::size_t searched = buffer_.size();
    if (!readMore()) break;
    end = buffer_.find('\n', searched);
  }
  if (buffer_.empty()) return std::nullopt;

  // Without a line end, the buffer's size is compared instead. With a limit of 10, a line end at
  // index 10 still passes; one at 11, or 11 bytes without any, is cut.
  if (std::min(end, buffer_.size()) > maxLineBytes_) {
    Line start{buffer_.substr(0, maxLineBytes_), true};
    skipRestOfLine(end);
    return start;
  }
  const bool terminated = end != std::string::npos;
  std::string line = buffer_.substr(0, end);
  if (!isValidUtf8(line)) {
    ended_ = true;
    buffer_.clear();
    return std::nullopt;
  }
  // The extra byte is the line end. For an unterminated last line, erase stops at the buffer's
  // end.
  buffer_.erase(0, line.size() + 1);
  if (terminated && line.ends_with('\r')) line.pop_back();
  return Line{std::move(line)};
}

/// Drops what is left of a line, however long, holding no more than one piece of it at a time.
void LineReader::skipRestOfLine(std::size_t end) {
  while (end == std::string::npos) {
    buffer_.clear();
    if (!readMore()) return;
    end = buffer_.find('\n');
  }
  buffer_.erase(0, end + 1);
}

bool LineReader::readMore() {
  std::array<char, 8192> chunk{};
  const std::size_t size = ended_ ? 0 : stream_.read(chunk);
  buffer_.append(chunk.data(), size);
  ended_ = size == 0;
  return !ended_;
}

}  // namespace mv::shell
