#include "site.h"

#include <brotli/decode.h>

#include <algorithm>
#include <future>
#include <map>

#include "content-type.h"
#include "stored-files.h"
#include "support/error.h"

namespace mv::shell {
namespace {

const StoredFile* findStored(std::string_view path) {
  const auto files = storedFiles();
  const auto found =
      std::partition_point(files.begin(), files.end(), [&](const StoredFile& file) { return file.path < path; });
  return found != files.end() && found->path == path ? &*found : nullptr;
}

/// A file this large takes longer to unpack than the web view takes to ask for it; the layer's module is one.
constexpr std::size_t UNPACKED_AHEAD = 1 << 20;

/// Files being unpacked on a thread of their own, each until the page first asks for it. Main thread only.
std::map<const StoredFile*, std::future<std::string>>& unpacking() {
  static std::map<const StoredFile*, std::future<std::string>> files;
  return files;
}

std::string unpack(const StoredFile& file) {
  std::string bytes(file.size, '\0');
  std::size_t size = bytes.size();
  const auto result = BrotliDecoderDecompress(file.brotli.size(), reinterpret_cast<const uint8_t*>(file.brotli.data()),
                                              &size, reinterpret_cast<uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS) fail("the stored file {0} is damaged", file.path);
  return bytes;
}

/// The bytes of a stored file, unpacked ahead when they were.
std::string bytesOf(const StoredFile& file) {
  const auto ahead = unpacking().find(&file);
  if (ahead == unpacking().end()) return unpack(file);
  std::future<std::string> bytes = std::move(ahead->second);
  unpacking().erase(ahead);
  return bytes.get();
}

}  // namespace

void unpackAhead() {
  for (const StoredFile& file : storedFiles()) {
    if (file.size < UNPACKED_AHEAD) continue;
    unpacking().emplace(&file, std::async(std::launch::async, unpack, std::cref(file)));
  }
}

platform::PageFile servePage(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  const std::string asked(path);
  for (const std::string& candidate : {asked, asked + ".html", asked + "/index.html", std::string("/index.html")}) {
    if (const StoredFile* file = findStored(candidate)) return {bytesOf(*file), contentTypeOf(file->path)};
  }
  fail("the program was built without its page");
}

std::string programIcon() {
  const StoredFile* icon = findStored("/icon-192.png");
  if (!icon) fail("нет значка программы");
  return unpack(*icon);
}

}  // namespace mv::shell
