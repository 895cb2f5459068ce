#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace mv::platform {

/// A blocking byte stream. One thread may read while another writes, and any thread may `close`.
class Stream {
 public:
  virtual ~Stream() = default;

  /// The number of bytes read; 0 at the end of the stream or after a failure.
  virtual std::size_t read(std::span<char> buffer) = 0;
  /// False when not all of the bytes could be written.
  virtual bool write(std::string_view bytes) = 0;
  /// Ends both directions and wakes whoever waits on them.
  virtual void close() = 0;
};

/// Reads the standard input and writes the standard output.
std::unique_ptr<Stream> standardStreams();

/// Connects to this user's pipe of that name; null when there is none or another user serves it.
std::unique_ptr<Stream> connectPipe(const std::string& name);

/// A named local pipe that only processes of the same user can reach.
class PipeListener {
 public:
  virtual ~PipeListener() = default;

  /// Waits for the next client; null once the listener is closed. Throws when the system has no room for one.
  virtual std::unique_ptr<Stream> accept() = 0;
  virtual void close() = 0;
};

/// Throws when a living process already serves the name. What a dead one left behind is replaced.
std::unique_ptr<PipeListener> listenOnPipe(const std::string& name);

}  // namespace mv::platform
