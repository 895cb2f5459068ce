// Answers each line of standard input, a JSON array [form, value, digits], with that form of the value as JSON.
#include <iostream>
#include <map>

#include "support/dates.h"
#include "support/json.h"
#include "support/text.h"

using namespace mv;

// Each request is handled alone and in input order: the line is parsed, its first element picks a
// function from the table, and that function's result is printed before the next line is read. No
// state passes between lines.
int main() {
  using Form = Json (*)(const Json&, int);
  // The lambdas capture nothing, so they convert to the plain pointer type Form; a capture would
  // stop that. The explicit Json return type is needed too, since a deduced type such as double
  // would not match Form.
  const std::map<std::string, Form> forms = {
      {"text", [](const Json& x, int) -> Json { return toText(x); }},
      {"number", [](const Json& x, int) -> Json { return numberText(toNumber(x)); }},
      {"truthy", [](const Json& x, int) -> Json { return truthy(x); }},
      {"toFixed", [](const Json& x, int n) -> Json { return toFixed(toNumber(x), n); }},
      {"toPrecision", [](const Json& x, int n) -> Json { return toPrecision(toNumber(x), n); }},
      {"significant", [](const Json& x, int n) -> Json { return roundToSignificant(toNumber(x), n); }},
      {"round", [](const Json& x, int) -> Json { return roundHalfUp(toNumber(x)); }},
      {"pretty", [](const Json& x, int) -> Json { return stringify(x, Layout::pretty); }},
      {"packed",
       [](const Json& x, int pretty) -> Json {
         std::vector<double> numbers;
         for (const Json& item : elements(x)) numbers.push_back(toNumber(item));
         // Here the third element is a layout switch, not a digit count: 0 gives compact text, any
         // other number pretty.
         return stringify({{"numbers", packedNumbers(numbers)}}, pretty ? Layout::pretty : Layout::compact);
       }},
      {"isoTime", [](const Json& x, int) -> Json { return isoTime(toNumber(x)); }},
      {"weekday", [](const Json& x, int) -> Json { return civilTime(toNumber(x) / 1000).weekday; }},
      {"parseTime", [](const Json& x, int) -> Json { return orNull(parseIsoTime(toText(x))); }},
      {"length", [](const Json& x, int) -> Json { return utf16Length(toText(x)); }},
      {"trim", [](const Json& x, int) -> Json { return trim(toText(x)); }},
      {"encode", [](const Json& x, int) -> Json { return encodeURIComponent(toText(x)); }},
      {"less",
       [](const Json& x, int) -> Json { return lessByCodeUnits(toText(element(x, 0)), toText(element(x, 1))); }},
  };
  for (std::string line; std::getline(std::cin, line);) {
    const Json ask = parseJson(line).value();
    // An unknown form name makes at() throw, and nothing here catches it, so later lines go
    // unanswered.
    const Form form = forms.at(toText(element(ask, 0)));
    // Forms that already return JSON text are encoded again, as a JSON string.
    std::cout << stringify(form(element(ask, 1), clampToInt(toNumber(element(ask, 2)), 0))) << '\n';
  }
}
