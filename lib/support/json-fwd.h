// The name `Json` alone, for headers that only mention it: the definition in json.h is slow to compile.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace mv {

template <class Key, class Value, class... Options>
struct OrderedMembers;

/// A JSON value whose members keep their order, which is part of every stored form.
using Json = nlohmann::basic_json<OrderedMembers>;

}  // namespace mv
