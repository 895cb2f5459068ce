// The journal of attempts. It only grows, and the significance bar grows with the number of distinct settings in it.
// Entries stay JSON: those of older versions and other devices may lack members or carry unknown ones, and are kept.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/hash-index.h"
#include "support/host.h"

namespace mv {

/// The whole journal, as other devices and the exchange file know it: entries that the log holds are folded into it
/// now and then, and it is read only when the whole journal is wanted.
inline constexpr char kJournalKey[] = "journal.json";
/// The entries recorded since the last fold, one JSON line each, oldest first.
inline constexpr char kJournalLogKey[] = "journal-log.jsonl";
/// What a check and the page need of the whole journal: each setting's hash with the time of its latest entry and the
/// position of its first, exactly which settings have an entry at each time of the last day, and the last entries. It
/// says which text of the whole journal it describes.
inline constexpr char kJournalIndexKey[] = "journal-keys.txt";

/// What makes two entries the same attempt: their settings, with defaults filled in and those that cannot change a
/// result zeroed. Other devices derive the same text and it seeds the random checks, so its form must never change.
std::string attemptKey(const Json& entry);

/// The entries, each with its `key` and `repeatOf`: the position, from 1, of the first entry with that key, or null.
Json markRepeats(std::span<const Json> entries);

/// Counts and extends the journal. A check costs the same however long the journal is: it is counted from the index
/// and the log, and each entry is appended to the log alone.
class Journal {
 public:
  explicit Journal(Host& host) : host_(host) {}
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal();

  /// Reads the index and the log; the first call does, later ones return at once. Every other member needs it done.
  Task<> open();

  /// The number of distinct attempts now, and as it would be with the given entries added.
  size_t uniqueAttempts() const { return latest_.size(); }
  size_t attemptsWith(std::span<const Json> entries) const;
  /// How many entries the journal holds.
  size_t size() const { return entries_; }

  /// The newest `count` entries (all when it holds fewer), oldest first and each marked as `markRepeats` marks it in
  /// the whole journal, with the position, from 0, of the first of them. They come from the index and the log; only
  /// when these hold too few is the whole journal read.
  struct Recent {
    size_t from = 0;
    Json entries;
  };
  Task<Recent> recent(size_t count);

  /// Appends to the log, with one time: the first millisecond from now on at which none of their settings has an
  /// entry, since two entries of one time and key would pass for copies of one. Returns the number of distinct attempts
  /// afterwards.
  size_t addAttempts(std::span<const Json> entries);
  size_t addAttempt(const Json& entry) { return addAttempts({&entry, 1}); }

  /// The whole journal, oldest first, with the log folded in.
  Task<Json> all();
  /// Folds the log into the whole journal.
  Task<> compact();
  /// Replaces the whole journal by what `change` makes of it, unless that is the same. Answers the journal as it then
  /// is. A change is announced to the store's change listener unless `quietly`.
  Task<Json> update(std::function<Json(const Json& journal)> change, bool* changed = nullptr, bool quietly = false);

  /// A fold is due once the log holds this many entries.
  static constexpr size_t kFoldAt = 2'000;
  /// The index keeps this many of the last entries, so that the newest are at hand after a fold too.
  static constexpr size_t kTail = 1'000;

 private:
  struct Index {
    bool valid = false;
    size_t bytes = 0;    ///< of the whole journal's text that it describes
    size_t entries = 0;  ///< that text's entries
    size_t folded = 0;   ///< the first lines of the log that are in that text, should a kill have kept them there
    uint64_t last = 0;   ///< the hash of the last of those lines
    bool anew = false;   ///< that text came from an earlier version: the next fold writes it anew in the record's form
  };

  /// The whole journal's text with the log folded in; `due` says whether it differs from what is stored.
  Task<std::string> loadFolded(bool& due, std::vector<std::string>& tail);
  /// The record's text; one that cannot be read counts as absent.
  Task<std::string> wholeText();
  /// Writes the whole journal and its index, whose last entries `tail` are, and empties the log.
  Task<> writeWhole(std::string text, std::vector<std::string> tail, bool announce = false);
  Task<> lock();
  void unlock();
  /// Counts the whole journal's text anew; answers its last entries, as log lines.
  std::vector<std::string> countWhole(std::string_view text);
  void takeLog(std::string log);
  void readIndex(std::string_view text);
  std::string indexText() const;
  /// Notes an entry at `position`, from 1; an entry that is counted already has none.
  void note(uint64_t key, const Json& entry, size_t position = 0);
  bool isTaken(uint64_t key, double ms) const;
  void foldLater(double afterMs);
  Task<> foldInBackground();
  void requireOpen() const;

  /// A fold at start waits a minute, for the start's own requests.
  static constexpr double kFoldAfterStartMs = 60'000;

  Host& host_;
  bool open_ = false;
  bool opening_ = false;
  std::vector<Deferred<>> openers_;

  HashIndex latest_;  ///< of each setting's hash, the time of its latest entry
  HashIndex recent_;  ///< of each time and setting from `since_` on, the time
  HashIndex first_;   ///< of each setting's hash, the position of its first entry, from 1
  double since_ = 0;
  size_t entries_ = 0;

  Index index_;
  std::string log_;  ///< the log's text, as queued
  size_t logLines_ = 0;
  size_t logFolded_ = 0;           ///< the first lines of `log_` that the whole journal holds already
  std::vector<std::string> tail_;  ///< the last entries of the whole journal that the index describes, as log lines
  bool tailKnown_ = false;         ///< whether `tail_` and the log together are the journal's last entries

  bool busy_ = false;  ///< reading or writing the whole journal
  std::vector<Deferred<>> waiting_;
  std::optional<Host::TimerId> foldTimer_;
  bool folding_ = false;
};

/// The union, oldest first. An entry is known by its time and key; what is no entry is passed over. The union holds at
/// least as many entries as either journal, and as many entries of one time and key as the one that holds more.
Json mergeJournals(const Json& a, const Json& b);

}  // namespace mv
