#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json.h"
#include "support/task.h"

namespace mv {

/// Where the calculation layer keeps things. A key is a path in the data folder; the back ends are in records/store.h.
///
/// Small records are held in memory, read and changed at once, and written in the background in the order of the
/// changes. Big records (the candle caches) are texts, read and written on demand. One log is only appended to.
class Store {
 public:
  virtual ~Store() = default;

  /// A small record, or `absent()`. The reference holds until that record changes: do not keep it across a wait.
  virtual const Json& get(std::string_view key) const = 0;
  virtual void set(const std::string& key, Json value, Layout layout = Layout::compact) = 0;
  /// Adds items to an array record (anything else counts as empty) without writing its older items out again.
  virtual void extend(const std::string& key, std::vector<Json> items, Layout layout = Layout::compact) = 0;
  /// Changes with every `set` of the key but not with `extend`: while it stands, what was derived from the record's
  /// earlier items is still true.
  virtual uint64_t revision(std::string_view key) const = 0;
  virtual std::vector<std::string> keys() const = 0;
  /// Calls `listener` with the key after every `set` and `extend`. There is one listener at a time.
  virtual void onChange(std::function<void(const std::string& key)> listener) = 0;
  /// Waits for the writes queued so far; a write that failed is thrown, once.
  virtual Task<> flush() = 0;

  /// Queues text for the end of a log, which `flush` waits for as for a write. `record` is the record that the log
  /// belongs to, given to the change listener.
  virtual void appendLines(const std::string& key, std::string lines, const std::string& record) = 0;
  /// Queues whole texts to be written in turn, each only once the one before is written, behind everything queued so
  /// far. Settles when the last is written, or fails with the first failure, which no `flush` reports. A `record` that
  /// is not empty is given to the change listener.
  virtual Task<> writeTexts(std::vector<std::pair<std::string, std::string>> texts, const std::string& record = "") = 0;

  virtual Task<std::optional<std::string>> load(std::string key) = 0;
  /// Implementations call `forget` first.
  virtual Task<> save(std::string key, std::string text) = 0;
  /// Implementations call `forgetAll` first.
  virtual Task<> clearCandles() = 0;

  /// What a reader made of a big record, held in memory until that record is saved again or the candles are cleared.
  /// While the store is open it is the only writer of its folder, and reading a candle file again costs more than the
  /// rest of a check. Only the most recent readings are held, up to `kMostKeptWeight` in all.
  const std::any* kept(std::string_view key) const;
  /// Holds `reading`, made from a text loaded when `saves()` was `savesBefore`: if anything was saved since, that text
  /// may be older than the record, and nothing is held.
  void keep(std::string key, std::any reading, size_t weight, uint64_t savesBefore);
  /// How many times a big record has been saved or the candles cleared.
  uint64_t saves() const { return saves_; }

  /// Only the desktop store keeps the log.
  virtual bool canAppend() const = 0;
  virtual Task<> append(std::string key, std::string line) = 0;
  /// The log's last line with its line feed.
  virtual std::optional<std::string> text(std::string_view key) const = 0;

  /// About 30 MB of candles.
  static constexpr size_t kMostKeptWeight = 480'000;

 protected:
  void forget(std::string_view key);
  void forgetAll();

 private:
  void drop(std::string_view key);

  struct Reading {
    std::string key;
    std::any value;
    size_t weight;
  };

  std::deque<Reading> kept_;  ///< the most recent last
  size_t keptWeight_ = 0;
  uint64_t saves_ = 0;
};

inline constexpr char kPaperLogKey[] = "paper-log.jsonl";

}  // namespace mv
