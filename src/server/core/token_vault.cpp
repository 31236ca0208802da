// Random secrets and their hashes, through libsodium.

#include "server/core/token_vault.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace server {

namespace {

// Makes random tokens and one-way hashes with libsodium and returns them as lower-case hex. The
// public methods pass through EnsureSodium before they touch the library; its static runs
// sodium_init once, even with several threads, and remembers the outcome, so a failed start throws
// on later calls too.
void EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("the cryptography library could not start");
}

std::string Hex(const unsigned char* bytes, std::size_t length) {
    // sodium_bin2hex also writes a terminating zero, which is dropped afterwards: 32 bytes need 65
    // characters and yield 64.
    std::string text(length * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, length);
    text.pop_back();
    return text;
}

}  // namespace

std::string TokenVault::NewToken() {
    EnsureSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string TokenVault::Hash(std::string_view purpose, std::string_view token) {
    EnsureSodium();
    // The tokens carry 256 random bits, so a fast hash is enough: nothing can be guessed from it.
    std::string input;
    input.reserve(purpose.size() + 1 + token.size());
    // The newline marks where the purpose ends, so "ab" with "c" and "a" with "bc" hash
    // differently. That holds as long as no purpose contains a newline.
    input.append(purpose).push_back('\n');
    input.append(token);
    unsigned char out[32];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(input.data()), input.size(), nullptr, 0);
    return Hex(out, sizeof out);
}

std::string TokenVault::Digest(std::string_view bytes, std::size_t length) {
    EnsureSodium();
    // Out-of-range lengths are clamped, not refused: asking for 8 bytes gives 16, or 32 hex
    // digits.
    if (length < crypto_generichash_BYTES_MIN) length = crypto_generichash_BYTES_MIN;
    if (length > crypto_generichash_BYTES_MAX) length = crypto_generichash_BYTES_MAX;
    std::vector<unsigned char> out(length);
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return Hex(out.data(), out.size());
}

}  // namespace server
