// The journal of attempts. It only grows, and the significance bar grows with the number of distinct settings in it.
// Entries stay JSON: those of older versions and other devices may lack members or carry unknown ones, and are kept.
#pragma once

#include <span>
#include <string>
#include <unordered_set>

#include "support/host.h"

namespace mv {

inline constexpr char kJournalKey[] = "journal.json";

/// Oldest first. The view holds until the journal changes: do not keep it across a wait.
std::span<const Json> readJournal(const Store& store);

/// What makes two entries the same attempt: their settings, with defaults filled in and those that cannot change a
/// result zeroed. Other devices derive the same text and it seeds the random checks, so its form must never change.
std::string attemptKey(const Json& entry);

/// The entries, each with its `key` and `repeatOf`: the position, from 1, of the first entry with that key, or null.
Json markRepeats(std::span<const Json> entries);

/// Counts and extends the stored journal. It keys each entry once, so a long journal costs a check nothing.
class Journal {
 public:
  explicit Journal(Host& host) : host_(host) {}

  /// The number of distinct attempts now, and as it would be with the given entries added.
  size_t uniqueAttempts() { return keys().size(); }
  size_t attemptsWith(std::span<const Json> entries);

  /// Appends in one write, with one time: the first millisecond from now on at which none of their settings has an
  /// entry, since two entries of one time and key would pass for copies of one. Returns the number of distinct attempts
  /// afterwards.
  size_t addAttempts(std::span<const Json> entries);
  size_t addAttempt(const Json& entry) { return addAttempts({&entry, 1}); }

 private:
  const std::unordered_set<std::string>& keys();

  Host& host_;
  std::unordered_set<std::string> keys_;
  size_t keyed_ = 0;       ///< how many entries `keys_` covers
  uint64_t revision_ = 0;  ///< of the record that they were read from
};

/// The union, oldest first. An entry is known by its time and key; what is no entry is passed over. The union holds at
/// least as many entries as either journal, and as many entries of one time and key as the one that holds more.
Json mergeJournals(const Json& a, const Json& b);

}  // namespace mv
