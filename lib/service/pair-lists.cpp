/*
 * Asks the exchanges one after another for their BTC pairs, catching an Error inside the loop so
 * that the others still answer.
 */
#include "service/pair-lists.h"

#include "market/pairs.h"
#include "support/error.h"

namespace mv {

Task<Json> runPairs(Context context, Json) {
  Json lists = Json::object();
  for (const std::string_view id : EXCHANGES) {
    try {
      const auto symbols = co_await listBtcPairs(context.host, exchangeOf(id));
      lists[id] = symbols;
    } catch (const Error& error) {
      lists[id] = {{"error", error.what()}};
    }
  }
  co_return lists;
}

}  // namespace mv
