#pragma once

#include <webkit2/webkit2.h>

/// The desktop's own dialogs for what the page asks. Neither blocks the event loop.
namespace mv::platform {

/// Shows an alert, a confirmation or a prompt under the program's name instead of the page's address.
void showScriptDialog(GtkWindow* parent, WebKitScriptDialog* request);

/// Asks where to save a file that the page offers; cancels the download when the user declines.
void askWhereToSave(GtkWindow* parent, WebKitDownload* download, const char* suggestedName);

}  // namespace mv::platform
