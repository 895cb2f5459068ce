// Bytes from an assistant client. The lines must not depend on how the bytes were cut on their way, and the relay's
// own answer to any of them, also to one that is too long, must be one line of JSON.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "line-reader.h"
#include "rpc-error.h"
#include "support/json.h"
#include "support/text.h"
#include "tests/src/helpers.h"

namespace mv::shell {
namespace {

constexpr std::size_t MAX_LINE_BYTES = 200;

std::vector<LineReader::Line> linesOf(std::string_view input, std::size_t pieceBytes) {
  TextStream stream(input, pieceBytes);
  LineReader reader(stream, MAX_LINE_BYTES);
  std::vector<LineReader::Line> lines;
  while (auto line = reader.next()) lines.push_back(std::move(*line));
  return lines;
}

bool same(const std::vector<LineReader::Line>& a, const std::vector<LineReader::Line>& b) {
  return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return x.text == y.text && x.cut == y.cut; });
}

bool isOneLine(std::string_view text) { return isValidUtf8(text) && text.find('\n') == text.npos; }

bool behaves(std::string_view input) {
  const auto lines = linesOf(input, 4096);
  return same(lines, linesOf(input, 1 + input.size() % 7)) && std::ranges::all_of(lines, [](const auto& line) {
           if (line.cut) {
             const auto reply = cutLineReply(line.text, "длинный");
             return line.text.size() == MAX_LINE_BYTES && isOneLine(reply) && parseJson(reply);
           }
           const auto reply = errorReplyTo(line.text, "закрыт");
           return isOneLine(line.text) && line.text.size() <= MAX_LINE_BYTES &&
                  (!reply || (isOneLine(*reply) && parseJson(*reply)));
         });
}

}  // namespace
}  // namespace mv::shell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!mv::shell::behaves({reinterpret_cast<const char*>(data), size})) std::abort();
  return 0;
}
