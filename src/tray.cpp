/*
 * Fills the tray icon's options from the program's name and the four actions; labels are later
 * replaced by position, so the menu's order here must stay the one that callers of `setLabels`
 * use.
 */
#include "tray.h"

#include "config.h"
#include "names.h"

namespace mv::shell {

Tray::Tray(std::string_view iconPng, const TrayActions& actions)
    : TrayIcon({
          .id = std::string(config::identity::packageName),
          .title = std::string(DISPLAY_NAME),
          .iconPng = iconPng,
          .menu = {{"Открыть", actions.open},
                   {"Пересчитать бумажные сессии", actions.paper},
                   {"Удалённое подключение: вкл/выкл", actions.remote},
                   {"Выход", actions.quit}},
          .onLeftClick = actions.open,
      }) {}

void Tray::setLabels(const std::array<std::string, 4>& labels) {
  for (std::size_t item = 0; item < labels.size(); ++item) setLabel(item, labels[item]);
}

}  // namespace mv::shell
