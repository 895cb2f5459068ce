#pragma once

#include <string>
#include <string_view>

namespace mv::shell {

/// 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

/// Throws unless `signature` is a minisign signature of `bytes`, and of its own trusted comment, for `publicKey`.
/// Both are the tool's files, whole, in base64.
void verifyMinisign(std::string_view bytes, std::string_view signature, std::string_view publicKey);

}  // namespace mv::shell
