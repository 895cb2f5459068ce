// The web view's media player reads only HTTP and blob addresses, not a scheme of the program's own. So files are
// served on a loopback port, under a path that is drawn at each start and told to the page alone.
#include "platform/file-server.h"

#include <libsoup/soup.h>
#include <sys/random.h>

#include <array>

#include "platform/linux/handles.h"
#include "platform/linux/posix.h"

namespace mv::platform {
namespace {

std::string secretPrefix() {
  std::array<guchar, 32> bytes{};
  checked(::getrandom(bytes.data(), bytes.size(), 0));
  const OwnedText digits(g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size()));
  return std::string("/") + digits.get() + "/";
}

/// A single range, which is what a player asks for, is cut from the mapped file, so that the rest is never read.
/// The library answers several ranges, or impossible ones, by itself from the whole body.
void answerWith(SoupServerMessage* message, GBytes* content) {
  SoupMessageHeaders* request = soup_server_message_get_request_headers(message);
  SoupMessageBody* body = soup_server_message_get_response_body(message);
  const auto size = static_cast<goffset>(g_bytes_get_size(content));
  SoupRange* ranges = nullptr;
  int count = 0;
  const bool ranged = soup_message_headers_get_ranges(request, size, &ranges, &count);
  const SoupRange first = ranged && count == 1 ? ranges[0] : SoupRange{-1, -1};
  if (ranged) soup_message_headers_free_ranges(request, ranges);

  if (first.start < 0 || first.start > first.end || first.end >= size) {
    soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
    if (size > 0) soup_message_body_append_bytes(body, content);
    return;
  }
  soup_server_message_set_status(message, SOUP_STATUS_PARTIAL_CONTENT, nullptr);
  soup_message_headers_set_content_range(soup_server_message_get_response_headers(message), first.start, first.end,
                                         size);
  const OwnedBytes part(g_bytes_new_from_bytes(content, static_cast<gsize>(first.start),
                                               static_cast<gsize>(first.end - first.start + 1)));
  soup_message_body_append_bytes(body, part.get());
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
