// Bytes from an assistant client. The lines must not depend on how the bytes were cut on their way, and the relay's
// own answer to any of them must be one line of JSON.
#include <cstdint>
#include <vector>

#include "line-reader.h"
#include "relay.h"
#include "support/json.h"
#include "support/text.h"
#include "tests/src/helpers.h"

namespace mv::shell {
namespace {

constexpr std::size_t MAX_LINE_BYTES = 200;

std::vector<std::string> linesOf(std::string_view input, std::size_t pieceBytes) {
  TextStream stream(input, pieceBytes);
  LineReader reader(stream, MAX_LINE_BYTES);
  std::vector<std::string> lines;
  while (const auto line = reader.next()) lines.push_back(*line);
  return lines;
}

bool isOneLine(std::string_view text) { return isValidUtf8(text) && text.find('\n') == text.npos; }

bool behaves(std::string_view input) {
  const auto lines = linesOf(input, 4096);
  return lines == linesOf(input, 1 + input.size() % 7) && std::all_of(lines.begin(), lines.end(), [](const auto& line) {
           const auto reply = relayErrorReply(line, "закрыт");
           return isOneLine(line) && line.size() <= MAX_LINE_BYTES &&
                  (!reply || (isOneLine(*reply) && parseJson(*reply)));
         });
}

}  // namespace
}  // namespace mv::shell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!mv::shell::behaves({reinterpret_cast<const char*>(data), size})) std::abort();
  return 0;
}
