// What the shell's unit tests and fuzzers share.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/pipe.h"

namespace mv::shell {

namespace fs = std::filesystem;

/// A private folder that is deleted with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = fs::temp_directory_path() / "mv-test-XXXXXX";
    path_ = ::mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { fs::remove_all(path_); }

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }

  void put(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    platform::writeFile(path_ / name, bytes);
  }
  std::string read(const fs::path& name) const { return platform::readFile(path_ / name); }

  /// The relative paths of all files, however deep.
  std::set<std::string> files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
      if (!entry.is_directory()) names.insert(entry.path().lexically_relative(path_));
    }
    return names;
  }

 private:
  fs::path path_;
};

/// The text of what `action` throws; empty when it succeeds.
template <typename Action>
std::string failureOf(Action action) {
  try {
    action();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return {};
}

inline platform::HttpGet answering(int status, const std::string& body) {
  return [=](const platform::HttpRequest&) { return platform::HttpResponse{status, body}; };
}

/// Values that other threads hand to the test, oldest first.
template <typename Value>
class Inbox {
 public:
  void put(Value value) {
    const std::lock_guard lock(mutex_);
    values_.push_back(std::move(value));
    arrived_.notify_all();
  }

  /// Waits for a value; throws when it is clear that none will come.
  Value take() {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return !values_.empty(); })) {
      throw std::runtime_error("nothing arrived");
    }
    Value value = std::move(values_.front());
    values_.pop_front();
    return value;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Value> values_;
};

/// A stream that yields a text in pieces of a given size, and keeps what is written to it.
struct TextStream : platform::Stream {
  explicit TextStream(std::string_view text, std::size_t piece = 4096) : input(text), pieceBytes(piece) {}

  std::size_t read(std::span<char> buffer) override {
    const std::size_t size = input.copy(buffer.data(), std::min(pieceBytes, buffer.size()), position);
    position += size;
    return size;
  }
  bool write(std::string_view bytes) override {
    if (writable) output += bytes;
    return writable;
  }
  void close() override {}

  std::string input;
  std::size_t pieceBytes;
  std::size_t position = 0;
  std::string output;
  bool writable = true;
};

}  // namespace mv::shell
