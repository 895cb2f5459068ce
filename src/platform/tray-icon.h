#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv::platform {

struct TrayItem {
  std::string label;
  std::function<void()> onClick;
};

struct TrayOptions {
  std::string id;
  std::string title;  ///< Also the first tooltip.
  std::string_view iconPng;
  std::vector<TrayItem> menu;
  std::function<void()> onLeftClick;
};

/// An icon in the desktop's tray. Where there is no tray yet, it appears as soon as there is one.
class TrayIcon {
 public:
  explicit TrayIcon(TrayOptions options);
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon();

  /// Whether some tray shows the icon at this moment.
  bool isShown() const;
  void setLabel(std::size_t item, const std::string& label);
  void setTooltip(const std::string& text);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mv::platform
