#pragma once

#include <jsc/jsc.h>

#include "platform/linux/handles.h"
#include "support/json.h"

/// Values cross between page and shell member by member, so a record of several megabytes is copied, never escaped
/// into JSON and parsed again.
namespace mv::platform {

/// Reads a call's argument object. Arguments are flat: a nested array or object is read as an empty one.
Json argumentsFromScript(JSCValue* object);

std::string textFromScript(JSCValue* value);

Object<JSCValue> toScript(JSCContext* context, const Json& value);

}  // namespace mv::platform
