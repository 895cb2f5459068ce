// Cloud sync: the user's records meet those of the other devices in the user's own Google Drive.
//
// Devices share the files without locks. Each only ever writes a merge of what it read with its own, and reads the file
// back to see that no other write displaced it. At worst a record does not reach the Drive; nothing local is lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/journal.h"
#include "support/host.h"
#include "sync/status.h"

namespace mv {

/// Every operation answers the state {connected, email, lastRun, lastError, running}, with `code` when it failed.
class CloudSync {
 public:
  /// Starts the schedule: while connected, a pass now, every ten minutes, and half a minute after a local change.
  /// The journal is read and written through `journal`, which holds what is not yet in its record.
  CloudSync(Host& host, Journal& journal);
  ~CloudSync();
  CloudSync(const CloudSync&) = delete;
  CloudSync& operator=(const CloudSync&) = delete;

  Json state() const;

  /// Runs a pass, or asks the running one to go once more. The answer, with `changed`, is also sent to the page.
  Task<Json> run();

  /// Answers {url}, the address of the sign-in page. The page then asks `check` until the sign-in is done.
  Task<Json> connect(std::string lang);
  Task<Json> check();
  /// The files on the Drive and the local records stay.
  Task<Json> disconnect();

 private:
  class Pass;

  const Json& stored(std::string_view name) const;
  bool connected() const;
  void updateStored(const Json& changes);
  void forgetConnection(Json changes);
  Json failure(const CloudError& error) const;

  Task<> runPasses();
  Task<bool> pass();
  Task<std::string> accessToken(int generation, bool fresh);
  void requireCurrent(int generation) const;

  void noteLocalChange(std::string_view key);
  void scheduleNext();
  void runIfConnected();
  void cancel(std::optional<Host::TimerId>& timer);

  struct Access {
    std::string token;
    double expiresMs;
  };

  Host& host_;
  Journal& journal_;
  int generation_ = 0;  ///< rises when the connection ends; a pass begun before that writes nothing more
  std::optional<Access> access_;
  bool ownWrite_ = false;
  bool passWanted_ = false;
  std::vector<Deferred<Json>> waiters_;  ///< not empty while passes run
  std::optional<Host::TimerId> debounce_;
  std::optional<Host::TimerId> interval_;
};

}  // namespace mv
