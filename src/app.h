#pragma once

namespace mv::shell {

enum class Start { withWindow, inTray };

/// Runs the desktop program until it ends the process. Returns only when the program was already running; throws
/// when it cannot start.
void runDesktop(Start start);

}  // namespace mv::shell
