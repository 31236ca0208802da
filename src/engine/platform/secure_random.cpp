// Random text for secrets the device keeps.

#include "engine/platform/secure_random.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace engine {

// Draws the bytes from libsodium and writes each as two digits, high half first, so 0xa7 becomes
// "a7". Repeated calls are fine: sodium_init returns 1 when already started, and only a negative
// result throws.
std::string SecureRandomHex(std::size_t bytes) {
    if (sodium_init() < 0) throw std::runtime_error("the secure random source can't be started");
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    for (unsigned char byte : raw) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0f]);
    }
    return text;
}

}  // namespace engine
