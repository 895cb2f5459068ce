/*
 * Converts values between JavaScriptCore and Json. Inbound, the members of an argument object are
 * read one level deep; outbound, objects are built recursively and text is passed as bytes with a
 * length.
 */
#include "platform/linux/script-values.h"

namespace mv::platform {
namespace {

Json flatValue(JSCValue* value) {
  if (jsc_value_is_string(value)) return textFromScript(value);
  if (jsc_value_is_number(value)) return jsc_value_to_double(value);
  if (jsc_value_is_boolean(value)) return jsc_value_to_boolean(value) != FALSE;
  // An array is an object to JavaScript too, so it has to be tested first.
  if (jsc_value_is_array(value)) return Json::array();
  if (jsc_value_is_object(value)) return Json::object();
  return nullptr;
}

}  // namespace

std::string textFromScript(JSCValue* value) {
  const OwnedBytes bytes(jsc_value_to_string_as_bytes(value));
  // Empty bytes may have a null data pointer, which gives an empty string just as a failed
  // conversion does.
  gsize size = 0;
  const auto* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes.get(), &size)) : nullptr;
  return data ? std::string(data, size) : std::string();
}

Json argumentsFromScript(JSCValue* object) {
  Json arguments = Json::object();
  if (!jsc_value_is_object(object)) return arguments;
  const Owned<char*, g_strfreev> names(jsc_value_object_enumerate_properties(object));
  for (char** name = names.get(); name && *name; ++name) {
    const Object<JSCValue> member(jsc_value_object_get_property(object, *name));
    // An undefined member is left out, while null is kept as a Json null.
    if (!jsc_value_is_undefined(member.get())) arguments[*name] = flatValue(member.get());
  }
  return arguments;
}

Object<JSCValue> toScript(JSCContext* context, const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const OwnedBytes bytes(g_bytes_new_static(text.data(), text.size()));
    return Object<JSCValue>(jsc_value_new_string_from_bytes(context, bytes.get()));
  }
  // Arrays, numbers, booleans and null go through JSON text, including the strings inside an
  // array.
  if (!value.is_object()) return Object<JSCValue>(jsc_value_new_from_json(context, stringify(value).c_str()));
  Object<JSCValue> object(jsc_value_new_object(context, nullptr, nullptr));
  for (const auto& member : value.items()) {
    jsc_value_object_set_property(object.get(), member.key().c_str(), toScript(context, member.value()).get());
  }
  return object;
}

}  // namespace mv::platform
