/*
 * Prepares the process, then starts the relay or the desktop as the switches say; an exception
 * from either is printed and becomes the exit code 101.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app.h"
#include "names.h"
#include "platform/system.h"
#include "relay.h"
#include "support/text.h"

namespace {

constexpr int LAUNCH_FAILED = 101;

}  // namespace

int main(int argc, char** argv) {
  using namespace mv::shell;
  const auto given = [&](std::string_view option) { return std::find(argv, argv + argc, option) != argv + argc; };
  mv::platform::prepareProcess();
#ifndef MV_TEST_DOORS
  // Done before either mode starts, so that nothing launched later inherits these variables.
  mv::platform::removeVariables(opensTestDoor);
#endif
  try {
    if (given(RELAY_SWITCH)) relayMain();
    runDesktop(given(TRAY_SWITCH) ? Start::inTray : Start::withWindow);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fputs(mv::fill("не удалось запустить «{0}»: {1}", DISPLAY_NAME, failure.what()).append("\n").c_str(), stderr);
    return LAUNCH_FAILED;
  }
}
