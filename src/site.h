#pragma once

#include <string>
#include <string_view>

#include "platform/window.h"

namespace mv::shell {

/// Starts unpacking, on threads of their own, the stored files that are too large to unpack while the page waits.
void unpackAhead();

/// The stored file that answers a request path. The start page answers whatever matches nothing.
platform::PageFile servePage(std::string_view path);

/// The program's icon as a PNG picture.
std::string programIcon();

}  // namespace mv::shell
