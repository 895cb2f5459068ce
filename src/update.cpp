/*
 * Looks in the release feed for a newer version and puts it in place of the executable. `install`
 * begins with a `check` of its own, then downloads the package, verifies its signature, takes the
 * program out, compares its stamped version with the offered one, and only then touches the disk.
 * A failed step throws and leaves the later ones undone; an empty or false result means that there
 * is nothing to install.
 */
#include "update.h"

#include <algorithm>
#include <mutex>

#include "config.h"
#include "crypto.h"
#include "package.h"
#include "support/dates.h"
#include "support/error.h"
#include "support/json.h"
#include "text-files.h"
#include "version.h"

namespace mv::shell {
namespace {

using namespace std::chrono_literals;

constexpr int NO_CONTENT = 204;

platform::HttpRequest requestFor(std::string_view url, std::string accept, std::chrono::seconds timeout) {
  return {
      .url = std::string(url),
      .userAgent = fill("{0}/{1}", config::identity::packageName, config::identity::version),
      .accept = std::move(accept),
      .timeout = timeout,
      .maxBytes = MAX_PACKAGE_BYTES,
      .maxRedirects = 9,
  };
}

std::optional<std::string> optionalText(const Json& record, std::string_view key) {
  const Json& value = member(record, key);
  if (isNullish(value)) return std::nullopt;
  if (!value.is_string()) fail("The release record's `{0}` is not a text", key);
  return toText(value);
}

std::string requiredText(const Json& record, std::string_view key) {
  auto text = optionalText(record, key);
  if (!text) fail("The release record has no `{0}`", key);
  return std::move(*text);
}

/// Whether `text` is `shape` with a digit for every "0".
bool hasShape(std::string_view text, std::string_view shape) {
  // This form of `std::equal` compares lengths too, so `2024-1-05` does not fit `0000-00-00`.
  return std::equal(text.begin(), text.end(), shape.begin(), shape.end(),
                    [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

bool isRfc3339(const std::string& given) {
  constexpr std::string_view DATE_AND_TIME = "0000-00-00T00:00:00";
  const std::string text = toUpperAscii(given);
  const std::string_view start = std::string_view(text).substr(0, DATE_AND_TIME.size());
  // The search for a sign starts at index 19, after the seconds, so the date's own hyphens do not
  // pass for a zone: `2024-05-01T10:00:00` is refused, the same text with `+03:00` goes on to
  // `parseIsoTime`.
  const bool hasZone = text.ends_with('Z') || text.find_first_of("+-", DATE_AND_TIME.size()) != std::string::npos;
  return hasShape(start, DATE_AND_TIME) && hasZone && parseIsoTime(text).has_value();
}

/// The member of the record that holds this platform's "url" and "signature".
const Json& downloadFor(const Json& record, std::string_view platformKey) {
  const Json& platforms = member(record, "platforms");
  // Without `platforms`, the record itself must carry `url` and `signature`.
  if (isNullish(platforms)) return record;
  const Json& entry = member(platforms, platformKey);
  if (isNullish(entry)) fail("the platform `{0}` was not found in the response `platforms` object", platformKey);
  return entry;
}

/// Only the package is signed, not the feed: the package's own word on its version decides, and it must be the
/// version that the feed offered, which the check has found newer than this one.
void requireOffered(std::string_view program, const Release& release) {
  const auto own = stampedVersion(program);
  if (!own) fail("The update package does not say its version");
  const Version version(*own);
  const Version offered(release.version);
  // A difference in either direction fails: when the feed offers 1.3.0, a correctly signed package
  // stamped 1.2.0 is refused.
  if (version < offered || offered < version) {
    fail("The update package holds version {0}, not the {1} that the feed offers", *own, release.version);
  }
}

void replaceExecutable(const Path& executable, std::string_view bytes) {
  // Shared by all calls in this process, since two at once would write the same ".new" file.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);
  const Path temporary = executable.string() + ".new";
  try {
    // The new file takes over the old one's permissions, so that it can still be run.
    replaceFile(executable, temporary, bytes, std::filesystem::status(executable).permissions());
  } catch (const std::system_error&) {
    // An error of the removal is dropped, so that the caller gets the one that stopped the
    // replacement.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

}  // namespace

std::optional<Release> Updater::check() const {
  platform::HttpRequest request = requestFor(feedUrl, "application/json", 30s);
  // The feed is trusted for its host's sake alone.
  request.mayFollow = [origin = platform::originOf(request.url)](const std::string& target) {
    return origin && platform::originOf(target) == origin;
  };
  const platform::HttpResponse response = get(request);
  // Comes before the parsing, since a 204 has no body to read as JSON.
  if (response.status == NO_CONTENT) return std::nullopt;
  if (!response.ok()) fail("Could not fetch a valid release JSON from the remote");
  const auto record = parseJson(response.body);
  if (!record) fail("The release record is not JSON");

  std::string version = requiredText(*record, "version");
  const auto published = optionalText(*record, "pub_date");
  if (published && !isRfc3339(*published)) fail("The release record's `pub_date` is not an RFC 3339 time");
  // A malformed `pub_date` fails even when nothing is newer, but a missing platform entry fails
  // only for a newer version.
  if (!(Version(currentVersion) < Version(version))) return std::nullopt;

  const Json& download = downloadFor(*record, platformKey);
  return Release{std::move(version), optionalText(*record, "notes"), requiredText(download, "url"),
                 requiredText(download, "signature")};
}

bool Updater::install(const Path& executable) const {
  const auto release = check();
  if (!release) return false;
  platform::HttpResponse package = get(requestFor(release->url, "application/octet-stream", 15min));
  if (!package.ok()) fail("Download request failed with status: {0}", package.status);
  verifyMinisign(package.body, release->signature, publicKey);
  // The body is moved away here, so the signature has to be verified before this line.
  const std::string program = executableIn(std::move(package.body));
  requireOffered(program, *release);
  replaceExecutable(executable, program);
  return true;
}

}  // namespace mv::shell
