#include "records/journal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/stats.h"
#include "records/stable.h"
#include "support/dates.h"
#include "support/text.h"

namespace mv {
namespace {

Json valueOr(const Json& value, Json fallback) {
  if (truthy(value)) return value;
  return fallback;
}

Json stamped(const Json& entry, const std::string& time) {
  Json stored = withMembers({{"time", time}}, entry);
  if (!isNullish(member(entry, "tExcess")) && !truthy(member(entry, "tMethod"))) stored["tMethod"] = T_METHOD;
  return stored;
}

constexpr double kRecentMs = 86'400'000;

uint64_t hashOf(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

uint64_t identityOf(uint64_t key, double ms) {
  return hashOf(std::to_string(key) + "|" + std::to_string(static_cast<int64_t>(ms)));
}

std::string toHex(uint64_t value, int digits = 16) {
  std::string text(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = "0123456789abcdef"[value & 15];
  return text;
}

std::optional<uint64_t> fromHex(std::string_view text) {
  if (text.empty() || text.size() > 16) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  return value;
}

/// Each hash with its time, as sixteen and twelve hexadecimal digits.
constexpr size_t kPackedWidth = 28;

std::string packed(const HashIndex& items) {
  std::string text;
  text.reserve(items.size() * kPackedWidth);
  items.forEach([&](uint64_t hash, double ms) {
    text.append(toHex(hash)).append(toHex(static_cast<uint64_t>(std::max(ms, 0.0)), 12));
  });
  return text;
}

/// The value of each hexadecimal digit, and 16 for any other character.
constexpr std::array<uint8_t, 256> kHexDigits = [] {
  std::array<uint8_t, 256> digits{};
  digits.fill(16);
  for (int c = 0; c < 10; ++c) digits['0' + c] = static_cast<uint8_t>(c);
  for (int c = 0; c < 6; ++c) digits['a' + c] = static_cast<uint8_t>(10 + c);
  return digits;
}();

/// `fromHex` of a text of the right length, which an index of many thousand settings reads at every start. A
/// character that is no digit leaves a mark above the value's bits.
uint64_t hexDigits(std::string_view text, bool& bad) {
  uint64_t value = 0;
  uint8_t marks = 0;
  for (const char c : text) {
    const uint8_t digit = kHexDigits[static_cast<unsigned char>(c)];
    marks |= digit;
    value = value << 4 | (digit & 15U);
  }
  bad |= (marks & 16U) != 0;
  return value;
}

/// The index's packed items, into `items`; false when the text is not a list of them, and `items` is then to be
/// dropped.
bool unpackInto(std::string_view text, HashIndex& items) {
  if (text.size() % kPackedWidth != 0) return false;
  items.reserve(text.size() / kPackedWidth);
  bool bad = false;
  for (size_t at = 0; at < text.size(); at += kPackedWidth) {
    items.tryEmplace(hexDigits(text.substr(at, 16), bad),
                     static_cast<double>(hexDigits(text.substr(at + 16, 12), bad)));
  }
  return !bad;
}

/// The last `most` of the lines, in their order.
void keepLast(std::vector<std::string>& lines, size_t most) {
  if (lines.size() > most) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(most));
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > at) lines.push_back(text.substr(at, stop - at));
    at = stop + 1;
  }
  return lines;
}

size_t skipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
  return at;
}

/// Calls `visit` with each element of the array that `text` holds, parsing one element at a time, so that a long
/// journal is never held whole. Answers false when the text holds no array; what was visited is then to be dropped.
/// Where the element that starts at `at` ends: at the comma or bracket after it, or at the end of a text cut short.
size_t endOfElement(std::string_view text, size_t at) {
  int depth = 0;
  for (bool quoted = false; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '\\')
        ++at;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (((c == '}' || c == ']') && depth-- == 0) || (c == ',' && depth == 0)) {
      break;
    }
  }
  return at;
}

bool forEachElement(std::string_view text, const std::function<void(const Json&, size_t index, size_t count)>& visit) {
  size_t at = skipBlanks(text, 0);
  if (at >= text.size() || text[at] != '[') return false;
  at = skipBlanks(text, at + 1);
  if (at < text.size() && text[at] == ']') return skipBlanks(text, at + 1) == text.size();
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t start = at;
    at = endOfElement(text, at);
    if (at >= text.size()) return false;
    parts.push_back(text.substr(start, at - start));
    if (text[at++] == ']') break;
  }
  if (skipBlanks(text, at) != text.size()) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<Json> element = parseJson(parts[i]);
    if (!element) return false;
    visit(*element, i, parts.size());
  }
  return true;
}

/// The items, each already written as an element of the pretty journal, added at the end of an array's text.
std::string spliced(std::string text, const std::vector<std::string>& items) {
  if (items.empty()) return text;
  size_t end = text.rfind(']');
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == '\t'))
    --end;
  const bool empty = text[end - 1] == '[';
  text.resize(end);
  for (size_t i = 0; i < items.size(); ++i) text.append(i == 0 && empty ? "\n " : ",\n ").append(items[i]);
  text.append("\n]");
  return text;
}

}  // namespace

// The defaults are those of the versions that did not record the member; they do not follow today's.
std::string attemptKey(const Json& entry) {
  const auto field = [&](std::string_view name) -> const Json& { return member(entry, name); };
  const double leverage = numberOr(field("leverage"), 1);
  const bool borrows = isText(field("side"), "short") || leverage > 1;
  const bool cashFlat = truthy(field("cashFlat"));
  const bool earnsOnCash = cashFlat || isText(field("benchmark"), "cash");

  Json key = Json::object();
  key.get_ref<Json::object_t&>().reserve(18);  // a growing object copies its members
  for (const char* name : {"symbol", "tf", "strategy"}) key[name] = isAbsent(field(name)) ? Json() : field(name);
  key["exchange"] = valueOr(field("exchange"), "bybit");
  key["params"] = valueOr(field("params"), Json::object());
  key["side"] = valueOr(field("side"), "long");
  key["leverage"] = leverage;
  key["carryPct"] = borrows ? numberOr(field("carryPct"), 0) : 0;
  key["fundingHistory"] = borrows && truthy(field("fundingHistory"));
  key["feePct"] = numberOr(field("feePct"), 0.1);
  key["slipPct"] = numberOr(field("slipPct"), 0.05);
  key["benchmark"] = valueOr(field("benchmark"), "coin");
  key["cashFlat"] = cashFlat;
  key["cashYieldPct"] = earnsOnCash ? numberOr(field("cashYieldPct"), 0) : 0;
  key["maxBars"] = numberOr(field("maxBars"), 5000);
  key["reportCcy"] = valueOr(field("reportCcy"), "USDT");
  key["positionPct"] = numberOr(field("positionPct"), 100);
  if (const Json& wf = field("wf"); truthy(wf)) {
    key["wf"] = {{"isYears", numberOr(member(wf, "isYears"), 2)}, {"oosMonths", numberOr(member(wf, "oosMonths"), 6)}};
  }
  return stable(key);
}

Json markRepeats(std::span<const Json> entries) {
  std::unordered_map<std::string, size_t> firstAt;
  Json marked = Json::array();
  for (const Json& entry : entries) {
    const auto [first, isNew] = firstAt.emplace(attemptKey(entry), marked.size() + 1);
    marked.push_back(withMembers(entry, {{"key", first->first}, {"repeatOf", isNew ? Json() : Json(first->second)}}));
  }
  return marked;
}

Journal::~Journal() {
  if (foldTimer_) host_.clearTimeout(*foldTimer_);
}

void Journal::requireOpen() const {
  if (!open_) throw std::logic_error("the journal is used before it is open");
}

Task<> Journal::open() {
  if (open_) co_return;
  if (opening_) {
    const Deferred<> opened;
    openers_.push_back(opened);
    co_await opened.task();
    co_return;
  }
  opening_ = true;
  std::exception_ptr failure;
  try {
    Store& store = host_.store();
    readIndex((co_await store.load(kJournalIndexKey)).value_or(""));
    std::optional<std::string> log = co_await store.load(kJournalLogKey);
    if (!index_.valid) {
      // Written by a version without an index, or lost: the whole journal is counted once, and its index is kept at
      // once, so that the next start need not count it again however soon it comes. The next fold writes it anew.
      const std::string text = co_await wholeText();
      tail_ = countWhole(text);
      tailKnown_ = true;
      if (entries_ > 0) {
        index_ = {.valid = true, .bytes = text.size(), .entries = entries_, .anew = true};
        try {
          co_await store.writeTexts({{kJournalIndexKey, indexText()}});
        } catch (const std::exception&) {
          index_.valid = false;  // counted again at the next start
        }
      }
    }
    takeLog(std::move(log).value_or(""));
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  opening_ = false;
  open_ = !failure;
  for (const Deferred<>& opener : std::exchange(openers_, {})) failure ? opener.reject(failure) : opener.resolve();
  if (failure) std::rethrow_exception(failure);
  if (logLines_ > 0 || index_.anew || (!index_.valid && entries_ > 0)) foldLater(kFoldAfterStartMs);
}

size_t Journal::attemptsWith(std::span<const Json> entries) const {
  requireOpen();
  std::unordered_set<uint64_t> added;
  for (const Json& entry : entries) {
    if (const uint64_t key = hashOf(attemptKey(entry)); !latest_.contains(key)) added.insert(key);
  }
  return latest_.size() + added.size();
}

bool Journal::isTaken(uint64_t key, double ms) const {
  if (ms >= since_) return recent_.contains(identityOf(key, ms));
  // Before the index's last day only each setting's latest time is known: an earlier time may be taken.
  const double* latest = latest_.find(key);
  return latest != nullptr && *latest >= ms;
}

size_t Journal::addAttempts(std::span<const Json> entries) {
  requireOpen();
  if (entries.empty()) return uniqueAttempts();
  // Every device knows an entry by its time and key (see `mergeJournals`), so two with the same time and key would be
  // taken for copies of one: a repeat in the same millisecond is written a millisecond later, and so on.
  const double nowMs = std::trunc(host_.nowMs());
  std::vector<uint64_t> keys;
  for (const Json& entry : entries) keys.push_back(hashOf(attemptKey(entry)));
  const auto freeFrom = [&](double ms, const auto& isFree) {
    while (!isFree(ms)) ++ms;
    return ms;
  };
  // The batch keeps one time: the first at which none of its keys is taken.
  const double batchMs = freeFrom(nowMs, [&](double ms) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].contains("time") && isTaken(keys[i], ms)) return false;
    }
    return true;
  });
  const std::string batchTime = isoTime(batchMs);
  std::string lines;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Json& entry = entries[i];
    std::string own = entry.contains("time") ? timeOf(entry) : batchTime;
    // Only a batch that names one setting twice gets here with its time taken.
    if (!entry.contains("time") && isTaken(keys[i], batchMs)) {
      own = isoTime(freeFrom(nowMs, [&](double ms) { return !isTaken(keys[i], ms); }));
    }
    const Json stored = stamped(entry, own);
    note(keys[i], stored, entries_ + i + 1);
    if (!lines.empty()) lines += '\n';
    lines += stringify(stored);
  }
  log_.append(lines).append("\n");
  logLines_ += entries.size();
  entries_ += entries.size();
  host_.store().appendLines(kJournalLogKey, std::move(lines), kJournalKey);
  if (logLines_ >= kFoldAt) foldLater(0);
  return uniqueAttempts();
}

void Journal::note(uint64_t key, const Json& entry, size_t position) {
  const double ms = parseIsoTime(timeOf(entry)).value_or(0);
  double& latest = latest_.tryEmplace(key, ms);
  latest = std::max(latest, ms);
  if (ms >= since_) recent_.tryEmplace(identityOf(key, ms), ms);
  if (position > 0) first_.tryEmplace(key, static_cast<double>(position));
}

std::vector<std::string> Journal::countWhole(std::string_view text) {
  latest_.clear();
  recent_.clear();
  first_.clear();
  since_ = std::trunc(host_.nowMs()) - kRecentMs;
  entries_ = 0;
  std::vector<std::pair<uint64_t, Json>> found;
  std::vector<std::string> tail;
  const bool isArray = forEachElement(text, [&](const Json& entry, size_t index, size_t count) {
    const uint64_t key = hashOf(attemptKey(entry));
    found.emplace_back(key, Json{{"time", member(entry, "time")}});
    if (count - index <= kTail) tail.push_back(stringify(entry));
  });
  if (!isArray) return {};  // a damaged record reads as an empty journal
  for (size_t i = 0; i < found.size(); ++i) note(found[i].first, found[i].second, i + 1);
  entries_ = found.size();
  return tail;
}

void Journal::takeLog(std::string log) {
  // A kill in the middle of an append leaves a piece of a line, which the next append would run into.
  const size_t whole = log.rfind('\n') == std::string::npos ? 0 : log.rfind('\n') + 1;
  const bool torn = whole < log.size();
  log.resize(whole);
  const std::vector<std::string_view> lines = linesOf(log);
  const bool foldedStayed =
      index_.folded > 0 && index_.folded <= lines.size() && hashOf(lines[index_.folded - 1]) == index_.last;
  logFolded_ = foldedStayed ? index_.folded : 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::optional<Json> entry = parseJson(lines[i]);
    if (!entry) continue;
    const bool counted = i >= logFolded_;
    note(hashOf(attemptKey(*entry)), *entry, counted ? entries_ + 1 : 0);
    if (counted) ++entries_;
  }
  log_ = std::move(log);
  logLines_ = lines.size();
  if (torn) host_.store().writeTexts({{kJournalLogKey, log_}}).detach();
}

void Journal::readIndex(std::string_view text) {
  index_ = {};
  // What it describes, as JSON; the settings with their latest times, the recent entries and the settings with their
  // first positions, packed; then the last entries, a line each.
  const std::vector<std::string_view> lines = split(text, '\n');
  if (lines.size() < 4) return;
  const Json stored = parseJson(lines[0]).value_or(Json());
  const Json& since = member(stored, "since");
  if (!since.is_number()) return;
  for (const char* name : {"bytes", "entries", "folded"}) {
    if (!member(stored, name).is_number_unsigned()) return;
  }
  const std::optional<uint64_t> last = fromHex(textOr(member(stored, "last"), ""));
  if (!last) return;
  HashIndex latest;
  HashIndex recent;
  HashIndex first;
  if (!unpackInto(lines[1], latest) || !unpackInto(lines[2], recent) || !unpackInto(lines[3], first)) return;
  latest_ = std::move(latest);
  recent_ = std::move(recent);
  first_ = std::move(first);
  tail_.clear();
  for (size_t i = 4; i < lines.size(); ++i) {
    if (!lines[i].empty()) tail_.emplace_back(lines[i]);
  }
  tailKnown_ = true;
  since_ = since.get<double>();
  index_ = {.valid = true,
            .bytes = member(stored, "bytes").get<size_t>(),
            .entries = member(stored, "entries").get<size_t>(),
            .folded = member(stored, "folded").get<size_t>(),
            .last = *last,
            .anew = member(stored, "anew") == Json(true)};
  entries_ = index_.entries;
}

std::string Journal::indexText() const {
  Json about = {{"bytes", index_.bytes},
                {"entries", index_.entries},
                {"folded", index_.folded},
                {"last", toHex(index_.last)},
                {"since", since_}};
  if (index_.anew) about["anew"] = true;
  std::string text = stringify(about) + "\n" + packed(latest_) + "\n" + packed(recent_) + "\n" + packed(first_) + "\n";
  for (const std::string& line : tail_) text.append(line).append("\n");
  return text;
}

Task<> Journal::lock() {
  if (!busy_) {
    busy_ = true;
    co_return;
  }
  const Deferred<> turn;
  waiting_.push_back(turn);
  co_await turn.task();
}

void Journal::unlock() {
  if (waiting_.empty()) {
    busy_ = false;
    return;
  }
  const Deferred<> next = waiting_.front();
  waiting_.erase(waiting_.begin());
  next.resolve();
}

Task<std::string> Journal::wholeText() {
  try {
    co_return (co_await host_.store().load(kJournalKey)).value_or("");
  } catch (const std::exception&) {
    co_return std::string();  // unreadable, so damaged: the shell keeps it aside when it is replaced
  }
}

Task<std::string> Journal::loadFolded(bool& due, std::vector<std::string>& tail) {
  std::string text = co_await wholeText();
  // From here to the write nothing waits, so the log stays as it is read here.
  const std::vector<std::string_view> lines = linesOf(log_);
  const bool described = index_.valid && !index_.anew && text.size() == index_.bytes;
  std::vector<std::string> adding;
  if (described) {
    const bool foldedStayed =
        index_.folded > 0 && index_.folded <= lines.size() && hashOf(lines[index_.folded - 1]) == index_.last;
    tail = tail_;
    for (size_t i = foldedStayed ? index_.folded : 0; i < lines.size(); ++i) {
      if (const std::optional<Json> entry = parseJson(lines[i])) {
        adding.push_back(stringify(*entry, Layout::pretty, 1));
        tail.push_back(stringify(*entry));
      }
    }
    entries_ = index_.entries + adding.size();
  } else {
    // The index describes another text (a kill fell between their writes): count this one, and add what the log holds
    // that it lacks.
    // It is written anew, in the record's form, whatever form it came in.
    std::unordered_set<uint64_t> identities;
    tail = countWhole(text);
    if (!forEachElement(text, [&](const Json& entry, size_t, size_t) {
          identities.insert(hashOf(timeOf(entry) + "|" + attemptKey(entry)));
          adding.push_back(stringify(entry, Layout::pretty, 1));
        })) {
      adding.clear();
    }
    text.clear();
    for (const std::string_view line : lines) {
      std::optional<Json> entry = parseJson(line);
      if (!entry) continue;
      const std::string key = attemptKey(*entry);
      if (!identities.insert(hashOf(timeOf(*entry) + "|" + key)).second) continue;
      note(hashOf(key), *entry, ++entries_);
      adding.push_back(stringify(*entry, Layout::pretty, 1));
      tail.push_back(stringify(*entry));
    }
  }
  keepLast(tail, kTail);
  due = !described || !log_.empty();
  co_return spliced(text.empty() ? std::string("[]") : std::move(text), adding);
}

Task<> Journal::writeWhole(std::string text, std::vector<std::string> tail, bool announce) {
  const std::vector<std::string_view> lines = linesOf(log_);
  index_ = {.valid = true,
            .bytes = text.size(),
            .entries = entries_,
            .folded = lines.size(),
            .last = lines.empty() ? 0 : hashOf(lines.back())};
  since_ = std::max(since_, std::trunc(host_.nowMs()) - kRecentMs);
  recent_.keepIf([&](uint64_t, double ms) { return ms >= since_; });
  std::string folded = std::exchange(log_, std::string());
  const size_t foldedLines = std::exchange(logLines_, 0);
  // What is appended while the write is out is all new; the index's tail and it are the journal's last entries.
  tail_ = std::move(tail);
  tailKnown_ = true;
  logFolded_ = 0;
  try {
    // The index goes first: should the kill fall before the journal's own write, it describes a text that is not
    // there, and the next fold counts the journal again.
    co_await host_.store().writeTexts(
        {{kJournalIndexKey, indexText()}, {kJournalKey, std::move(text)}, {kJournalLogKey, ""}},
        announce ? kJournalKey : "");
  } catch (const std::exception&) {
    log_ = folded + log_;
    logLines_ += foldedLines;
    index_.valid = false;  // which of the writes were made is not known
    tailKnown_ = false;
    throw;
  }
}

Task<Json> Journal::all() {
  co_await open();
  co_await lock();
  try {
    bool due = false;
    std::vector<std::string> tail;
    std::string text = co_await loadFolded(due, tail);
    Json journal = parseJson(text).value_or(Json::array());
    if (due) co_await writeWhole(std::move(text), std::move(tail));
    unlock();
    co_return journal;
  } catch (const std::exception&) {
    unlock();
    throw;
  }
}

Task<Journal::Recent> Journal::recent(size_t count) {
  co_await open();
  const size_t wanted = std::min(count, entries_);
  if (tailKnown_) {
    // Newest first: the log's own lines, then the index's last entries.
    std::vector<std::string_view> lines = linesOf(log_);
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(logFolded_, lines.size())));
    std::vector<Json> newest;
    for (auto line = lines.rbegin(); line != lines.rend() && newest.size() < wanted; ++line) {
      if (std::optional<Json> entry = parseJson(*line)) newest.push_back(std::move(*entry));
    }
    for (auto line = tail_.rbegin(); line != tail_.rend() && newest.size() < wanted; ++line) {
      newest.push_back(parseJson(*line).value_or(Json()));
    }
    if (newest.size() == wanted) {
      Recent answer{.from = entries_ - wanted, .entries = Json::array()};
      for (size_t i = newest.size(); i-- > 0;) {
        const auto position = static_cast<double>(entries_ - i);
        std::string key = attemptKey(newest[i]);
        const double* first = first_.find(hashOf(key));
        const bool repeats = first != nullptr && *first < position;
        answer.entries.push_back(withMembers(
            newest[i], {{"key", std::move(key)}, {"repeatOf", repeats ? Json(static_cast<size_t>(*first)) : Json()}}));
      }
      co_return answer;
    }
  }
  const Json marked = markRepeats(elements(co_await all()));
  const size_t from = marked.size() - std::min(count, marked.size());
  co_return Recent{.from = from, .entries = Json(marked.begin() + static_cast<std::ptrdiff_t>(from), marked.end())};
}

Task<> Journal::compact() {
  co_await open();
  co_await lock();
  try {
    bool due = false;
    std::vector<std::string> tail;
    std::string text = co_await loadFolded(due, tail);
    if (due) co_await writeWhole(std::move(text), std::move(tail));
    unlock();
  } catch (const std::exception&) {
    unlock();
    throw;
  }
}

Task<Json> Journal::update(std::function<Json(const Json& journal)> change, bool* changed, bool quietly) {
  co_await open();
  co_await lock();
  try {
    bool due = false;
    std::vector<std::string> tail;
    std::string text = co_await loadFolded(due, tail);
    Json journal = parseJson(text).value_or(Json::array());
    Json next = change(journal);
    const bool differs = next != journal;
    if (changed) *changed = differs;
    if (differs) {
      tail = countWhole(text = stringify(next, Layout::pretty));
      journal = std::move(next);
    }
    if (due || differs) co_await writeWhole(std::move(text), std::move(tail), differs && !quietly);
    unlock();
    co_return journal;
  } catch (const std::exception&) {
    unlock();
    throw;
  }
}

void Journal::foldLater(double afterMs) {
  if (foldTimer_ || folding_) return;
  foldTimer_ = host_.setTimeout(afterMs, [this] {
    foldTimer_.reset();
    foldInBackground().detach();
  });
}

Task<> Journal::foldInBackground() {
  folding_ = true;
  try {
    co_await compact();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "Журнал: %s\n", failure.what());
  }
  folding_ = false;
}

Json mergeJournals(const Json& a, const Json& b) {
  // Of each identity the union keeps as many entries as the journal that holds more, so that neither loses one:
  // older versions could write two entries of one identity. Those of a stay; b adds the rest, first those of its
  // entries that are no copy of one of a's.
  const auto isEntry = [](const Json& entry) { return truthy(member(entry, "symbol")); };
  const auto identityOf = [](const Json& entry) { return timeOf(entry) + "|" + attemptKey(entry); };
  struct Held {
    std::vector<const Json*> inA, inB;
  };
  std::unordered_map<std::string, Held> known;
  std::vector<Json> merged;
  for (const Json& entry : elements(a)) {
    if (!isEntry(entry)) continue;
    known[identityOf(entry)].inA.push_back(&entry);
    merged.push_back(entry);
  }

  std::unordered_set<const Json*> added;
  for (const Json& entry : elements(b)) {
    if (!isEntry(entry)) continue;
    if (const auto held = known.find(identityOf(entry)); held != known.end()) {
      held->second.inB.push_back(&entry);
    } else {
      added.insert(&entry);  // of an identity that a lacks: all of them are new
    }
  }
  for (const auto& [identity, held] : known) {
    if (held.inB.size() <= held.inA.size()) continue;
    std::unordered_multiset<std::string> texts;
    for (const Json* entry : held.inA) texts.insert(stable(*entry));
    std::vector<const Json*> others;
    std::vector<const Json*> copies;
    for (const Json* entry : held.inB) {
      if (const auto copy = texts.find(stable(*entry)); copy != texts.end()) {
        texts.erase(copy);
        copies.push_back(entry);
      } else {
        others.push_back(entry);
      }
    }
    others.insert(others.end(), copies.begin(), copies.end());
    added.insert(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(held.inB.size() - held.inA.size()));
  }
  for (const Json& entry : elements(b)) {
    if (added.contains(&entry)) merged.push_back(entry);
  }
  return sortedByTime(std::move(merged));
}

}  // namespace mv
