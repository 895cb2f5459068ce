// The stored state of syncing: {lastExport, lastImport, lastImportFrom, cloud: {email, lastRun, lastError, fileIds}}.
#pragma once

#include "support/store.h"

namespace mv {

inline constexpr char kSyncStateKey[] = "sync.json";

inline Json readSyncState(const Store& store) { return withMembers(store.get(kSyncStateKey), absent()); }

/// The members that `changes` does not name stay.
inline void updateSyncState(Store& store, const Json& changes) {
  store.set(kSyncStateKey, withMembers(store.get(kSyncStateKey), changes));
}

}  // namespace mv
