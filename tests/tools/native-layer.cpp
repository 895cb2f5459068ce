// The calculation layer, built natively and without a network. Standard input holds {now, files, requests}: the clock,
// the candle files by key and a list of [url, body]. The answers go to standard output as one JSON array.
#include <iostream>
#include <iterator>

#include "service/service.h"
#include "tests/support/fake-host.h"

using namespace mv;

int main() {  // NOLINT(bugprone-exception-escape): a bad input ends the tool with the error's text
  const Json given = test::json(std::string(std::istreambuf_iterator<char>(std::cin), {}));
  test::FakeHost host;
  host.setNow(toNumber(member(given, "now")));
  for (const auto& file : member(given, "files").items()) host.run(host.store().save(file.key(), toText(file.value())));

  Service service(host);
  std::cout << stringify(listOf(elements(member(given, "requests")), [&](const Json& request) {
    return host.run(service.call("POST", toText(element(request, 0)), element(request, 1)));
  }));
}
