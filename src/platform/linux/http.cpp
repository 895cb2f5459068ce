/*
 * Makes HTTPS GET requests with libcurl and follows redirects itself, so that the caller can judge
 * each target. httpGet creates one Transfer, whose handle, deadline and size limit serve the first
 * request and its redirects; get collects the body through receive, and redirectTarget tells the
 * loop where to go next. originOf splits an address with the same library's parser.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/linux/handles.h"

namespace mv::platform {
namespace {

using Clock = std::chrono::steady_clock;

std::string urlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // The flag fills in the scheme's port when the address names none, such as 443 for https.
  if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
  return Owned<char, curl_free>(text).get();
}

/// The library reads the proxy variables by itself, but leaves these to its callers.
const char* certificateFile() {
  for (const char* variable : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"}) {
    if (const char* file = std::getenv(variable); file && *file) return file;
  }
  return nullptr;
}

/// One client, used for a request and its redirects.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request)
      : headers_(curl_slist_append(nullptr, ("Accept: " + request.accept).c_str())),
        deadline_(Clock::now() + request.timeout),
        maxBytes_(request.maxBytes) {
    if (!curl_) throw std::runtime_error(curl_easy_strerror(CURLE_FAILED_INIT));
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, request.userAgent.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
    set(CURLOPT_ERRORBUFFER, errorText_.data());
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (const char* file = certificateFile()) set(CURLOPT_CAINFO, file);
  }

  HttpResponse get(const std::string& url) {
    // The deadline is shared: with 20 seconds in all and 15 spent on the first response, a
    // redirect gets 5000 milliseconds.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    set(CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));  // 0 would mean no limit
    set(CURLOPT_URL, url.c_str());
    body_.clear();
    const CURLcode result = curl_easy_perform(curl_.get());
    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK) return {static_cast<int>(status), std::move(body_)};
    // Status 0 means that no status line arrived; any other value means that the response had
    // begun.
    if (status == 0) throw NoResponse(describe(result));
    throw std::runtime_error(describe(result));
  }

  /// Where the last response redirects to, as an absolute address.
  std::optional<std::string> redirectTarget() const {
    const char* target = nullptr;
    curl_easy_getinfo(curl_.get(), CURLINFO_REDIRECT_URL, &target);
    return target ? std::optional<std::string>(target) : std::nullopt;
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long.
  template <typename Value>
  void set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(curl_.get(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  }

  std::string describe(CURLcode failure) const {
    // receive refuses data only for its size, which curl reports as a write error, so the message
    // names the size instead.
    if (failure == CURLE_WRITE_ERROR) return curl_easy_strerror(CURLE_FILESIZE_EXCEEDED);
    return errorText_[0] ? errorText_.data() : curl_easy_strerror(failure);
  }

  static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // The body never exceeds the limit, so the subtraction cannot wrap. With 100 bytes allowed and
    // 90 held, 10 more fit, while 11 make this return 0, which aborts the transfer.
    if (size > self.maxBytes_ - self.body_.size()) return 0;
    self.body_.append(data, size);
    return size;
  }

  // The list and the error buffer are declared before curl_ so that they outlive the handle, which
  // keeps pointers to both.
  Owned<curl_slist, curl_slist_free_all> headers_;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
  Clock::time_point deadline_;
  std::size_t maxBytes_;
  std::string body_;
};

}  // namespace

std::optional<Origin> originOf(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  // c_str would end at the NUL for the parser, and the rest would go unchecked.
  if (url.find('\0') != std::string::npos) return std::nullopt;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const OwnedText host(g_ascii_strdown(urlPart(parsed.get(), CURLUPART_HOST).c_str(), -1));
  const int port = std::atoi(urlPart(parsed.get(), CURLUPART_PORT).c_str());
  return Origin{urlPart(parsed.get(), CURLUPART_SCHEME), host.get(), port};
}

HttpResponse httpGet(const HttpRequest& request) {
  // Runs once, even when threads call at the same time, and must precede curl_easy_init in
  // Transfer. A failure is kept and thrown again on later calls.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialised != CURLE_OK) throw std::runtime_error(curl_easy_strerror(initialised));

  Transfer transfer(request);
  HttpResponse response = transfer.get(request.url);
  // With maxRedirects at 0 the first response is final; with 2, at most three requests are made.
  for (int followed = 0; followed < request.maxRedirects; ++followed) {
    const auto target = transfer.redirectTarget();
    if (!target || !request.mayFollow(*target)) break;
    response = transfer.get(*target);
  }
  return response;
}

}  // namespace mv::platform
