#pragma once
// Deciphers AES-256 in CBC mode with PKCS7 padding, for reading older files that were stored enciphered. The key and
// the initialisation vector are texts whose ASCII bytes are used as they stand: 32 characters and 16.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cipher {

/// The plain bytes; nullopt, with the reason in `failure` when given, if the key or vector has the wrong length,
/// the input is not whole blocks, or the padding is wrong (which is also what a wrong key usually gives).
std::optional<std::vector<std::uint8_t>> DecryptAes256Cbc(std::span<const std::uint8_t> bytes, std::string_view key,
                                                          std::string_view iv, std::string* failure = nullptr);

}  // namespace Cipher
