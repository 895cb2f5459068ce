// The web view's media player reads only HTTP and blob addresses, not a scheme of the program's own. So files are
// served on a loopback port, under a path that is drawn at each start and told to the page alone.
#include "platform/file-server.h"

#include <libsoup/soup.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/linux/handles.h"
#include "platform/linux/posix.h"
#include "support/text.h"

namespace mv::platform {
namespace {

std::string secretPrefix() {
  std::array<guchar, 32> bytes{};
  checked(::getrandom(bytes.data(), bytes.size(), 0));
  const OwnedText digits(g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size()));
  return std::string("/") + digits.get() + "/";
}

/// An inclusive span of bytes.
struct Span {
  goffset first;
  goffset last;
};

/// Reads the digits at the start of `text`. One too large for the type saturates, which changes no answer about a file.
std::optional<goffset> number(std::string_view& text) {
  if (text.empty() || !g_ascii_isdigit(text.front())) return std::nullopt;
  goffset value = 0;
  for (; !text.empty() && g_ascii_isdigit(text.front()); text.remove_prefix(1)) {
    const int digit = text.front() - '0';
    value = value > (G_MAXINT64 - digit) / 10 ? G_MAXINT64 : value * 10 + digit;
  }
  return value;
}

/// The part of a file of `size` bytes that one range asks for, cut at its end; an empty span when none of it exists.
/// Nothing for a range that is not well formed.
std::optional<Span> spanOf(std::string_view spec, goffset size) {
  constexpr Span NONE{0, -1};
  if (spec.starts_with('-')) {
    spec.remove_prefix(1);
    const auto suffix = number(spec);
    if (!suffix || !spec.empty()) return std::nullopt;
    return *suffix == 0 ? NONE : Span{std::max<goffset>(size - *suffix, 0), size - 1};
  }
  const auto first = number(spec);
  if (!first || !spec.starts_with('-')) return std::nullopt;
  spec.remove_prefix(1);
  const auto last = spec.empty() ? std::optional<goffset>(G_MAXINT64) : number(spec);
  if (!last || !spec.empty() || *last < *first) return std::nullopt;
  return *first >= size ? NONE : Span{*first, std::min(*last, size - 1)};
}

/// What a file of `size` bytes can give of a "Range" header: nothing when the header is to be ignored (it names
/// another unit or is not well formed), else the parts that exist, each cut at the end of the file.
std::optional<std::vector<Span>> satisfiable(std::string_view header, goffset size) {
  constexpr std::string_view UNIT = "bytes=";
  if (header.size() < UNIT.size() || g_ascii_strncasecmp(header.data(), UNIT.data(), UNIT.size()) != 0) {
    return std::nullopt;
  }
  std::vector<Span> spans;
  for (const std::string_view each : split(header.substr(UNIT.size()), ',')) {
    const std::string_view spec = trim(each);
    if (spec.empty()) continue;
    const auto span = spanOf(spec, size);
    if (!span) return std::nullopt;
    if (span->first <= span->last) spans.push_back(*span);
  }
  return spans;
}

/// A single range, which is what a player asks for, is cut from the mapped file, so that the rest is never read.
/// Several are left to the library, which builds their multipart body from the whole file, once they are cut to it.
void answerWith(SoupServerMessage* message, GBytes* content) {
  SoupMessageHeaders* request = soup_server_message_get_request_headers(message);
  SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
  SoupMessageBody* body = soup_server_message_get_response_body(message);
  const auto size = static_cast<goffset>(g_bytes_get_size(content));
  const char* header = soup_message_headers_get_one(request, "Range");
  // An empty file is sent whole, since no range of it could be told in a Content-Range.
  auto spans = header && size > 0 ? satisfiable(header, size) : std::nullopt;
  // Parts that overlap would make the answer larger than the file, a way to fill the program's memory.
  goffset total = 0;
  for (const Span& span : spans.value_or(std::vector<Span>{})) total += span.last - span.first + 1;
  if (total > size) spans.reset();

  if (spans && spans->empty()) {
    soup_server_message_set_status(message, SOUP_STATUS_REQUESTED_RANGE_NOT_SATISFIABLE, nullptr);
    soup_message_headers_replace(headers, "Content-Range", fill("bytes */{0}", size).c_str());
    return;
  }
  if (spans && spans->size() == 1) {
    const Span span = spans->front();
    soup_server_message_set_status(message, SOUP_STATUS_PARTIAL_CONTENT, nullptr);
    soup_message_headers_set_content_range(headers, span.first, span.last, size);
    const OwnedBytes part(g_bytes_new_from_bytes(content, static_cast<gsize>(span.first),
                                                 static_cast<gsize>(span.last - span.first + 1)));
    soup_message_body_append_bytes(body, part.get());
    return;
  }
  // The library reads the request's ranges again when it writes a whole answer: it must find only what holds.
  soup_message_headers_remove(request, "Range");
  if (spans) {
    std::vector<std::string> cut;
    for (const Span& span : *spans) cut.push_back(fill("{0}-{1}", span.first, span.last));
    soup_message_headers_replace(request, "Range", ("bytes=" + join(cut, ",")).c_str());
  }
  soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
  if (size > 0) soup_message_body_append_bytes(body, content);
}

/// Any local process can reach the port, and must not be able to fill the program's memory through it.
void discardRequestBody(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer) {
  soup_message_body_set_accumulate(soup_server_message_get_request_body(message), FALSE);
}

}  // namespace

struct FileServer::State {
  std::string pageOrigin;
  Resolver resolve;
  std::string prefix = secretPrefix();
  std::string baseUrl{};
  Object<SoupServer> server{soup_server_new("raw-paths", TRUE, nullptr)};

  std::optional<ServedFile> fileFor(SoupServerMessage* message, std::string_view path) const {
    const char* method = soup_server_message_get_method(message);
    if ((method != SOUP_METHOD_GET && method != SOUP_METHOD_HEAD) || !path.starts_with(prefix)) return std::nullopt;
    const OwnedText decoded(g_uri_unescape_string(path.data() + prefix.size(), nullptr));
    return decoded ? resolve(decoded.get()) : std::nullopt;
  }

  static void onRequest(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer state) {
    const auto& self = *static_cast<const State*>(state);
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    soup_message_headers_replace(headers, "Access-Control-Allow-Origin", self.pageOrigin.c_str());
    const auto file = self.fileFor(message, path);
    const Owned<GMappedFile, g_mapped_file_unref> mapped(file ? g_mapped_file_new(file->path.c_str(), FALSE, nullptr)
                                                              : nullptr);
    if (!mapped) return soup_server_message_set_status(message, SOUP_STATUS_FORBIDDEN, nullptr);
    soup_message_headers_replace(headers, "Content-Type", std::string(file->contentType).c_str());
    soup_message_headers_replace(headers, "Accept-Ranges", "bytes");
    soup_message_headers_replace(headers, "Cache-Control", "no-store");
    answerWith(message, OwnedBytes(g_mapped_file_get_bytes(mapped.get())).get());
  }
};

FileServer::FileServer(std::string pageOrigin, Resolver resolve)
    : state_(new State{std::move(pageOrigin), std::move(resolve)}) {
  SoupServer* server = state_->server.get();
  soup_server_add_early_handler(server, nullptr, discardRequestBody, nullptr, nullptr);
  soup_server_add_handler(server, nullptr, &State::onRequest, state_.get(), nullptr);
  ErrorSlot error;
  soup_server_listen_local(server, /*port=*/0, SOUP_SERVER_LISTEN_IPV4_ONLY, error.out());
  error.throwIfSet();
  GSList* addresses = soup_server_get_uris(server);
  const int port = g_uri_get_port(static_cast<GUri*>(addresses->data));
  g_slist_free_full(addresses, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  state_->baseUrl = "http://127.0.0.1:" + std::to_string(port) + state_->prefix;
}

FileServer::~FileServer() { soup_server_disconnect(state_->server.get()); }

const std::string& FileServer::baseUrl() const { return state_->baseUrl; }

}  // namespace mv::platform
