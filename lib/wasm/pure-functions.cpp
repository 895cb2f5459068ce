#include "wasm/pure-functions.h"

#include "support/error.h"

namespace mv {

Json evaluate(std::string_view, const Json&) { fail("Не найдено"); }

}  // namespace mv
