#pragma once
// Random text for secrets the device keeps, from the operating system's secure source.

#include <cstddef>
#include <string>

namespace engine {

/// `bytes` random bytes as lower-case hexadecimal (twice as many characters).
std::string SecureRandomHex(std::size_t bytes);

}  // namespace engine
