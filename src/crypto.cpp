#include "crypto.h"

#include <sodium.h>

#include <array>

#include "support/error.h"

namespace mv::shell {
namespace {

constexpr std::size_t ALGORITHM_BYTES = 2;
constexpr std::size_t KEY_ID_BYTES = 8;

const unsigned char* raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void startLibrary() {
  if (sodium_init() < 0) fail("The cryptographic library cannot start");
}

[[noreturn]] void failMalformed() { fail("The signature or the public key is malformed"); }

std::string fromBase64(std::string_view text) {
  if (text.empty()) failMalformed();
  std::string bytes(text.size(), '\0');
  std::size_t size = 0;
  if (sodium_base642bin(writable(bytes), bytes.size(), text.data(), text.size(), " \r\n", &size, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    failMalformed();
  }
  bytes.resize(size);
  return bytes;
}

std::vector<std::string> linesOf(std::string_view base64File, std::size_t atLeast) {
  const std::string file = replaceAll(fromBase64(base64File), "\r\n", "\n");
  const auto lines = split(file, '\n');
  if (lines.size() < atLeast) failMalformed();
  return {lines.begin(), lines.end()};
}

/// The second line of a key file or a signature file.
struct KeyedValue {
  std::string algorithm;
  std::string keyId;
  std::string value;
};

KeyedValue keyedValue(std::string_view line, std::size_t valueBytes) {
  const std::string bytes = fromBase64(line);
  if (bytes.size() != ALGORITHM_BYTES + KEY_ID_BYTES + valueBytes) failMalformed();
  return {bytes.substr(0, ALGORITHM_BYTES), bytes.substr(ALGORITHM_BYTES, KEY_ID_BYTES),
          bytes.substr(ALGORITHM_BYTES + KEY_ID_BYTES)};
}

std::string blake2b(std::string_view bytes) {
  std::string digest(crypto_generichash_BYTES_MAX, '\0');
  crypto_generichash(writable(digest), digest.size(), raw(bytes), bytes.size(), nullptr, 0);
  return digest;
}

void requireSigned(std::string_view message, std::string_view signature, const KeyedValue& key) {
  if (signature.size() != crypto_sign_BYTES ||
      crypto_sign_verify_detached(raw(signature), raw(message), message.size(), raw(key.value)) != 0) {
    fail("The signature verification failed");
  }
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
  startLibrary();
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), raw(bytes), bytes.size());
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), digest.data(), digest.size());
}

void verifyMinisign(std::string_view bytes, std::string_view signature, std::string_view publicKey) {
  constexpr std::string_view COMMENT = "trusted comment: ";
  startLibrary();
  const KeyedValue key = keyedValue(linesOf(publicKey, 2)[1], crypto_sign_PUBLICKEYBYTES);
  const auto lines = linesOf(signature, 4);
  const KeyedValue seal = keyedValue(lines[1], crypto_sign_BYTES);
  // "ED" signs a digest of the file; "Ed", the tool's older form, the file itself.
  const bool signsDigest = seal.algorithm == "ED";
  if (!(signsDigest || seal.algorithm == "Ed") || !lines[2].starts_with(COMMENT)) failMalformed();
  if (seal.keyId != key.keyId) fail("The signature was created with a different key than the one provided");

  const std::string digest = signsDigest ? blake2b(bytes) : "";
  requireSigned(signsDigest ? std::string_view(digest) : bytes, seal.value, key);
  requireSigned(seal.value + lines[2].substr(COMMENT.size()), fromBase64(lines[3]), key);
}

}  // namespace mv::shell
