#include "support/host.h"

#include "support/error.h"

namespace mv {

Store& Host::store() const {
  if (!store_) fail("Хранилище данных не подключено");
  return *store_;
}

Task<> Host::sleep(double ms) {
  const Deferred<> elapsed;
  setTimeout(ms, [elapsed] { elapsed.resolve(); });
  return elapsed.task();
}

}  // namespace mv
