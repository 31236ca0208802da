#pragma once
// What a chat line may hold, the same for the client that sends it and the server that stores it.

#include <cstddef>
#include <string>
#include <string_view>

namespace Varnholt::ChatLines {

/// True for the server's four channels: "chat", "system", "notice" and "admin".
bool IsChannel(std::string_view channel);
/// The longest line a channel takes, in UTF-16 units: a player's chat line is what the input field holds;
/// system lines carry a colour tag and an item's name besides.
std::size_t LongestLine(std::string_view channel);
/// Empty when the text may be sent to that channel, else why not: an unknown channel, blank, too long,
/// not UTF-8, or holding control characters.
std::string Fault(std::string_view channel, std::string_view text);

}  // namespace Varnholt::ChatLines
