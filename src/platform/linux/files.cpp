#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>

#include "platform/linux/posix.h"

namespace mv::platform {
namespace {

constexpr mode_t DEFAULT_MODE = 0666;

Descriptor openFile(const Path& file, int flags, mode_t mode = DEFAULT_MODE) {
  return Descriptor(checked(::open(file.c_str(), flags | O_CLOEXEC, mode)));
}

void writeTo(const Descriptor& file, std::string_view bytes) {
  const auto writeSome = [&](const char* data, std::size_t size) { return ::write(file.get(), data, size); };
  if (!writeAll(bytes, writeSome)) checked(-1);
}

}  // namespace

std::string readFile(const Path& file) {
  const Descriptor source = openFile(file, O_RDONLY);
  struct stat status {};
  checked(::fstat(source.get(), &status));
  std::string bytes;
  if (S_ISREG(status.st_mode)) bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 65536> chunk{};
  while (const auto size = checked(uninterrupted([&] { return ::read(source.get(), chunk.data(), chunk.size()); }))) {
    bytes.append(chunk.data(), static_cast<std::size_t>(size));
  }
  return bytes;
}

void writeFile(const Path& file, std::string_view bytes, std::optional<Permissions> permissions) {
  // A leftover of that name may be a link, be read-only or be held open by a reader: it is never written through.
  ::unlink(file.c_str());
  const mode_t mode = permissions ? static_cast<mode_t>(*permissions) : DEFAULT_MODE;
  const Descriptor target = openFile(file, O_WRONLY | O_CREAT | O_EXCL, mode);
  if (permissions) checked(::fchmod(target.get(), mode));
  writeTo(target, bytes);
  checked(::fsync(target.get()));
}

void appendToFile(const Path& file, std::string_view bytes) {
  writeTo(openFile(file, O_WRONLY | O_CREAT | O_APPEND), bytes);
}

void moveOver(const Path& from, const Path& to) {
  checked(::rename(from.c_str(), to.c_str()));
  // The move has happened, so a file system that cannot sync a folder is no reason to report a failure.
  const Descriptor folder(::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ::fsync(folder.get());
}

}  // namespace mv::platform
