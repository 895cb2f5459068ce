/*
 * Downloads lesson files, checks their fingerprints and keeps them in a folder beside an index
 * that maps names to fingerprints. Fetching and removing hold the mutex from the change of the
 * file to the rewriting of the index, so two changes cannot lose each other's entries. The slow
 * download runs before the lock is taken.
 */
#include "media.h"

#include <algorithm>

#include "config.h"
#include "crypto.h"
#include "support/error.h"
#include "support/json.h"
#include "text-files.h"

namespace mv::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 30;

void requireMediaName(const std::string& name) {
  if (!validMediaName(name)) fail("Недопустимое имя файла ролика: {0}", name);
}

// An index that cannot be read or parsed becomes null, which the caller takes for an empty one.
Json readIndexFile(const Path& file) {
  try {
    return parseJson(readText(file)).value_or(Json());
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace

bool validMediaName(std::string_view name) {
  if (name.starts_with("en/")) name.remove_prefix(3);
  // The leading dot rules out a bare ".mp4" as well as "en/.a.mp4". The endings keep the index
  // itself out of reach of fetch and remove.
  return isPlainName(name) && !name.starts_with('.') &&
         (name.ends_with(".mp4") || name.ends_with(".jpg") || name.ends_with(".vtt"));
}

Media::Media(Path folder, platform::HttpGet get) : folder_(std::move(folder)), get_(std::move(get)) {
  for (const Path& place : {folder_, folder_ / "en"}) {
    for (const Path& file : entriesOf(place)) {
      std::error_code ignored;
      if (file.extension() == ".part" && isRegularFile(file)) fs::remove(file, ignored);
    }
  }
}

MediaIndex Media::index() const {
  const Json stored = readIndexFile(folder_ / "index.json");
  if (!stored.is_object()) return {};
  MediaIndex saved;
  for (const auto& entry : stored.items()) {
    // One value that is not a string voids the whole index, whereas an entry with a bad name or
    // without its file is merely left out.
    if (!entry.value().is_string()) return {};
    if (validMediaName(entry.key()) && isRegularFile(folder_ / entry.key())) saved[entry.key()] = toText(entry.value());
  }
  return saved;
}

std::string Media::manifest() const { return requireUtf8(download("manifest.json", 10s, 20s)); }

void Media::fetch(const std::string& name, const std::string& sha256) {
  requireMediaName(name);
  const std::string bytes = download(name, 15s, 300s);
  // Compared as text, so the letter case must match too. A mismatch ends here, before anything in
  // the folder has changed.
  if (sha256Hex(bytes) != sha256) fail("Файл {0} скачался с ошибкой: не совпал отпечаток", name);

  const std::lock_guard lock(changing_);
  // The slash is replaced so that "en/a.mp4" is staged as "en_a.mp4.part" in the top folder, where
  // the constructor looks for leftovers. The file goes before the index, so a new name is not
  // listed ahead of its copy.
  replaceFile(folder_ / name, folder_ / (replaceAll(name, "/", "_") + ".part"), bytes);
  MediaIndex saved = index();
  saved[name] = sha256;
  writeIndex(saved);
}

std::string Media::subtitles(const std::string& name) const {
  if (!validMediaName(name) || !name.ends_with(".vtt")) fail("Текстом читаются только субтитры: {0}", name);
  return readText(folder_ / name);
}

void Media::remove(const std::string& name) {
  requireMediaName(name);
  const std::lock_guard lock(changing_);
  // A copy that cannot be deleted no longer counts as saved, and the next download replaces it.
  std::error_code ignored;
  fs::remove(folder_ / name, ignored);
  MediaIndex saved = index();
  saved.erase(name);
  writeIndex(saved);
}

std::optional<Path> Media::fileInScope(const Path& path) const {
  std::error_code noFolder;
  std::error_code noFile;
  // Resolving both paths needs both to exist; a missing file or folder gives no result.
  const Path scope = fs::canonical(folder_, noFolder);
  const Path file = fs::canonical(path, noFile);
  if (noFolder || noFile || !isRegularFile(file)) return std::nullopt;
  // Compares whole path components, not characters: with the scope /a/media, the file
  // /a/media2/x.mp4 differs at the third name and is refused.
  const bool inside = std::mismatch(scope.begin(), scope.end(), file.begin(), file.end()).first == scope.end();
  return inside ? std::optional(file) : std::nullopt;
}

std::string Media::download(const std::string& name, std::chrono::seconds connectTimeout,
                            std::chrono::seconds timeout) const {
  const std::string url = fill("{0}/media/{1}", config::addresses::media, name);
  try {
    platform::HttpResponse response = get_({
        .url = url,
        .userAgent = "tamrik-kvarvel-desktop",
        .connectTimeout = connectTimeout,
        .timeout = timeout,
        .maxBytes = MAX_FILE_BYTES,
    });
    if (!response.ok()) fail("Сайт ответил {0}: {1}", response.status, url);
    return std::move(response.body);
  } catch (const platform::NoResponse& failure) {
    fail("Нет связи с сайтом: {0}", failure.what());
  }
}

void Media::writeIndex(const MediaIndex& index) const {
  replaceFile(folder_ / "index.json", folder_ / "index.json.tmp", stringify(Json(index)));
}

}  // namespace mv::shell
