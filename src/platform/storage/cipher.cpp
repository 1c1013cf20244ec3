/*
 * Deciphers a whole buffer in one pass through OpenSSL's EVP calls: the lengths are checked first,
 * because init takes bare pointers to the key and the vector, then init, update and final run in
 * that order.
 */
#include "platform/storage/cipher.h"

#include <memory>

#include <openssl/evp.h>

namespace Cipher {

std::optional<std::vector<std::uint8_t>> DecryptAes256Cbc(std::span<const std::uint8_t> bytes, std::string_view key,
                                                          std::string_view iv, std::string* failure) {
    auto fail = [failure](const char* why) -> std::optional<std::vector<std::uint8_t>> {
        if (failure) *failure = why;
        return std::nullopt;
    };
    if (key.size() != 32) return fail("the key is not 32 characters");
    if (iv.size() != 16) return fail("the initialisation vector is not 16 characters");
    if (bytes.empty() || bytes.size() % 16) return fail("the enciphered bytes are not whole blocks");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return fail("no cipher context");
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1)
        return fail("the cipher would not start");
    // Update may write up to a block more than it is given, hence the 16 spare bytes.
    std::vector<std::uint8_t> plain(bytes.size() + 16);
    int written = 0, last = 0;
    if (EVP_DecryptUpdate(ctx.get(), plain.data(), &written, bytes.data(), static_cast<int>(bytes.size())) != 1)
        return fail("deciphering failed");
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last) != 1)
        return fail("the padding is wrong, or so is the key");
    // Final has checked and stripped the padding by now: 32 bytes in give 16 from update and 0 to
    // 15 from final, and the unused tail is cut off.
    plain.resize(static_cast<size_t>(written + last));
    return plain;
}

}  // namespace Cipher
