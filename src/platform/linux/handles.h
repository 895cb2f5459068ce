#pragma once

#include <gio/gio.h>

#include <memory>
#include <stdexcept>

namespace mv::platform {

template <auto release>
struct Releaser {
  template <typename T>
  void operator()(T* owned) const {
    release(owned);
  }
};

/// Owns a pointer that a C library handed over, with the library's function that releases it.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

template <typename T>
using Object = Owned<T, g_object_unref>;
using OwnedText = Owned<char, g_free>;
using OwnedBytes = Owned<GBytes, g_bytes_unref>;
using OwnedVariant = Owned<GVariant, g_variant_unref>;

/// Receives the `GError` of one call.
class ErrorSlot {
 public:
  ErrorSlot() = default;
  ErrorSlot(const ErrorSlot&) = delete;
  ErrorSlot& operator=(const ErrorSlot&) = delete;
  ~ErrorSlot() { g_clear_error(&error_); }

  GError** out() { return &error_; }
  void throwIfSet() const {
    if (error_) throw std::runtime_error(error_->message);
  }

 private:
  GError* error_ = nullptr;
};

/// Connects a signal to a function, or a lambda without captures, whose last parameter is `data`.
template <typename Handler>
void connect(gpointer instance, const char* signal, Handler handler, gpointer data = nullptr) {
  g_signal_connect_data(instance, signal, reinterpret_cast<GCallback>(+handler), data, nullptr, GConnectFlags{});
}

}  // namespace mv::platform
