#pragma once

#include <string_view>
#include <utility>

namespace mv::shell {

constexpr std::string_view contentTypeOf(std::string_view fileName) {
  constexpr std::pair<std::string_view, std::string_view> TYPES[] = {
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
      {".vtt", "text/vtt; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".wasm", "application/wasm"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".mp4", "video/mp4"},
      {".woff2", "font/woff2"},
  };
  for (const auto& [extension, type] : TYPES) {
    if (fileName.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

}  // namespace mv::shell
