#include "wasm/js-host.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "records/store.h"
#include "support/error.h"

// All that the module imports. `Module.receive` is given by web/layer.js.
EM_JS(void, host_send, (int id, const uintptr_t* addressesAndSizes, size_t count),
      { Module.receive(id, addressesAndSizes, count); });
EM_JS(double, host_now, (), { return Date.now(); });
EM_JS(double, host_random, (), { return crypto.getRandomValues(new Uint32Array(1))[0] / 4294967296; });

namespace mv {
namespace {

Task<std::optional<std::string>> textOf(Task<HttpResponse> question) {
  HttpResponse answer = co_await question;
  if (answer.status == kNull) co_return std::nullopt;
  co_return std::move(answer.body);
}

}  // namespace

void send(std::string_view kind, int id, std::span<const std::string_view> texts) {
  std::vector<uintptr_t> table = {reinterpret_cast<uintptr_t>(kind.data()), kind.size()};
  for (const std::string_view text : texts)
    table.insert(table.end(), {reinterpret_cast<uintptr_t>(text.data()), text.size()});
  host_send(id, table.data(), table.size() / 2);
}

Task<> JsHost::openStore() {
  const StoreRpc rpc = [this](std::string_view cmd, std::string_view key, std::string_view text) {
    return textOf(ask("store", {cmd, key, text}));
  };
  auto opening = desktop_ ? bridgeStore(rpc) : idbStore(rpc);
  useStore(co_await opening);
}

Task<HttpResponse> JsHost::ask(std::string_view kind, std::initializer_list<std::string_view> texts) {
  const int ticket = ++lastId_;
  Task<HttpResponse> answer = questions_[ticket].task();
  send(kind, ticket, texts);
  return answer;
}

void JsHost::answer(int ticket, int status, std::string text) {
  const auto question = questions_.extract(ticket);
  if (!question) return;
  if (status == kFailed) return question.mapped().reject(std::make_exception_ptr(Error(text)));
  question.mapped().resolve(HttpResponse{status, std::move(text)});
}

Task<HttpResponse> JsHost::netFetch(std::string url, int timeoutMs) {
  return ask("netFetch", {url, numberText(timeoutMs)});
}

Task<HttpResponse> JsHost::webFetch(HttpRequest request) {
  const Json head = {{"method", request.method}, {"headers", request.headers}, {"timeoutMs", request.timeoutMs}};
  return ask("webFetch", {request.url, stringify(head), request.body});
}

Task<std::optional<std::string>> JsHost::deviceToken() { return textOf(ask("deviceToken", {})); }

double JsHost::nowMs() const { return host_now(); }

Host::TimerId JsHost::setTimeout(double ms, std::function<void()> action) {
  const TimerId id = ++lastId_;
  timers_[id] = std::move(action);
  send("setTimeout", id, {numberText(ms)});
  return id;
}

void JsHost::clearTimeout(TimerId id) { timers_.erase(id); }

void JsHost::fire(TimerId id) {
  if (const auto timer = timers_.extract(id)) timer.mapped()();
}

double JsHost::random() { return host_random(); }

void JsHost::emit(std::string_view event, const Json& state) { send("event", 0, {event, stringify(state)}); }

}  // namespace mv
