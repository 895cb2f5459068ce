/*
 * Looks a command up by name, runs its body and turns the result or the exception into an answer
 * for the page. An in-place body runs and settles inside the dispatching call. A background body
 * runs on a detached thread, and its outcome is posted back, so the settling happens where the
 * posted job runs. Both ways share one attempt-then-settle pair, so failures read the same.
 */
#include "dispatcher.h"

#include <cmath>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "support/error.h"

namespace mv::shell {
namespace {

struct Outcome {
  Json value;
  std::optional<std::string> failure;

  void settle(const platform::CallReply& reply) const {
    if (failure) {
      reply.reject(toValidUtf8(*failure));
    } else if (!isAbsent(value)) {
      reply.resolve(value);
    }
  }
};

Outcome attempt(const std::function<Json(const Arguments&)>& body, const Arguments& args) {
  try {
    return {.value = body(args)};
  } catch (const std::system_error& failure) {
    // This handler must stand before the general one, which would also match. It passes on the
    // code's message alone, without the context that what() may add.
    return {.failure = failure.code().message()};
  } catch (const std::exception& failure) {
    return {.failure = failure.what()};
  }
}

}  // namespace

const std::string& Arguments::text(std::string_view key) const {
  const Json& value = required(key);
  if (!value.is_string()) refuse(key, "expected a string");
  return value.get_ref<const std::string&>();
}

std::uint64_t Arguments::wholeNumber(std::string_view key) const {
  const Json& value = required(key);
  // What is not a number becomes -1 and fails the range check below.
  const double number = value.is_number() ? toNumber(value) : -1;
  // The negated form also refuses NaN, for which every comparison is false. The bound is strict
  // because 2^64 does not fit the cast below. 2.0 passes; 2.5 does not, as its floor is 2.
  if (!(number >= 0 && number < 0x1p64 && number == std::floor(number))) refuse(key, "expected a whole number from 0");
  return static_cast<std::uint64_t>(number);
}

const Json& Arguments::required(std::string_view key) const {
  const Json& value = member(values_, key);
  if (isAbsent(value)) refuse(key, "it is missing");
  return value;
}

void Arguments::refuse(std::string_view key, std::string_view reason) const {
  fail("Bad argument `{0}` of the command `{1}`: {2}", key, command_, reason);
}

void Dispatcher::dispatch(const std::string& name, Json args, platform::CallReply reply) const {
  const auto found = commands_.find(name);
  if (found == commands_.end()) return reply.reject(toValidUtf8(fill("The shell has no command `{0}`", name)));
  const Command& command = found->second;
  Arguments arguments(name, std::move(args));
  if (command.run == Run::inBackground) return startInBackground(command, std::move(arguments), std::move(reply));
  attempt(command.body, arguments).settle(reply);
}

void Dispatcher::startInBackground(const Command& command, Arguments args, platform::CallReply reply) const {
  // The thread hands its share of the reply on to the posted job, so the reply also ends on the main thread.
  const auto pending = std::make_shared<platform::CallReply>(std::move(reply));
  // The thread owns copies of the body and the poster, so it never reaches back into this
  // dispatcher.
  auto work = [body = command.body, post = post_, args = std::move(args), share = pending]() mutable {
    post([outcome = attempt(body, args), share = std::move(share)] { outcome.settle(*share); });
  };
  try {
    std::thread(std::move(work)).detach();
  } catch (const std::system_error& failure) {
    // No thread took over, but this share still holds the reply.
    pending->reject(failure.code().message());
  }
}

}  // namespace mv::shell
