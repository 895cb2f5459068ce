// The reference content, from the data files beside this one.
//
// In those files a text "@name" stands for the file's shared text of that name. A card of hypotheses.json holds what is
// known of the research; where it has no result it says so. measured.json adds this program's own check of the
// hypotheses that its engine can run, and is written by scripts/measure-hypotheses.js, never by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/json-fwd.h"

namespace mv {

/// Code → {code, name, status, area, question, rules, data, check, pass, result, formal, doc}, and ownStatus where this
/// program checked the hypothesis itself. The status is the research's verdict, "⏸" where none is recorded; ownStatus
/// is that of our own runs: "✅" when every run clears the bar, "🟡" when some do, "❌" when none does.
Json hypotheses();

/// The researched ideas that cannot run here: {id, status, area, plain, why, title, result}.
Json catalog();

/// Pairs of a term and its definition.
Json glossary();

/// The codes of the hypotheses that a text mentions, each once, in order. A one-letter code can match an ordinary word.
std::vector<std::string> hypothesisRefs(std::string_view text);

}  // namespace mv
