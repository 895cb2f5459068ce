// The state of a paper session: the same engines and rules as a check, run on the candles that closed after its start.
#pragma once

#include <string>
#include <vector>

#include "market/funding-rates.h"
#include "records/paper.h"

namespace mv {

/// What a session is computed from. Every series is indexed like `bars`.
struct SessionMarket {
  Candles bars;            ///< with the history before the start, for the indicators' warm-up
  AlignedBars btcAligned;  ///< needed when the pair's quote or the report is BTC
  Series fundingBars;      ///< empty when the session pays a constant rate
  Candles perp;            ///< carry only, like `funding`
  Funding funding;
};

struct SessionPoint {
  double t;
  double equity;
  double hold;
};

/// Money is in the report currency unless a name says otherwise.
struct SessionStatus {
  PaperSession session;  ///< with the report currency that was asked for
  double capitalRep = 0;
  double lastBarT = 0;
  size_t newBars = 0;              ///< closed since the start
  std::optional<double> btcStart;  ///< BTC's close at the start and now, when BTC's candles were given
  std::optional<double> btcNow;
  Side side = Side::Long;
  double leverage = 1;

  double equity = 0;
  double returnPct = 0;
  double holdReturnPct = 0;
  bool ruined = false;
  std::string_view action;  ///< for the next open
  std::string actionText;
  std::vector<SessionPoint> series;

  Json details = Json::object();   ///< the members of the session's own kind
  Json allTrades = Json::array();  ///< oldest first, in the kind's own form
  Json trades = Json::array();     ///< the newest few, newest first
  Json markers = Json::array();

  bool waiting() const { return newBars == 0; }
};

SessionStatus paperStatus(const PaperSession& session, const SessionMarket& market);

/// Without `allTrades`, which only the CSV file lists.
Json toJson(const SessionStatus& status);

/// The candles from shortly before the start, with the trades on them. Absent for carry and while waiting.
Json sessionChart(const SessionStatus& status, CandleSpan bars);

}  // namespace mv
