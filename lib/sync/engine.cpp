/*
 * Merges the synced records with their copies on the Drive and keeps the state of the connection.
 * Timers, local changes and the page all end in `run`, which queues a waiter; the first waiter
 * starts `runPasses`, and that repeats passes until no further one is wanted, then answers all
 * waiters together. A `Pass` takes the files one by one: read, merge into the local record, write,
 * read back. Since a disconnect can happen during any wait, a pass remembers `generation_` and
 * compares it before it changes local state.
 */
#include "sync/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "support/dates.h"
#include "sync/drive.h"
#include "sync/merge.h"
#include "sync/remote.h"
#include "sync/state.h"

namespace mv {
namespace {

constexpr int TRIES = 3;
constexpr double DEBOUNCE = 30'000;
constexpr double EVERY = 10 * 60'000;
constexpr std::string_view LANGS[] = {"ru", "en", "es", "zh", "pt"};

constexpr double kDefaultAccessSec = 3600;
// Taken off a token's lifetime, so that a request does not set out with one about to expire.
constexpr double kAccessMarginSec = 60;

}  // namespace

/// One round of all the files, under the connection as it stood at its start.
class CloudSync::Pass {
 public:
  // The token source captures `this`, so a `Pass` must stay where it was built. `host_` and
  // `generation_` are declared before `drive_` and are therefore ready when it is made.
  explicit Pass(CloudSync& sync)
      : sync_(sync),
        host_(sync.host_),
        generation_(sync.generation_),
        drive_(host_, [this](bool fresh) { return sync_.accessToken(generation_, fresh); }),
        fileIds_(withMembers(sync.stored("fileIds"), absent())) {}

  /// Returns whether a local record changed.
  Task<bool> run() {
    // A throw skips the remaining files, but what was merged before it stays and is still reported
    // through `changed_`.
    try {
      for (const SyncedFile& file : syncedFiles()) co_await syncFile(file);
    } catch (const std::exception& error) {
      noteFailure(error);
    }
    // After a disconnect the stored state belongs to no connection or a newer one, and this
    // outcome must not overwrite it.
    if (generation_ == sync_.generation_) storeOutcome();
    co_return changed_;
  }

 private:
  Task<> syncFile(const SyncedFile& file) {
    // When all tries are displaced, no error is noted; the file waits for the next pass.
    for (int round = 0; round < TRIES; ++round) {
      if (co_await exchange(file)) break;
    }
  }

  /// Returns false when another device's write displaced ours.
  Task<bool> exchange(const SyncedFile& file) {
    std::optional<std::string> id = co_await drive_.find(file.key);
    std::optional<std::string> text;
    if (id) text = co_await drive_.read(*id);
    // A file deleted between `find` and `read` counts as missing, so a new one is created below.
    if (!text) id.reset();
    noteFileId(file, id);

    std::optional<Json> remote;
    // True ends the tries, as another read would not help. Without a throw, the other files still
    // get their turn.
    if (text && !(remote = unwrap(file, *text))) {
      code_ = CloudCode::format;
      co_return true;
    }
    const Json merged = co_await mergeIntoLocal(file, remote ? *remote : absent());
    if (remote && same(merged, *remote)) co_return true;

    const std::string envelope = wrap(merged, isoTime(host_.nowMs()));
    bool updated = false;
    if (id) updated = co_await drive_.update(*id, envelope);
    if (!updated) id = co_await drive_.create(file.key, envelope);
    noteFileId(file, id);

    // Our write has survived if merging it into the file adds nothing. Say we wrote records 1 and
    // 2 and another device then wrote 1 and 3: the merge holds 1, 2 and 3, differs from the file,
    // and the exchange is repeated.
    text = co_await drive_.read(*id);
    const std::optional<Json> written = unwrap(file, text.value_or(""));
    co_return written&& same(file.merge(*written, merged, host_.nowMs()), *written);
  }

  /// The Drive's copy goes first and so wins a tie; were each device to keep its own, they would overwrite each other
  /// for ever.
  Task<Json> mergeIntoLocal(const SyncedFile& file, const Json& remote) {
    sync_.requireCurrent(generation_);
    if (file.key == std::string_view(kJournalKey)) co_return co_await mergeIntoJournal(file, remote);
    const Json& local = host_.store().get(file.key);
    Json merged = file.merge(remote, local, host_.nowMs());
    // A local record that is absent or of the wrong shape is compared as if empty, so a merge
    // without any records does not create one or report a change.
    if (local.type() == file.shape ? same(merged, local) : same(merged, file.empty())) co_return merged;
    // While this is set, `noteLocalChange` ignores the store; otherwise the merge's own write
    // would bring on another pass.
    sync_.ownWrite_ = true;
    host_.store().set(file.key, merged, file.layout);
    sync_.ownWrite_ = false;
    changed_ = true;
    co_return merged;
  }

  /// The journal as a whole, with the entries that its log holds.
  Task<Json> mergeIntoJournal(const SyncedFile& file, const Json& remote) {
    bool changed = false;
    Json merged = co_await sync_.journal_.update(
        [&](const Json& local) {
          if (generation_ != sync_.generation_) return local;  // a pass that has lost its connection writes nothing
          return file.merge(remote, local, host_.nowMs());
        },
        &changed, /*quietly=*/true);
    // The callback can only leave the journal alone; this throw also keeps the stale pass from
    // uploading the result.
    sync_.requireCurrent(generation_);
    changed_ = changed_ || changed;
    co_return merged;
  }

  void noteFileId(const SyncedFile& file, const std::optional<std::string>& id) {
    if (id) {
      fileIds_[file.key] = *id;
    } else {
      fileIds_.erase(file.key);
    }
  }

  void noteFailure(const std::exception& error) {
    const auto* known = dynamic_cast<const CloudError*>(&error);
    code_ = known ? known->code : CloudCode::error;
    if (code_ == CloudCode::error && generation_ == sync_.generation_)
      std::fprintf(stderr, "Облако: %s\n", error.what());
  }

  void storeOutcome() {
    Json changes = {{"lastError", code_ ? Json(codeName(*code_)) : Json()}};
    // These two codes mean that the service no longer holds the sign-in, so the connection is
    // dropped here too, with the error kept for the page.
    if (code_ == CloudCode::revoked || code_ == CloudCode::notConnected) return sync_.forgetConnection(changes);
    changes["fileIds"] = fileIds_;
    // A file of a foreign format still counts as a run, since the others went through. After other
    // failures the previous time stays.
    if (!code_ || code_ == CloudCode::format) changes["lastRun"] = isoTime(host_.nowMs());
    sync_.updateStored(changes);
  }

  CloudSync& sync_;
  Host& host_;
  int generation_;
  Drive drive_;
  Json fileIds_;
  // Empty while nothing has failed. A later exception replaces a noted `format`.
  std::optional<CloudCode> code_;
  bool changed_ = false;
};

CloudSync::CloudSync(Host& host, Journal& journal) : host_(host), journal_(journal) {
  host_.store().onChange([this](const std::string& key) { noteLocalChange(key); });
  scheduleNext();
  runIfConnected();
}

CloudSync::~CloudSync() {
  // The handler and both timers hold `this`, so they must go before the object does.
  host_.store().onChange(nullptr);
  cancel(debounce_);
  cancel(interval_);
}

const Json& CloudSync::stored(std::string_view name) const {
  return member(member(host_.store().get(kSyncStateKey), "cloud"), name);
}

// The stored email is the mark of a connection; there is no separate flag.
bool CloudSync::connected() const { return truthy(stored("email")); }

void CloudSync::updateStored(const Json& changes) {
  Store& store = host_.store();
  // `updateSyncState` keeps unnamed members only at the top level, so those inside `cloud` are
  // merged here first.
  updateSyncState(store, {{"cloud", withMembers(member(store.get(kSyncStateKey), "cloud"), changes)}});
}

// Raising `generation_` makes `requireCurrent` throw in a pass that is still waiting.
void CloudSync::forgetConnection(Json changes) {
  access_.reset();
  ++generation_;
  updateStored(withMembers(std::move(changes), {{"email", nullptr}, {"fileIds", Json::object()}}));
}

Json CloudSync::state() const {
  Json answer = {{"connected", connected()}};
  for (const char* name : {"email", "lastRun", "lastError"})
    answer[name] = truthy(stored(name)) ? stored(name) : Json();
  answer["running"] = !waiters_.empty();
  return answer;
}

Json CloudSync::failure(const CloudError& error) const {
  return withMembers(state(), {{"code", codeName(error.code)}});
}

Task<Json> CloudSync::run() {
  // The task is taken before `runPasses` starts, because that empties `waiters_`.
  Task<Json> answer = waiters_.emplace_back().task();
  passWanted_ = true;
  if (waiters_.size() == 1) runPasses().detach();
  return answer;
}

Task<> CloudSync::runPasses() {
  bool changed = false;
  std::exception_ptr error;
  try {
    // The wish is cleared before the pass, so a `run` called during it leads to one more round,
    // which sees changes to files already done.
    while (std::exchange(passWanted_, false)) {
      if (co_await pass()) changed = true;
    }
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  // Emptied before `state()` is asked, so the answer says that nothing is running, and a `run`
  // called from here on starts a new loop.
  const auto waiters = std::exchange(waiters_, {});
  const Json answer = withMembers(state(), {{"changed", changed}});
  if (!error) host_.emit("cloud", answer);
  for (const Deferred<Json>& waiter : waiters) error ? waiter.reject(error) : waiter.resolve(answer);
}

Task<bool> CloudSync::pass() {
  if (!connected()) co_return false;
  // Lives in this coroutine's frame, and so outlasts the Drive tasks that refer to it.
  Pass current(*this);
  co_return co_await current.run();
}

void CloudSync::requireCurrent(int generation) const {
  if (generation != generation_) throw CloudError(CloudCode::offline, "проход устарел");
}

Task<std::string> CloudSync::accessToken(int generation, bool fresh) {
  requireCurrent(generation);
  if (!fresh && access_ && access_->expiresMs > host_.nowMs()) co_return access_->token;

  const Json answer = co_await callSyncService(host_, "POST", "/cloud/token");
  // The connection may have ended during the call; its token and email must not be stored then.
  requireCurrent(generation);
  const std::string token = textOr(member(answer, "accessToken"), "");
  if (token.empty()) throw CloudError(CloudCode::error, "accessToken");
  const double expiresIn = numberOr(member(answer, "expiresIn"), kDefaultAccessSec);
  // A lifetime of 3600 gives 3540 usable seconds. One of 60 or less still serves this call, but
  // the next call fetches anew.
  const double usableSec = (std::isnan(expiresIn) ? kDefaultAccessSec : expiresIn) - kAccessMarginSec;
  access_ = Access{token, host_.nowMs() + 1000 * usableSec};

  const std::string email = textOr(member(answer, "email"), "");
  if (!email.empty() && !isText(stored("email"), email)) updateStored({{"email", email}});
  co_return token;
}

Task<Json> CloudSync::connect(std::string lang) {
  const bool known = std::find(std::begin(LANGS), std::end(LANGS), lang) != std::end(LANGS);
  const Json body = {{"lang", known ? lang : "ru"}};
  try {
    const Json ticket = co_await callSyncService(host_, "POST", "/cloud/ticket", body);
    // Caught just below, so the page gets an answer with a code.
    if (!member(ticket, "url").is_string()) throw CloudError(CloudCode::error);
    co_return Json{{"url", member(ticket, "url")}};
  } catch (const CloudError& error) {
    co_return failure(error);
  }
}

Task<Json> CloudSync::check() {
  const int generation = generation_;
  Json status;
  try {
    status = co_await callSyncService(host_, "GET", "/cloud/status");
  } catch (const CloudError& error) {
    co_return failure(error);
  }
  if (generation != generation_) co_return state();  // a disconnect overtook the answer

  const bool wasConnected = connected();
  if (truthy(member(status, "connected"))) {
    updateStored({{"email", textOr(member(status, "email"), "Google Drive")}, {"lastError", nullptr}});
    // Only the change to connected starts the schedule; the page asks repeatedly, and each answer
    // would otherwise restart the ten minutes.
    if (!wasConnected) {
      scheduleNext();
      run().detach();
    }
  } else if (wasConnected) {
    forgetConnection(Json::object());
  }
  co_return state();
}

Task<Json> CloudSync::disconnect() {
  try {
    co_await callSyncService(host_, "POST", "/cloud/disconnect");
  } catch (const CloudError& error) {
    // Being already disconnected at the service is the wanted result. Other failures leave the
    // local connection in place for another try.
    if (error.code != CloudCode::notConnected) co_return failure(error);
  }
  forgetConnection({{"lastError", nullptr}});
  co_return state();
}

void CloudSync::noteLocalChange(std::string_view key) {
  if (ownWrite_ || !isSyncedKey(key) || !connected()) return;
  // Each change restarts the wait: changes at 0 and 20 seconds give one pass, at 50.
  cancel(debounce_);
  debounce_ = host_.setTimeout(DEBOUNCE, [this] {
    debounce_.reset();
    runIfConnected();
  });
}

void CloudSync::scheduleNext() {
  cancel(interval_);
  if (!connected()) return;
  interval_ = host_.setTimeout(EVERY, [this] {
    interval_.reset();
    // The next timer is set before the pass, so a long pass does not delay it. Once disconnected,
    // the chain ends by itself.
    scheduleNext();
    runIfConnected();
  });
}

void CloudSync::runIfConnected() {
  if (connected()) run().detach();
}

void CloudSync::cancel(std::optional<Host::TimerId>& timer) {
  if (timer) host_.clearTimeout(*timer);
  timer.reset();
}

}  // namespace mv
