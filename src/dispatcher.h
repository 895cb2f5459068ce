#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/window.h"
#include "support/json.h"

namespace mv::shell {

/// The named arguments of one call. A reader throws when its argument is missing or of another type.
class Arguments {
 public:
  Arguments(std::string command, Json values) : command_(std::move(command)), values_(std::move(values)) {}

  const std::string& text(std::string_view key) const;
  std::uint64_t wholeNumber(std::string_view key) const;

 private:
  const Json& required(std::string_view key) const;
  [[noreturn]] void refuse(std::string_view key, std::string_view reason) const;

  std::string command_;
  Json values_;
};

enum class Run {
  inPlace,       ///< on the main thread, one call after the other
  inBackground,  ///< on a thread of its own, beside any number of others
};

/// The commands that the page may call. A name that was not added does not exist for the page.
class Dispatcher {
 public:
  using Post = std::function<void(std::function<void()>)>;

  /// `postToMainThread` carries the answers of background commands back.
  explicit Dispatcher(Post postToMainThread) : post_(std::move(postToMainThread)) {}

  /// The body's result resolves the call (nothing as null); what it throws rejects it with the failure's text.
  /// A body that returns `absent()` leaves the call unanswered.
  template <typename Body>
  void add(std::string name, Body body, Run run = Run::inPlace) {
    const auto answer = [body = std::move(body)](const Arguments& args) -> Json {
      if constexpr (std::is_void_v<decltype(body(args))>) {
        body(args);
        return nullptr;
      } else {
        return body(args);
      }
    };
    commands_.emplace(std::move(name), Command{answer, run});
  }

  /// Never throws: whatever goes wrong rejects the call.
  void dispatch(const std::string& name, Json args, platform::CallReply reply) const;

 private:
  struct Command {
    std::function<Json(const Arguments&)> body;
    Run run;
  };

  void startInBackground(const Command& command, Arguments args, platform::CallReply reply) const;

  Post post_;
  std::map<std::string, Command> commands_;
};

}  // namespace mv::shell
