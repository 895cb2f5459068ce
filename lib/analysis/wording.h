// How the robustness checks write their figures into sentences.
#pragma once

#include <string>
#include <string_view>

namespace mv {

/// `toFixed`, but a value that rounds to zero has no sign.
std::string fixedText(double x, int decimals, std::string_view minus = "-");

/// A fraction in whole per cent: "37 %".
std::string percentText(double x);

/// The Russian form of a counted word: for 1, 21...; for 2 to 4, 22...; for the rest.
std::string_view plural(std::size_t count, std::string_view one, std::string_view few, std::string_view many);

}  // namespace mv
