// How a cloud operation can fail. The page holds the text of each code.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/error.h"

namespace mv {

enum class CloudCode {
  offline,
  revoked,
  notConnected,
  quota,
  format,  ///< a file on the Drive is another program's, newer, encrypted or damaged
  cloudOff,
  noToken,  ///< this device has nothing to present to the sync service
  error,
};

/// The names in answers and in the stored state, in the order of `CloudCode`.
inline constexpr std::array<std::string_view, 8> kCloudCodes = {"offline", "revoked",   "not_connected", "quota",
                                                                "format",  "cloud_off", "no_token",      "error"};

constexpr std::string_view codeName(CloudCode code) { return kCloudCodes[static_cast<size_t>(code)]; }

/// The message is always our own: a text from the network could carry a token.
class CloudError : public Error {
 public:
  explicit CloudError(CloudCode cause, const std::string& message = "")
      : Error(message.empty() ? std::string(codeName(cause)) : message), code(cause) {}

  CloudCode code;
};

}  // namespace mv
