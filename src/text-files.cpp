/*
 * Text read here passes one UTF-8 check before a caller sees it, while the helpers that look at
 * folders and paths turn file system errors into a short or false answer instead of throwing.
 */
#include "text-files.h"

#include "support/error.h"

namespace mv::shell {

namespace fs = std::filesystem;

std::string requireUtf8(std::string bytes) {
  if (!isValidUtf8(bytes)) fail("The content is not valid UTF-8");
  return bytes;
}

std::string readText(const Path& file) { return requireUtf8(platform::readFile(file)); }

std::optional<std::string> readTextIfPresent(const Path& file) {
  std::error_code unexaminable;
  if (!fs::exists(file, unexaminable)) return std::nullopt;
  return readText(file);
}

std::vector<Path> entriesOf(const Path& folder) {
  std::vector<Path> entries;
  std::error_code error;
  // A failed `increment` sets `error` and ends the loop, so a listing that breaks midway yields
  // the entries found until then.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    entries.push_back(entry->path());
  }
  return entries;
}

bool isRegularFile(const Path& path) {
  std::error_code unexaminable;
  return fs::is_regular_file(path, unexaminable);
}

bool isPlainName(std::string_view name) {
  constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-";
  return !name.empty() && name.find_first_not_of(ALLOWED) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

void replaceFile(const Path& file, const Path& temporary, std::string_view bytes,
                 std::optional<platform::Permissions> permissions) {
  // Only the folder of `file` is created, so `temporary` must lie in one that exists by then, such
  // as the same folder.
  fs::create_directories(file.parent_path());
  platform::writeFile(temporary, bytes, permissions);
  platform::moveOver(temporary, file);
}

}  // namespace mv::shell
