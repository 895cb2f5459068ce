/*
 * Takes an update package, either a zip archive or the bare program, and gives back the program's
 * bytes. Whatever is wrong with it ends in the same error.
 */
#include "package.h"

#include <zip.h>

#include <memory>
#include <vector>

#include "config.h"
#include "platform/system.h"
#include "support/error.h"

namespace mv::shell {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void failNoExecutable() { fail("The update package holds no executable"); }

/// `bytes` must outlive the archive.
Archive openArchive(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), /*freep=*/0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  if (archive) return archive;
  // The archive takes over the source only when opening succeeds, so after a failure it is still
  // ours to free.
  zip_source_free(source);
  failNoExecutable();
}

zip_stat_t programEntry(zip_t* archive) {
  std::vector<zip_stat_t> files;
  zip_stat_t entry;
  for (zip_uint64_t index = 0; zip_stat_index(archive, index, 0, &entry) == 0; ++index) {
    const std::string_view name = split(entry.name, '/').back();
    if (name == config::identity::packageName) return entry;
    // A folder entry such as "bin/" has an empty last part and is not counted. Without the
    // expected name, a file is accepted only when it is the sole one.
    if (!name.empty()) files.push_back(entry);
  }
  if (files.size() != 1) failNoExecutable();
  return files.front();
}

std::string unzipProgram(std::string_view package) {
  const Archive archive = openArchive(package);
  const zip_stat_t entry = programEntry(archive.get());
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                zip_fclose);
  // The size is the archive's own claim, so it is bounded before memory is reserved for it.
  if (!file || entry.size > MAX_PACKAGE_BYTES) failNoExecutable();
  std::string bytes(entry.size, '\0');
  // The library checks an entry's checksum only when a read meets its end.
  char beyond = 0;
  // The second read must give 0: a byte means the entry is longer than declared, and a negative
  // result means an error such as a wrong checksum.
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    failNoExecutable();
  }
  return bytes;
}

}  // namespace

std::string executableIn(std::string package) {
  std::string program = package.starts_with("PK") ? unzipProgram(package) : std::move(package);
  // Applies to both forms, unpacked or bare.
  if (!platform::looksLikeExecutable(program)) failNoExecutable();
  return program;
}

}  // namespace mv::shell
