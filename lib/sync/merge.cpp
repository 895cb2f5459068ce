/*
 * Holds the table of synced records, each with its shape, layout and merge function, and turns
 * their data into Drive texts and back. A pass walks the table through `syncedFiles`, merges with
 * a row's function, and sends the result through `wrap`. `unwrap` accepts only an envelope with
 * the marks that `wrap` sets and data of the row's shape.
 */
#include "sync/merge.h"

#include <algorithm>

#include "records/journal.h"
#include "records/my-rules.h"
#include "records/oosviews.h"
#include "records/paper.h"
#include "records/progress.h"
#include "records/stable.h"
#include "support/text.h"

namespace mv {
namespace {

constexpr char kEnvelopeKind[] = "quarvel-cloud";
// Compared for equality: a device that writes 1 refuses a file marked 2 and leaves it as it is.
constexpr int kEnvelopeVersion = 1;

/// Records of one time are put in the order of their text, which does not depend on the device they came from.
Json settled(Json records) {
  std::vector<std::pair<std::string, Json*>> byText;
  // The pointers lead into `records`, which must not grow or shrink until its elements are moved
  // out below.
  for (Json& record : records) byText.emplace_back(stable(record), &record);
  std::sort(byText.begin(), byText.end(),
            [](const auto& a, const auto& b) { return lessByCodeUnits(a.first, b.first); });
  std::vector<Json> ordered;
  ordered.reserve(byText.size());
  for (const auto& entry : byText) ordered.push_back(std::move(*entry.second));
  return sortedByTime(std::move(ordered));
}

constexpr auto kList = Json::value_t::array;

// Row order is the order of syncing, and an exception in one row's exchange skips the rows after
// it. Changing a key also changes the file name looked for on the Drive.
constexpr SyncedFile FILES[] = {
    {kJournalKey, kList, Layout::pretty,
     [](const Json& a, const Json& b, double) { return settled(mergeJournals(a, b)); }},
    {kViewsKey, kList, Layout::compact, [](const Json& a, const Json& b, double) { return settled(mergeViews(a, b)); }},
    {kProgressKey, Json::value_t::object, Layout::compact,
     [](const Json& a, const Json& b, double) { return mergeProgress(a, b); }},
    {kPaperKey, kList, Layout::pretty, mergeSessions},
    {kRulesKey, kList, Layout::pretty, [](const Json& a, const Json& b, double) { return mergeRules(a, b); }},
};

}  // namespace

// Merging nothing with nothing yields the empty form, so it needs no definition of its own.
Json SyncedFile::empty() const { return merge(absent(), absent(), 0); }

std::span<const SyncedFile> syncedFiles() { return FILES; }

bool isSyncedKey(std::string_view key) {
  return std::any_of(std::begin(FILES), std::end(FILES), [key](const SyncedFile& file) { return file.key == key; });
}

bool same(const Json& a, const Json& b) { return stable(a) == stable(b); }

std::string wrap(const Json& data, std::string_view at) {
  return stringify({{"kind", kEnvelopeKind}, {"v", kEnvelopeVersion}, {"enc", nullptr}, {"at", at}, {"data", data}});
}

std::optional<Json> unwrap(const SyncedFile& file, std::string_view text) {
  // Text that is not JSON becomes null, has no matching `kind`, and is refused like a foreign
  // file.
  Json envelope = parseJson(text).value_or(Json());
  const bool ours = isText(member(envelope, "kind"), kEnvelopeKind) && member(envelope, "v") == kEnvelopeVersion &&
                    isNullish(member(envelope, "enc")) && member(envelope, "data").type() == file.shape;
  if (!ours) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(envelope["data"]));
}

}  // namespace mv
