/*
 * Provides byte streams over the standard streams or a Unix socket, where each end checks that the
 * other runs as the same user. A listener needs the lock file before it may touch the socket file,
 * and keeps it until it is destroyed. A read gives 0 both at the end of a stream and on an error.
 */
#include "platform/pipe.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <atomic>

#include "platform/linux/posix.h"

namespace mv::platform {
namespace {

std::size_t readSome(int fd, std::span<char> buffer) {
  const auto size = uninterrupted([&] { return ::read(fd, buffer.data(), buffer.size()); });
  return size > 0 ? static_cast<std::size_t>(size) : 0;
}

class StandardStreams final : public Stream {
 public:
  std::size_t read(std::span<char> buffer) override { return readSome(STDIN_FILENO, buffer); }
  bool write(std::string_view bytes) override {
    return writeAll(bytes, [](const char* data, std::size_t size) { return ::write(STDOUT_FILENO, data, size); });
  }
  /// They end with the process.
  void close() override {}
};

class SocketStream final : public Stream {
 public:
  explicit SocketStream(Descriptor socket) : socket_(std::move(socket)) {}

  std::size_t read(std::span<char> buffer) override { return readSome(socket_.get(), buffer); }
  bool write(std::string_view bytes) override {
    // MSG_NOSIGNAL turns a vanished peer into an error of send; SIGPIPE would by default end the
    // process.
    return writeAll(
        bytes, [&](const char* data, std::size_t size) { return ::send(socket_.get(), data, size, MSG_NOSIGNAL); });
  }
  // A shutdown wakes a read that blocks in another thread, while the descriptor's number stays
  // taken until destruction.
  void close() override { ::shutdown(socket_.get(), SHUT_RDWR); }

 private:
  Descriptor socket_;
};

class SocketAddress {
 public:
  explicit SocketAddress(const std::string& name) {
    const std::string path = runtimeFile(name + ".sock");
    // Leaves room for the closing zero: with the 108 bytes that Linux gives sun_path, 107
    // characters fit and 108 throw.
    if (path.size() >= sizeof address_.sun_path) throw std::system_error(ENAMETOOLONG, std::generic_category());
    address_.sun_family = AF_UNIX;
    path.copy(address_.sun_path, path.size());
  }

  const char* path() const { return address_.sun_path; }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
  socklen_t size() const { return sizeof address_; }

 private:
  sockaddr_un address_{};
};

Descriptor newSocket() { return Descriptor(checked(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))); }

bool peerIsThisUser(const Descriptor& socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

class SocketListener final : public PipeListener {
 public:
  /// Holding `lock` proves that a socket file of this name is a dead process's.
  SocketListener(const std::string& name, Descriptor lock) : address_(name), lock_(std::move(lock)) {
    ::unlink(address_.path());
    checked(::bind(socket_.get(), address_.get(), address_.size()));
    // Comes before listen, because connections are refused until then and none can slip in under
    // the default mode.
    checked(::chmod(address_.path(), S_IRUSR | S_IWUSR));
    checked(::listen(socket_.get(), SOMAXCONN));
  }
  SocketListener(const SocketListener&) = delete;
  SocketListener& operator=(const SocketListener&) = delete;
  // Runs while lock_ is still held, so it cannot remove the socket file of a successor.
  ~SocketListener() override { ::unlink(address_.path()); }

  std::unique_ptr<Stream> accept() override {
    for (;;) {
      Descriptor client(uninterrupted([&] { return ::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC); }));
      // Checked before the error, because close makes accept4 fail on purpose.
      if (closed_) return nullptr;
      if (client.get() < 0 && errno == ECONNABORTED) continue;
      checked(client.get());
      // A client of another user is disconnected as it leaves the scope, and the loop waits for
      // the next.
      if (peerIsThisUser(client)) return std::make_unique<SocketStream>(std::move(client));
    }
  }

  void close() override {
    // Set before the shutdown, so that an accept woken by it sees the flag.
    closed_ = true;
    ::shutdown(socket_.get(), SHUT_RDWR);
  }

 private:
  SocketAddress address_;
  Descriptor lock_;
  Descriptor socket_ = newSocket();
  std::atomic<bool> closed_ = false;
};

}  // namespace

std::unique_ptr<Stream> standardStreams() { return std::make_unique<StandardStreams>(); }

// Null covers a missing listener, a name that is too long and a peer of another user alike.
std::unique_ptr<Stream> connectPipe(const std::string& name) {
  try {
    const SocketAddress address(name);
    Descriptor socket = newSocket();
    checked(::connect(socket.get(), address.get(), address.size()));
    return peerIsThisUser(socket) ? std::make_unique<SocketStream>(std::move(socket)) : nullptr;
  } catch (const std::system_error&) {
    return nullptr;
  }
}

std::unique_ptr<PipeListener> listenOnPipe(const std::string& name) {
  // The lock has a file of its own, because the socket file is deleted and made anew while the
  // lock is held.
  auto lock = tryLock(runtimeFile(name + ".sock.lock"));
  if (!lock) throw std::system_error(EADDRINUSE, std::generic_category());
  return std::make_unique<SocketListener>(name, std::move(*lock));
}

}  // namespace mv::platform
