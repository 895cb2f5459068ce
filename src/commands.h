#pragma once

#include <functional>

#include "datastore.h"
#include "dispatcher.h"
#include "mcp.h"
#include "media.h"
#include "platform/http.h"

/// The page's commands by family, those of the window and the tray aside. Each state must outlive the dispatcher's use.
namespace mv::shell {

void addStoreCommands(Dispatcher& dispatcher, StoreFolder& store);
void addNetCommands(Dispatcher& dispatcher, const platform::HttpGet& get);
void addMediaCommands(Dispatcher& dispatcher, Media& media);
void addMcpCommands(Dispatcher& dispatcher, Mcp& mcp);
void addAssistantSetupCommands(Dispatcher& dispatcher, const platform::Path& configHome);
/// The device token and starting at login.
void addDeviceCommands(Dispatcher& dispatcher);
/// `restart` is called, on a background thread, once a new executable is in place.
void addUpdateCommands(Dispatcher& dispatcher, const std::function<void()>& restart);

}  // namespace mv::shell
