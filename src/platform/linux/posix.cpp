/*
 * Picks a runtime folder that belongs to the current user alone, and takes exclusive file locks
 * without waiting for them.
 */
#include "platform/linux/posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdlib>

namespace mv::platform {
namespace {

bool isPrivateFolder(const Path& folder) {
  struct stat status {};
  // lstat does not follow a symbolic link, so a link is refused even when its target is private.
  // Mode 0700 passes, 0750 does not.
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// Assistant clients start the relay with a bare environment, so the usual place is tried without the variable too.
Path runtimeFolder() {
  if (const char* given = std::getenv("XDG_RUNTIME_DIR"); given && isPrivateFolder(given)) return given;
  const std::string user = std::to_string(::geteuid());
  if (Path usual = "/run/user/" + user; isPrivateFolder(usual)) return usual;
  Path fallback = "/tmp/runtime-" + user;
  ::mkdir(fallback.c_str(), S_IRWXU);
  // The folder may exist already, so this check decides and not the result of mkdir.
  if (!isPrivateFolder(fallback)) throw std::system_error(EACCES, std::generic_category(), fallback);
  return fallback;
}

}  // namespace

Path runtimeFile(const std::string& name) { return runtimeFolder() / name; }

std::optional<Descriptor> tryLock(const Path& file) {
  Descriptor lock(checked(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)));
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return lock;
  // EWOULDBLOCK means that the lock is held elsewhere; other errors are thrown.
  if (errno != EWOULDBLOCK) checked(-1);
  return std::nullopt;
}

}  // namespace mv::platform
