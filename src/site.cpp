#include "site.h"

#include <brotli/decode.h>

#include <algorithm>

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

std::string unpack(const StoredFile& file) {
  std::string bytes(file.size, '\0');
  std::size_t size = bytes.size();
  const auto result = BrotliDecoderDecompress(file.brotli.size(), reinterpret_cast<const uint8_t*>(file.brotli.data()),
                                              &size, reinterpret_cast<uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS) fail("the stored file {0} is damaged", file.path);
  return bytes;
}

}  // namespace

platform::PageFile servePage(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  const std::string asked(path);
  for (const std::string& candidate : {asked, asked + ".html", asked + "/index.html", std::string("/index.html")}) {
    if (const StoredFile* file = findStored(candidate)) return {unpack(*file), contentTypeOf(file->path)};
  }
  fail("the program was built without its page");
}

std::string programIcon() {
  const StoredFile* icon = findStored("/icon-192.png");
  if (!icon) fail("нет значка программы");
  return unpack(*icon);
}

}  // namespace mv::shell
