// The back ends of `Store`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/store.h"

namespace mv {

/// Runs a store command ("store_set", ...) with its key and its text or line, where it takes them. The answer is the
/// command's text, or nothing for null; that of "store_snapshot" is the JSON text of its object.
using StoreRpc =
    std::function<Task<std::optional<std::string>>(std::string_view cmd, std::string_view key, std::string_view text)>;

/// Keeps everything in memory only.
std::unique_ptr<Store> memoryStore();

/// The desktop's store, over the shell's commands.
Task<std::unique_ptr<Store>> bridgeStore(StoreRpc rpc);

/// The browser's store: the same commands served by the browser's database (web/idb-store.js), without a log.
Task<std::unique_ptr<Store>> idbStore(StoreRpc rpc);

}  // namespace mv
