#include "line-reader.h"

#include <array>

#include "support/text.h"

namespace mv::shell {

std::optional<std::string> LineReader::next() {
  std::size_t end = buffer_.find('\n');
  while (end == std::string::npos && buffer_.size() <= maxLineBytes_) {
    const std::size_t searched = buffer_.size();
    if (!readMore()) break;
    end = buffer_.find('\n', searched);
  }
  if (buffer_.empty()) return std::nullopt;

  const bool terminated = end != std::string::npos;
  std::string line = buffer_.substr(0, end);
  if (line.size() > maxLineBytes_ || !isValidUtf8(line)) {
    ended_ = true;
    buffer_.clear();
    return std::nullopt;
  }
  buffer_.erase(0, line.size() + 1);
  if (terminated && line.ends_with('\r')) line.pop_back();
  return line;
}

bool LineReader::readMore() {
  std::array<char, 8192> chunk{};
  const std::size_t size = ended_ ? 0 : stream_.read(chunk);
  buffer_.append(chunk.data(), size);
  ended_ = size == 0;
  return !ended_;
}

}  // namespace mv::shell
