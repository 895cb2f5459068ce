#include "records/store.h"

#include <deque>
#include <map>
#include <memory>

#include "support/error.h"

namespace mv {
namespace {

/// The journal is too long to be held, even where the back end offers it with the small records.
constexpr char kWholeJournalKey[] = "journal.json";

/// A small record with what is needed to write it.
struct Record {
  Json value;
  Layout layout = Layout::compact;
  uint64_t revision = 0;
  /// The text as last written, kept for a record that grows by `extend`, and how many items it holds.
  std::string text;
  size_t itemsInText = 0;
  bool growing = false;

  /// Brings `text` up to date. A grown array only has its new items written out.
  void writeOut() {
    if (itemsInText == 0) {
      text = stringify(value, layout);
    } else {
      const bool pretty = layout == Layout::pretty;
      const std::string_view closing = pretty ? "\n]" : "]";
      text.resize(text.size() - closing.size());
      for (const Json& item : elements(value).subspan(itemsInText)) {
        text.append(pretty ? ",\n " : ",").append(stringify(item, layout, 1));
      }
      text.append(closing);
    }
    itemsInText = growing ? value.size() : 0;
  }
};

/// The small records in memory, which are the authority from the moment a store is open.
class RecordStore : public Store {
 public:
  const Json& get(std::string_view key) const override {
    const auto found = records_.find(key);
    return found == records_.end() ? absent() : found->second.value;
  }

  void set(const std::string& key, Json value, Layout layout) override {
    Record& record = records_[key];
    record = {.value = std::move(value), .layout = layout, .revision = record.revision + 1};
    changed(key);
  }

  void extend(const std::string& key, std::vector<Json> items, Layout layout) override {
    Record& record = records_[key];
    if (!record.value.is_array()) record = {.value = Json::array(), .revision = record.revision + 1};
    if (record.layout != layout) record.itemsInText = 0;
    record.layout = layout;
    record.growing = true;
    for (Json& item : items) record.value.push_back(std::move(item));
    changed(key);
  }

  uint64_t revision(std::string_view key) const override {
    const auto found = records_.find(key);
    return found == records_.end() ? 0 : found->second.revision;
  }

  std::vector<std::string> keys() const override {
    std::vector<std::string> names;
    for (const auto& entry : records_) names.push_back(entry.first);
    return names;
  }

  void onChange(std::function<void(const std::string&)> listener) override { listener_ = std::move(listener); }

 protected:
  virtual void persist(const std::string& key) = 0;

  void notify(const std::string& key) const {
    if (listener_) listener_(key);
  }

  std::map<std::string, Record, std::less<>> records_;

 private:
  void changed(const std::string& key) {
    persist(key);
    notify(key);
  }

  std::function<void(const std::string&)> listener_;
};

class MemoryStore final : public RecordStore {
 public:
  Task<> flush() override { co_return; }

  void appendLines(const std::string& key, std::string lines, const std::string& record) override {
    big_[key].append(lines).append("\n");
    notify(record);
  }

  Task<> writeTexts(std::vector<std::pair<std::string, std::string>> texts, const std::string& record) override {
    for (auto& [key, text] : texts) big_[key] = std::move(text);
    if (!record.empty()) notify(record);
    co_return;
  }

  Task<std::optional<std::string>> load(std::string key) override {
    const auto found = big_.find(key);
    co_return found == big_.end() ? std::nullopt : std::optional(found->second);
  }

  Task<> save(std::string key, std::string text) override {
    forget(key);
    big_[std::move(key)] = std::move(text);
    co_return;
  }

  Task<> clearCandles() override {
    forgetAll();
    big_.clear();
    co_return;
  }

  bool canAppend() const override { return false; }
  Task<> append(std::string, std::string) override { co_return; }
  std::optional<std::string> text(std::string_view) const override { return std::nullopt; }

 private:
  void persist(const std::string&) override {}

  std::map<std::string, std::string> big_;
};

class CommandStore final : public RecordStore {
 public:
  CommandStore(StoreRpc rpc, bool keepsLog) : rpc_(std::move(rpc)), keepsLog_(keepsLog) {}

  Task<> open() {
    const auto snapshot = co_await rpc_("store_snapshot", "", "");
    const auto files = parseJson(snapshot.value_or("{}"));
    if (files && files->is_object()) takeRecords(*files);
    if (keepsLog_) co_await readLastLogLine();
  }

  Task<> flush() override {
    const Deferred<> written;
    waiters_.push_back({queued_, written});
    answerWaiters();
    return written.task();
  }

  Task<std::optional<std::string>> load(std::string key) override { return rpc_("store_load", key, ""); }
  Task<> save(std::string key, std::string text) override {
    forget(key);
    co_await rpc_("store_save", key, text);
  }

  Task<> clearCandles() override {
    forgetAll();
    co_await rpc_("store_clear_candles", "", "");
  }

  void appendLines(const std::string& key, std::string lines, const std::string& record) override {
    queue({.key = key, .text = std::move(lines), .kind = Pending::lines});
    notify(record);
  }

  Task<> writeTexts(std::vector<std::pair<std::string, std::string>> texts, const std::string& record) override {
    const auto group = std::make_shared<Group>();
    group->left = texts.size();
    for (auto& [key, text] : texts)
      queue({.key = key, .text = std::move(text), .kind = Pending::whole, .group = group});
    if (!record.empty()) notify(record);
    if (texts.empty()) group->written.resolve();
    return group->written.task();
  }

  bool canAppend() const override { return keepsLog_; }

  Task<> append(std::string key, std::string line) override {
    co_await rpc_("store_append", key, line);
    if (key == kPaperLogKey) lastLogLine_ = std::move(line);
  }

  std::optional<std::string> text(std::string_view key) const override {
    if (key != kPaperLogKey || lastLogLine_.empty()) return std::nullopt;
    return lastLogLine_ + "\n";
  }

 private:
  struct Waiter {
    uint64_t writes;  ///< how many writes must have finished
    Deferred<> written;
  };

  /// Texts written in turn; once one fails, the rest are not sent.
  struct Group {
    Deferred<> written;
    size_t left = 0;
    bool failed = false;
  };

  struct Pending {
    std::string key;
    std::string text;  ///< of lines and texts; a record is written as it is when its turn comes
    enum Kind { record, lines, whole } kind = record;
    std::shared_ptr<Group> group;
  };

  /// A file that does not parse counts as absent; the back end keeps it aside when it is next replaced.
  void takeRecords(const Json& files) {
    for (const auto& file : files.items()) {
      if (file.key() == kWholeJournalKey) continue;  // read on demand, never held
      if (auto value = parseJson(toText(file.value()))) records_[file.key()] = {.value = std::move(*value)};
    }
  }

  Task<> readLastLogLine() {
    try {
      const std::string log = (co_await load(kPaperLogKey)).value_or("");
      const std::string_view lines = trim(log);
      lastLogLine_ = lines.substr(lines.rfind('\n') + 1);
    } catch (const Error&) {
      lastLogLine_.clear();  // the program works without its log
    }
  }

  /// A write takes the record as it is when its turn comes, so a run of changes to one record is one write.
  void persist(const std::string& key) override {
    const Pending& last = unsent_.empty() ? Pending{.kind = Pending::lines} : unsent_.back();
    if (last.kind == Pending::record && last.key == key) return;
    queue({.key = key});
  }

  void queue(Pending write) {
    unsent_.push_back(std::move(write));
    ++queued_;
    if (!sending_) sendQueue().detach();
  }

  Task<> sendQueue() {
    sending_ = true;
    while (!unsent_.empty()) {
      Pending write = std::move(unsent_.front());
      unsent_.pop_front();
      try {
        if (!write.group || !write.group->failed) co_await send(write);
        if (write.group && !write.group->failed && --write.group->left == 0) write.group->written.resolve();
      } catch (const std::exception&) {
        if (write.group) {
          write.group->failed = true;
          write.group->written.reject(std::current_exception());
        } else {
          failure_ = std::current_exception();
        }
      }
      ++finished_;
      answerWaiters();
    }
    sending_ = false;
  }

  Task<std::optional<std::string>> send(const Pending& write) {
    if (write.kind == Pending::lines) return rpc_("store_append", write.key, write.text);
    if (write.kind == Pending::whole) return rpc_("store_set", write.key, write.text);
    Record& record = records_.at(write.key);
    record.writeOut();
    auto sent = rpc_("store_set", write.key, record.text);
    if (!record.growing) record.text = std::string();
    return sent;
  }

  /// A failure goes to every flush that ends with it, since one write may carry the changes of several requests.
  void answerWaiters() {
    std::vector<Deferred<>> due;
    for (; !waiters_.empty() && waiters_.front().writes <= finished_; waiters_.pop_front()) {
      due.push_back(waiters_.front().written);
    }
    if (due.empty()) return;
    const std::exception_ptr failure = std::exchange(failure_, nullptr);
    for (const Deferred<>& written : due) failure ? written.reject(failure) : written.resolve();
  }

  StoreRpc rpc_;
  bool keepsLog_;
  std::string lastLogLine_;

  std::deque<Pending> unsent_;
  bool sending_ = false;
  uint64_t queued_ = 0;
  uint64_t finished_ = 0;
  std::deque<Waiter> waiters_;
  std::exception_ptr failure_;
};

Task<std::unique_ptr<Store>> openStore(StoreRpc rpc, bool keepsLog) {
  auto store = std::make_unique<CommandStore>(std::move(rpc), keepsLog);
  co_await store->open();
  co_return std::move(store);
}

}  // namespace

std::unique_ptr<Store> memoryStore() { return std::make_unique<MemoryStore>(); }

Task<std::unique_ptr<Store>> bridgeStore(StoreRpc rpc) { return openStore(std::move(rpc), /*keepsLog=*/true); }

Task<std::unique_ptr<Store>> idbStore(StoreRpc rpc) { return openStore(std::move(rpc), /*keepsLog=*/false); }

}  // namespace mv
