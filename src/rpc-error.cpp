#include "rpc-error.h"

#include "support/json.h"

namespace mv::shell {
namespace {

constexpr int SERVER_ERROR = -32000;

/// Walks JSON text without building it, far enough to find where each value ends.
class JsonScanner {
 public:
  explicit JsonScanner(std::string_view text) : text_(text) {}

  /// Takes `symbol` when it comes next.
  bool take(char symbol) {
    skipSpace();
    if (at_ == text_.size() || text_[at_] != symbol) return false;
    ++at_;
    return true;
  }

  /// The raw text of the next value; nothing when it is not complete before the end.
  std::optional<std::string_view> value() {
    skipSpace();
    const std::size_t start = at_;
    if (!skipValue()) return std::nullopt;
    return text_.substr(start, at_ - start);
  }

 private:
  void skipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n')) {
      ++at_;
    }
  }

  bool skipValue() {
    if (at_ == text_.size()) return false;
    const char first = text_[at_];
    if (first == '"') return skipString();
    if (first == '{' || first == '[') return skipNested();
    // A number or a word: it is complete only when something follows it.
    while (at_ < text_.size() && std::string_view(",:]} \t\r\n").find(text_[at_]) == std::string_view::npos) ++at_;
    return at_ < text_.size();
  }

  bool skipString() {
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] == '\\') {
        ++at_;
      } else if (text_[at_] == '"') {
        ++at_;
        return true;
      }
    }
    return false;
  }

  /// Brackets of either kind are counted alike: the value is parsed as a whole once its end is found.
  bool skipNested() {
    std::size_t depth = 0;
    while (at_ < text_.size()) {
      const char symbol = text_[at_];
      if (symbol == '"') {
        if (!skipString()) return false;
        continue;
      }
      ++at_;
      if (symbol == '{' || symbol == '[') ++depth;
      if ((symbol == '}' || symbol == ']') && --depth == 0) return true;
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string rpcErrorReply(const Json& id, std::string_view message) {
  return stringify({
      {"error", {{"code", SERVER_ERROR}, {"message", message}}},
      {"id", id},
      {"jsonrpc", "2.0"},
  });
}

std::optional<std::string> errorReplyTo(std::string_view requestLine, std::string_view message) {
  const auto request = parseJson(requestLine);
  if (!request || isAbsent(member(*request, "id"))) return std::nullopt;
  return rpcErrorReply(member(*request, "id"), message);
}

std::optional<Json> idInStart(std::string_view lineStart) {
  JsonScanner scanner(lineStart);
  if (!scanner.take('{')) return std::nullopt;
  do {
    const auto key = scanner.value();
    if (!key || !scanner.take(':')) return std::nullopt;
    const auto value = scanner.value();
    if (!value) return std::nullopt;
    if (const auto name = parseJson(*key); name && isText(*name, "id")) return parseJson(*value);
  } while (scanner.take(','));
  return std::nullopt;
}

std::string cutLineReply(std::string_view lineStart, std::string_view message) {
  return rpcErrorReply(idInStart(lineStart).value_or(Json()), message);
}

}  // namespace mv::shell
