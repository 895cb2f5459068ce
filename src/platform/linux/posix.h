#pragma once

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/files.h"

namespace mv::platform {

/// Passes a system call's result through, or throws its `errno`.
template <typename Result>
Result checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

/// Repeats a system call that a signal interrupted.
template <typename Call>
auto uninterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }

 private:
  int fd_;
};

/// Writes all of `bytes` through `writeSome(data, size)`; on failure answers false with `errno` set.
template <typename WriteSome>
bool writeAll(std::string_view bytes, WriteSome writeSome) {
  while (!bytes.empty()) {
    const auto written = uninterrupted([&] { return writeSome(bytes.data(), bytes.size()); });
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// The path of a socket or lock in a folder that only this user can enter.
Path runtimeFile(const std::string& name);

/// An exclusive lock that lasts as long as the descriptor, however the process ends; nothing when it is taken.
std::optional<Descriptor> tryLock(const Path& file);

}  // namespace mv::platform
