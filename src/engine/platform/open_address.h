#pragma once
// Opens a web address in the player's browser.

#include <string_view>

namespace engine {

/// Hands an http or https address to the desktop's opener without a shell. Any other scheme, or an address
/// with spaces or control characters, is refused with an error logged. True when the opener was started.
bool OpenAddress(std::string_view address);

}  // namespace engine
