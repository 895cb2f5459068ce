/*
 * Decodes a picture held in memory into a pixbuf and throws the loader's message on failure.
 */
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string_view>

#include "platform/linux/handles.h"

namespace mv::platform {

inline Object<GdkPixbuf> decodePicture(std::string_view png) {
  // The stream borrows the bytes without copying; decoding ends before this function returns.
  const Object<GInputStream> stream(
      g_memory_input_stream_new_from_data(png.data(), static_cast<gssize>(png.size()), nullptr));
  ErrorSlot error;
  Object<GdkPixbuf> picture(gdk_pixbuf_new_from_stream(stream.get(), nullptr, error.out()));
  error.throwIfSet();
  return picture;
}

}  // namespace mv::platform
