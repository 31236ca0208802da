#pragma once
// Text copied to and pasted from the desktop's clipboard.

#include <string>
#include <string_view>

namespace engine {

/// Both need video to be started; before that they log an error, and reading gives empty text.
std::string GetClipboardText();
bool SetClipboardText(std::string_view text);

}  // namespace engine
