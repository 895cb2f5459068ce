// How often the user has looked at the hold-out segment of an idea. Views never enter the significance bar.
#pragma once

#include <span>
#include <string>

#include "support/host.h"

namespace mv {

inline constexpr char kViewsKey[] = "oos-views.json";

/// Exchange, symbol, candle size and idea of an attempt. No parameters: choosing them, one looks at the same segment.
std::string viewKey(const Json& entry);

std::span<const Json> readViews(const Store& store);

/// The views so far with the entry's key.
size_t countViews(const Store& store, const Json& entry);

/// Records one view and returns the number of earlier ones with its key.
size_t addView(Host& host, const Json& entry);

/// The union, oldest first. A view is known by its time and key.
Json mergeViews(const Json& a, const Json& b);

}  // namespace mv
