// The module's whole face to JavaScript (web/layer.js). Texts are handed in first, with `mv_push`, and taken by the
// call that follows. No exception leaves an export.
#include <emscripten/emscripten.h>

#include <deque>
#include <memory>
#include <vector>

#include "service/service.h"
#include "support/error.h"
#include "wasm/js-host.h"
#include "wasm/pure-functions.h"

namespace mv {
namespace {

std::deque<std::string> pushed;
std::unique_ptr<JsHost> host;
std::unique_ptr<Service> service;

std::string takeText() {
  std::string text = std::move(pushed.front());
  pushed.pop_front();
  return text;
}

Json parseArgument(const std::string& text) {
  // What a request brings is stored inside a record and synced inside an envelope, and must read back from there.
  auto value = parseJson(text, kMaxJsonDepth / 2);
  if (!value) fail("Запрос не удалось прочитать");
  return std::move(*value);
}

Task<Json> start() {
  co_await host->openStore();
  service = std::make_unique<Service>(*host);
  co_return nullptr;
}

Task<Json> call(int id, std::string method, std::string url, std::string body) {
  const Progress progress = [id](int done, int total) { send("progress", id, {numberText(done), numberText(total)}); };
  co_return co_await service->call(std::move(method), std::move(url), parseArgument(body), progress);
}

Task<Json> evaluateText(std::string name, std::string argument) { co_return evaluate(name, parseArgument(argument)); }

/// The answer's text; then, unless it is asked for whole, the places of its packed arrays and their bytes, which
/// the page takes as typed arrays instead of reading them as text.
Task<> reply(int id, Task<Json> work, bool whole = true) {
  try {
    const Json answer = co_await work;
    if (whole) {
      send("data", id, {stringify(answer)});
      co_return;
    }
    const ColumnsApart written = stringifyApart(answer);
    std::vector<std::string_view> texts = {written.text, written.paths};
    for (const std::span<const uint8_t> column : written.columns)
      texts.emplace_back(reinterpret_cast<const char*>(column.data()), column.size());
    send("data", id, texts);
  } catch (const std::bad_alloc&) {
    send("error", id, {"Не хватило памяти для расчёта"});
  } catch (const Error& error) {
    send("error", id, {error.what(), error.code()});
  } catch (const std::exception& error) {
    send("error", id, {error.what()});
  }
}

}  // namespace

extern "C" {

/// Room for one text of `size` bytes, or null when there is none.
EMSCRIPTEN_KEEPALIVE char* mv_push(size_t size) {
  try {
    return pushed.emplace_back(size, '\0').data();
  } catch (const std::exception&) {
    pushed.clear();
    return nullptr;
  }
}

/// Opens the store; replies once requests can be served.
EMSCRIPTEN_KEEPALIVE void mv_start(int id, bool desktop) {
  host = std::make_unique<JsHost>(desktop);
  reply(id, start()).detach();
}

/// Takes a method, a url and a JSON body. The answer's long columns travel apart unless it is asked for `whole`.
EMSCRIPTEN_KEEPALIVE void mv_call(int id, bool whole) {
  std::string method = takeText();
  std::string url = takeText();
  reply(id, call(id, std::move(method), std::move(url), takeText()), whole).detach();
}

/// Takes a function's name and its JSON argument, and replies before it returns. It needs no `mv_start`.
EMSCRIPTEN_KEEPALIVE void mv_evaluate(int id) {
  std::string name = takeText();
  reply(id, evaluateText(std::move(name), takeText())).detach();
}

/// Takes the text that answers a question of the host.
EMSCRIPTEN_KEEPALIVE void mv_answer(int ticket, int status) { host->answer(ticket, status, takeText()); }

EMSCRIPTEN_KEEPALIVE void mv_timer(int id) { host->fire(id); }
}

}  // namespace mv
