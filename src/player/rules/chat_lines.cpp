// What a chat line may hold.

#include "player/rules/chat_lines.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/utf8.h"

namespace Varnholt::ChatLines {

namespace {

// Decides whether a text may go to a channel; Fault checks in a fixed order and returns the first
// reason it meets.
constexpr std::array<std::string_view, 4> kChannels = {"chat", "system", "notice", "admin"};

}  // namespace

bool IsChannel(std::string_view channel) {
    return std::find(kChannels.begin(), kChannels.end(), channel) != kChannels.end();
}

std::size_t LongestLine(std::string_view channel) {
    if (channel == "chat") return 50;
    return channel == "system" ? 200 : 500;
}

std::string Fault(std::string_view channel, std::string_view text) {
    if (!IsChannel(channel)) return fmt::format("there is no channel {}", channel);
    if (!base::IsValidUtf8(text)) return "the line is not UTF-8 text";
    bool blank = true;
    // Tabs and line breaks count as control characters. 0x3000 is the ideographic space, so a line
    // of only those is blank too.
    for (char32_t c : base::CodePoints(text)) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return "the line holds control characters";
        if (c != ' ' && c != 0x3000) blank = false;
    }
    if (blank) return "the line is empty";
    // Characters beyond the basic plane take two units, so 26 such emoji make 52 and exceed the 50
    // of chat.
    if (base::Utf16Length(text) > LongestLine(channel))
        return fmt::format("the line is longer than {} characters", LongestLine(channel));
    return {};
}

}  // namespace Varnholt::ChatLines
