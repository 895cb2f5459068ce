/*
 * Turns the reference data into JSON and finds mentions of hypotheses in free text. `hypotheses()`
 * is the base of the rest: it joins each card with the program's own runs under the same code,
 * `catalog()` takes statuses, titles and results from those cards, and `hypothesisRefs()` takes
 * its codes from them. `DataFile` resolves shared texts, `OwnCheck` words the measured runs, and
 * `hypothesisOf` merges the two. Nothing is kept between calls, so each call parses its data anew.
 */
#include "reference/reference.h"

#include <algorithm>

#include "reference-data.h"
#include "support/dates.h"
#include "support/json.h"
#include "support/text.h"

namespace mv {
namespace {

/// Other numbers under which the same hypotheses appear in the research journals.
constexpr std::pair<std::string_view, std::string_view> HYPOTHESIS_ALIASES[] = {
    {"№34", "#1"}, {"№35", "#3"}, {"№32", "#32"}, {"№33", "#33"}, {"#19", "№19"}, {"#42", "№42"}};

// Owns the parsed document. The spans that `list` gives point into it, so the object has to
// outlive them.
class DataFile {
 public:
  explicit DataFile(std::string_view source) : content_(parseJson(source).value()) {}

  std::span<const Json> list(std::string_view name) const { return elements(member(content_, name)); }

  /// The text, or `fallback` without one; a reference to a shared text is followed.
  std::string text(const Json& value, std::string_view fallback = "") const {
    // The fallback goes through the same test as the value, so a caller can pass "@noResult" as
    // its default and get the shared text. Only one step is followed: a shared text that itself
    // begins with '@' comes back as it stands, and an unknown name makes `at` throw.
    const std::string given = textOr(value, fallback);
    return given.starts_with('@') ? content_.at("shared").at(given.substr(1)).get<std::string>() : given;
  }

 private:
  Json content_;
};

/// This program's own check of one hypothesis, put into words.
struct OwnCheck {
  // A view into the parsed measurements, which must live as long as this object.
  std::span<const Json> runs;
  double plank;

  size_t passed() const {
    // Strictly above: with a bar of 3, a run with t = 3 does not pass and one with t = 3.01 does.
    const auto clearsTheBar = [this](const Json& run) { return toNumber(run["t"]) > plank; };
    return static_cast<size_t>(std::count_if(runs.begin(), runs.end(), clearsTheBar));
  }

  std::string_view status() const {
    // With no runs at all this would also answer "❌", so `hypothesisOf` asks for the status only
    // when there are some.
    if (passed() == 0) return "❌";
    return passed() == runs.size() ? "✅" : "🟡";
  }

  std::string data() const {
    std::vector<std::string> sentences;
    for (const Json& run : runs) {
      sentences.push_back(fill("Свечи Binance {0} ({1}) с {2} по {3}.", toText(run["symbol"]), toText(run["tf"]),
                               isoDate(toNumber(run["from"])), isoDate(toNumber(run["to"]))));
    }
    return join(sentences, " ");
  }

  std::string result() const {
    std::vector<std::string> sentences = {
        "Дальше — собственная проверка программы на свечах Binance с издержками, а не цифры исследования."};
    for (const Json& run : runs) {
      // The measurements hold fractions: 0.256 becomes "26".
      const auto percent = [&](const char* name) { return toFixed(100 * toNumber(run[name]), 0); };
      sentences.push_back(fill(
          "На {0} итог {1} % при просадке {2} %, у эталона «{3}» — {4} % при просадке {5} %; сделок: {6}, t = {7}.",
          toText(run["symbol"]), percent("total"), percent("drawdown"), toText(run["reference"]),
          percent("referenceTotal"), percent("referenceDrawdown"), toText(run["trades"]), toText(run["t"])));
    }
    sentences.push_back(fill("Прогонов выше планки {0}: {1} из {2}.", plank, passed(), runs.size()));
    return join(sentences, " ");
  }
};

Json hypothesisOf(const DataFile& file, const Json& card, const OwnCheck& own) {
  const auto field = [&](std::string_view name, std::string_view fallback = "") {
    return file.text(member(card, name), fallback);
  };
  Json rules = Json::array();
  for (const Json& rule : elements(member(card, "rules"))) rules.push_back(file.text(rule));

  Json hypothesis = {{"code", field("code")},
                     {"name", field("name")},
                     {"status", field("status", "⏸")},
                     {"area", field("area")},
                     {"question", field("question")},
                     {"rules", std::move(rules)},
                     {"data", field("data")},
                     {"check", field("check", "@howToCheck")},
                     {"pass", field("pass", "@noPass")},
                     {"result", field("result", "@noResult")},
                     {"formal", truthy(member(card, "formal"))},
                     {"doc", field("doc", "@noDoc")}};
  // An unchecked hypothesis has no `ownStatus` member, which keeps it apart from one that was
  // checked and failed.
  if (own.runs.empty()) return hypothesis;

  // The status stays the research's verdict ("⏸" where none is recorded); our own figures never pass for it, and
  // their verdict is a member of its own.
  return withMembers(std::move(hypothesis), {{"ownStatus", own.status()},
                                             {"data", own.data()},
                                             {"check", field("check", "@ownCheck")},
                                             {"pass", field("pass", "@noPass") + " " + file.text("@ownPass")},
                                             {"result", field("result", "@noResearchResult") + " " + own.result()}});
}

bool isWordCharacter(char16_t c) {
  // The last range is the Unicode block of Cyrillic. The hyphen counts as part of a word, so "#1"
  // is not found in "#1-2"; '#' and '№' do not count.
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' ||
         (c >= 0x400 && c <= 0x4FF);
}

/// "№ 19" as "№19".
std::u16string withTightNumbers(std::u16string text) {
  for (size_t at = text.find(u'№'); at != std::u16string::npos; at = text.find(u'№', at + 1)) {
    const size_t next = text.find_first_not_of(u" \t\n\u00A0", at + 1);
    // In "№ 19" the sign is at 0 and the digit at 2, so one character is erased at 1. Blanks
    // before anything but a digit stay.
    if (next != std::u16string::npos && text[next] >= '0' && text[next] <= '9') text.erase(at + 1, next - at - 1);
  }
  return text;
}

}  // namespace

Json hypotheses() {
  const DataFile file(data::hypotheses);
  const Json measured = parseJson(data::measured).value();
  Json::object_t byCode;
  byCode.reserve(file.list("cards").size());
  for (const Json& card : file.list("cards")) {
    const std::string code = toText(member(card, "code"));
    // A code without measurements gives an empty span here, and `hypothesisOf` then returns the
    // research's card alone.
    const OwnCheck own{elements(member(measured["runs"], code)), toNumber(measured["plank"])};
    byCode.emplace_back(code, hypothesisOf(file, card, own));
  }
  return byCode;
}

Json catalog() {
  const DataFile file(data::catalog);
  const Json cards = hypotheses();
  Json entries = Json::array();
  for (const Json& entry : file.list("entries")) {
    // An entry whose id matches no card makes `at` throw, so each id in the catalogue needs its
    // card.
    const Json& card = cards.at(toText(member(entry, "id")));
    entries.push_back({{"id", card["code"]},
                       {"status", card["status"]},
                       {"area", card["area"]},
                       {"plain", member(entry, "plain")},
                       {"why", file.text(member(entry, "why"))},
                       {"title", card["name"]},
                       {"result", card["result"]}});
  }
  return entries;
}

Json glossary() { return parseJson(data::glossary).value(); }

std::vector<std::string> hypothesisRefs(std::string_view text) {
  std::vector<std::pair<std::u16string, std::string>> names;
  const Json cards = hypotheses();
  for (const auto& card : members(cards)) names.emplace_back(toUtf16(card.first), card.first);
  for (const auto& [alias, code] : HYPOTHESIS_ALIASES) names.emplace_back(toUtf16(alias), code);

  // The added blanks give every position of the text a neighbour on both sides, so the tests below
  // need no special case for its ends. UTF-16 makes a Cyrillic letter or '№' one unit, which
  // `isWordCharacter` can judge.
  const std::u16string padded = u" " + withTightNumbers(toUtf16(text)) + u" ";
  std::vector<std::string> codes;
  for (size_t at = 1; at < padded.size(); ++at) {
    if (isWordCharacter(padded[at - 1])) continue;
    for (const auto& [name, code] : names) {
      // A name has to end where the word ends: "#1" does not match in "#12", because '2' follows.
      // "№ 35" is tightened to "№35", matches that alias and yields "#3".
      const bool found = padded.compare(at, name.size(), name) == 0 && !isWordCharacter(padded[at + name.size()]);
      if (found && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
  }
  return codes;
}

}  // namespace mv
