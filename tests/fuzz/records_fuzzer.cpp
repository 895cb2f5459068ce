// Opens the layer over the records of a data folder, [{key: record, ...}, file], as the shell hands them over at start,
// reads them, imports `file` as an exchange file, and opens the layer again over what it wrote. A record that is a text
// stands for the file's text as it is; any other value is written out first.
//
// Whatever the records hold, every answer is JSON or a message for the user, what could be read still can, an import
// that fails changes nothing stored, one that succeeds loses nothing, and the layer reads what it wrote as it had it.
#include <algorithm>
#include <map>
#include <set>

#include "records/journal.h"
#include "records/stable.h"
#include "records/store.h"
#include "service/service.h"
#include "tests/fuzz/json-input.h"
#include "tests/support/fake-host.h"

namespace mv::test {
namespace {

using Files = std::map<std::string, std::string>;
using Answers = std::vector<std::optional<Json>>;

/// The export comes last.
constexpr std::pair<const char*, const char*> kReads[] = {
    {"GET", "api/journal"},     {"GET", "api/paper"},        {"GET", "api/progress"}, {"GET", "api/rules"},
    {"GET", "api/sync/status"}, {"GET", "api/cloud/status"}, {"GET", "api/pairs"},    {"GET", "api/sync/export"}};

Task<std::optional<std::string>> answered(std::optional<std::string> text) { co_return text; }

/// What the shell hands over at start: the records and the small caches, not the candles or the log.
bool inSnapshot(const std::string& key) {
  return key.ends_with(".json") &&
         (!key.starts_with("cache/") || key.starts_with("cache/funding_") || key.starts_with("cache/pairs_"));
}

/// The store commands of the shell over a data folder held in memory. A record written must be JSON; a text of
/// another name (the journal's index) need not be.
StoreRpc commandsOver(Files& files) {
  return [&files](std::string_view cmd, std::string_view name, std::string_view text) {
    const std::string key(name);
    if (cmd == "store_snapshot") {
      Json snapshot = Json::object();
      for (const auto& [file, content] : files) {
        if (inSnapshot(file)) snapshot[file] = content;
      }
      return answered(stringify(snapshot));
    }
    if (cmd == "store_load") return answered(files.contains(key) ? std::optional(files[key]) : std::nullopt);
    if (cmd == "store_set" && key.ends_with(".json")) require(parseJson(text).has_value());
    if (cmd == "store_append") {
      files[key].append(text).append("\n");
    } else if (cmd == "store_clear_candles") {
      std::erase_if(files, [](const auto& file) { return !inSnapshot(file.first); });
    } else {
      files[key] = text;
    }
    return answered(std::nullopt);
  };
}

FakeHost& opened(FakeHost& host, Files& files, double nowSec) {
  host.useStore(bridgeStore(commandsOver(files)).take());
  host.setNow(nowSec);
  return host;
}

/// The layer as it starts on a desktop over a data folder. The exchanges refuse every request at once: sessions are
/// read but not computed, and no retry moves the clock; only OKX's pace can.
struct Device {
  Device(Files& files, double nowSec) : service(opened(host, files, nowSec)) {
    host.exchanges = [](const std::string&) { return HttpResponse{404, ""}; };
  }

  // What is under way ends, as in the worker; what is only scheduled goes with the service.
  ~Device() { host.advance(0); }

  /// Nothing where a read failed with a message.
  Answers readAll() {
    Answers answers;
    for (const auto& [method, url] : kReads) answers.push_back(call(method, url));
    return answers;
  }

  std::optional<Json> call(const char* method, const char* url, const Json& body = Json::object()) {
    std::optional<Json> answer;
    errorOf([&] { answer = host.run(service.call(method, url, body)); });
    return answer;
  }

  FakeHost host;
  Service service;
};

const Json& exported(const Answers& answers) { return answers.back() ? *answers.back() : absent(); }

/// The reads as the next ones see them: the sync status then names the time of the export that ended them, which is
/// later than the one before when a read had to wait for its turn at an exchange.
Answers withTheirExport(Answers answers) {
  const auto isStatus = [](const auto& read) { return std::string_view(read.second) == "api/sync/status"; };
  std::optional<Json>& status = answers[std::find_if(std::begin(kReads), std::end(kReads), isStatus) - kReads];
  const Json& at = member(exported(answers), "at");
  if (status && status->contains("lastExport") && at.is_string()) (*status)["lastExport"] = at;
  return answers;
}

/// The answers as they reach the page.
std::vector<std::string> textsOf(const Answers& answers) {
  std::vector<std::string> texts;
  for (const auto& answer : answers) texts.push_back(answer ? stringify(*answer) : "");
  return texts;
}

/// What identifies an item of an exported list, by the rules of its merge; empty for what the merge passes over.
std::string attemptOf(const Json& entry) {
  return truthy(member(entry, "symbol")) ? timeOf(entry) + "|" + attemptKey(entry) : "";
}
std::string viewOf(const Json& view) {
  const Json& time = member(view, "time");
  const Json& key = member(view, "k");
  return time.is_string() && key.is_string() ? toText(time) + "|" + toText(key) : "";
}
std::string idOf(const Json& record) { return member(record, "id").is_string() ? toText(member(record, "id")) : ""; }

constexpr std::pair<const char*, std::string (*)(const Json&)> kIdentities[] = {
    {"journal", attemptOf}, {"oosViews", viewOf}, {"sessions", idOf}, {"rules", idOf}};

std::set<std::string> identities(const Json& list, std::string (*identify)(const Json&)) {
  std::set<std::string> found;
  for (const Json& item : elements(list)) found.insert(identify(item));
  found.erase("");
  return found;
}

/// An import only adds: every attempt, view, finished lesson, session and rule set of before is still there.
void requireNothingLost(const Json& before, const Json& after) {
  for (const auto& [list, identify] : kIdentities) {
    const std::set<std::string> kept = identities(member(after, list), identify);
    for (const std::string& identity : identities(member(before, list), identify)) require(kept.contains(identity));
  }
  for (const auto& [lesson, state] : members(member(member(before, "progress"), "lessons"))) {
    const Json& later = member(member(member(after, "progress"), "lessons"), lesson);
    require(!truthy(member(state, "done")) || truthy(member(later, "done")));
  }
}

void play(const Json& records, const Json& file) {
  Files files;
  for (const auto& [key, record] : members(records))
    files[key] = record.is_string() ? toText(record) : stringify(record);

  double nowSec = 0;
  Files written;
  Answers afterImport;
  {
    Device device(files, FakeHost::kStartSec);
    const Answers before = device.readAll();
    const Files stored = files;
    const bool imported = device.call("POST", "api/sync/import", file).has_value();
    require(imported || files == stored);
    afterImport = device.readAll();
    for (size_t read = 0; read < before.size(); ++read) require(!before[read] || afterImport[read]);
    if (imported) requireNothingLost(exported(before), exported(afterImport));
    nowSec = device.host.nowSec();
    written = files;
  }
  Device reopened(written, nowSec);
  std::vector<std::string> texts = textsOf(reopened.readAll());
  require(texts == textsOf(withTheirExport(afterImport)));
  // Each session is read as for computing once, which costs more than all the rest.
  texts.push_back(textsOf({reopened.call("POST", "api/paper/portfolio")}).back());
  for (const std::string& text : texts) require(text.empty() || parseJson(text).has_value());
}

}  // namespace
}  // namespace mv::test

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return mv::test::mutateInput(data, size, maxSize, seed, mv::test::allValues);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto input = mv::test::parseInput(data, size);
  if (input && input->is_array() && input->size() == 2) mv::test::play(mv::element(*input, 0), mv::element(*input, 1));
  return 0;
}
