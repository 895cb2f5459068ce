/*
 * Serves one connection with two threads: the caller of serve reads, paces and hands on lines,
 * while a writer thread sends what has gathered in the unsent text. One mutex guards that text,
 * the writable flag and the pacing counters. One condition variable wakes both the writer and a
 * paused reader.
 */
#include "mcp-session.h"

#include <thread>
#include <utility>

#include "line-reader.h"
#include "names.h"
#include "support/text.h"

namespace mv::shell {

void McpSession::serve(const std::function<void(std::string)>& onLine) {
  std::thread writer;
  try {
    writer = std::thread(&McpSession::writeQueued, this);
  } catch (const std::system_error&) {
    return refuseFirstRequest();
  }
  LineReader reader(*stream_, MAX_LINE_BYTES);
  while (auto line = reader.next()) {
    if (line->cut) {
      awaitTurn(MAX_LINE_BYTES);
      queue(cutLineReply(line->text, fill(REQUEST_TOO_LONG, DISPLAY_NAME)));
      continue;
    }
    if (trim(line->text).empty()) continue;
    awaitTurn(line->text.size());
    onLine(std::move(line->text));
  }
  // The writer may be asleep with nothing to send; closing wakes it, without which the join would
  // never return.
  close();
  writer.join();
}

/// Without a writer the session cannot be served, but its client still learns why.
void McpSession::refuseFirstRequest() {
  LineReader reader(*stream_, MAX_LINE_BYTES);
  const auto line = reader.next();
  const std::string message = fill(NO_ROOM, DISPLAY_NAME);
  if (line && line->cut) return refuse(cutLineReply(line->text, message));
  if (const auto reply = line ? errorReplyTo(line->text, message) : std::nullopt) return refuse(*reply);
  close();
}

void McpSession::refuse(std::string_view reply) {
  stream_->write(std::string(reply) + '\n');
  close();
}

bool McpSession::send(std::string_view line) {
  const std::lock_guard lock(mutex_);
  // The test keeps the unsigned count from wrapping when more lines go out than came in.
  if (unanswered_ > 0) --unanswered_;
  return queueLocked(line);
}

bool McpSession::queue(std::string_view line) {
  const std::lock_guard lock(mutex_);
  return queueLocked(line);
}

bool McpSession::queueLocked(std::string_view line) {
  // Tested before the new line is added, so one line may carry the text past the limit; the next
  // call then closes the session.
  if (unsent_.size() > MAX_UNSENT_BYTES) closeLocked();
  if (!writable_) return false;
  unsent_.append(line).push_back('\n');
  changed_.notify_all();
  return true;
}

void McpSession::close() {
  const std::lock_guard lock(mutex_);
  closeLocked();
}

void McpSession::closeLocked() {
  writable_ = false;
  stream_->close();
  changed_.notify_all();
}

/// While this waits nothing is read, so the flood backs up into the client. A long line counts as several.
void McpSession::awaitTurn(std::size_t lineBytes) {
  std::unique_lock lock(mutex_);
  changed_.wait_until(lock, windowEnd_, [&] { return unanswered_ < UNANSWERED_LINES; });
  if (const auto now = std::chrono::steady_clock::now(); now >= windowEnd_) {
    windowEnd_ = now + PACING_WINDOW;
    unanswered_ = 0;
  }
  // The division rounds down: a short line costs 1, one of half the limit 1 + 16 = 17, and one at
  // the limit 33, which fills a window alone.
  unanswered_ += 1 + lineBytes * UNANSWERED_LINES / MAX_LINE_BYTES;
}

void McpSession::writeQueued() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return !unsent_.empty() || !writable_; });
    if (!writable_) return;
    const std::string batch = std::exchange(unsent_, {});
    // Writing without the lock lets send and close go on while a slow client holds up this thread.
    lock.unlock();
    const bool written = stream_->write(batch);
    lock.lock();
    if (!written) writable_ = false;
  }
}

}  // namespace mv::shell
