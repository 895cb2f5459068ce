#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/tray-icon.h"

namespace mv::shell {

struct TrayActions {
  std::function<void()> open;  ///< Also what a left click on the icon does.
  std::function<void()> paper;
  std::function<void()> remote;
  std::function<void()> quit;
};

/// The program's tray icon with its four items. They speak Russian until the page has translated them.
class Tray : public platform::TrayIcon {
 public:
  Tray(std::string_view iconPng, const TrayActions& actions);

  /// In the order open, paper, remote, quit.
  void setLabels(const std::array<std::string, 4>& labels);
};

}  // namespace mv::shell
