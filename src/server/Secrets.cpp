/*
 * Makes random secrets, hashes text with SHA-256 and compares two texts. Secrets and hashes both
 * come out as lowercase hex through the same helper, and failures of the crypto library are
 * thrown.
 */
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace cloud {

namespace {

std::string Hex(const unsigned char* bytes, size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        // The high half goes first: 0xAF becomes "af".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::string NewSecret() {
    // 32 bytes give a secret of 64 characters.
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no random bytes for a secret");
    return Hex(bytes, sizeof bytes);
}

std::string HashHex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot hash");
    return Hex(digest, length);
}

bool SameText(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp takes equally long wherever the texts differ, so timing does not show how much
    // matched. It needs equal lengths, hence the size test first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace cloud
