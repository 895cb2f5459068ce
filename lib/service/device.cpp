/*
 * Clears the stored candles and confirms once that is done.
 */
#include "service/device.h"

namespace mv {

Task<Json> runClear(Context context, Json) {
  co_await context.host.store().clearCandles();
  co_return Json{{"ok", true}};
}

}  // namespace mv
