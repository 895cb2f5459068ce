// Work that waits: for the store, the network or a timer. Everything runs on one thread, so tasks interleave only at
// their `co_await`s, and whatever stands between two of them is atomic.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#if __has_include(<coroutine>)
#include <coroutine>
namespace mv {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace mv {
namespace coro = std::experimental;
}
#endif

namespace mv {

template <class T>
class Task;

namespace detail {

/// What a task and its producer share.
template <class T>
struct Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
  std::exception_ptr error;
  coro::coroutine_handle<> waiter;

  void wakeWaiter() {
    if (waiter) std::exchange(waiter, nullptr).resume();
  }
};

template <class T>
struct Returning {
  void return_value(T value) { outcome->value.emplace(std::move(value)); }
  std::shared_ptr<Outcome<T>> outcome = std::make_shared<Outcome<T>>();
};

template <>
struct Returning<void> {
  void return_void() { outcome->value.emplace(); }
  std::shared_ptr<Outcome<void>> outcome = std::make_shared<Outcome<void>>();
};

/// Frees a finished coroutine, then lets its waiter go on.
struct Finish {
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> finished) const noexcept {
    const auto outcome = std::move(finished.promise().outcome);
    finished.destroy();
    outcome->wakeWaiter();
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

/// The result of a coroutine, to be awaited once.
///
/// A task is eager: it runs from its call to its first wait, so two tasks started one after the other and awaited
/// afterwards overlap. A task that is dropped still runs to its end. It may therefore outlive its caller, which is
/// why a coroutine takes its arguments by value, apart from things that live as long as the `Host`.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Returning<T> {
    Task get_return_object() { return Task(this->outcome); }
    coro::suspend_never initial_suspend() const noexcept { return {}; }
    detail::Finish final_suspend() const noexcept { return {}; }
    void unhandled_exception() { this->outcome->error = std::current_exception(); }
  };

  explicit Task(std::shared_ptr<detail::Outcome<T>> outcome) : outcome_(std::move(outcome)) {}
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;
  ~Task() = default;

  bool done() const noexcept { return outcome_->value || outcome_->error; }

  /// The value of a task that is done, or its failure thrown.
  T take() {
    if (outcome_->error) std::rethrow_exception(outcome_->error);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome_->value);
  }

  /// Says that nobody will wait for the task. Its failure is lost, so it should handle its own.
  void detach() && { outcome_.reset(); }

  bool await_ready() const noexcept { return done(); }
  void await_suspend(coro::coroutine_handle<> waiter) noexcept { outcome_->waiter = waiter; }
  T await_resume() { return take(); }

 private:
  std::shared_ptr<detail::Outcome<T>> outcome_;
};

/// A task that is settled by hand, once. Its waiter runs inside `resolve` or `reject`.
template <class T = void>
class Deferred {
 public:
  Task<T> task() const { return Task<T>(outcome_); }

  template <class... Value>
  void resolve(Value&&... value) const {
    const auto outcome = outcome_;  // the waiter may destroy this object
    outcome->value.emplace(std::forward<Value>(value)...);
    outcome->wakeWaiter();
  }

  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the outcome, which the check misses here
  void reject(std::exception_ptr error) const {
    const auto outcome = outcome_;
    outcome->error = std::move(error);
    outcome->wakeWaiter();
  }

 private:
  std::shared_ptr<detail::Outcome<T>> outcome_ = std::make_shared<detail::Outcome<T>>();
};

}  // namespace mv
