// The recalculation of every paper session that the program runs by itself, and the log that it leaves.
#pragma once

#include <vector>

#include "records/paper-portfolio.h"

namespace mv {

/// Where the states come from. Loading candles is the service's work, so it supplies both.
struct PaperSources {
  Task<SessionStatus> (*status)(Host& host, Json record);
  Task<std::vector<PortfolioRow>> (*portfolio)(Host& host);
};

struct PaperUpdate {
  std::vector<Json> entries;  ///< one per session, then the portfolio in USDT and in BTC; all with one time
  size_t failed = 0;
};

/// A session that fails gets an entry with its message, and the others go on.
Task<PaperUpdate> updateAllSessions(Host& host, PaperSources sources);

/// One line per entry, in order. A store without a log takes nothing.
Task<> appendToPaperLog(Store& store, std::vector<Json> entries);

/// The time of the log's last entry; null without a log or when its last line is damaged.
Json lastAutoUpdate(const Store& store);

}  // namespace mv
