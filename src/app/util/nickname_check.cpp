/*
 * Checks a nickname in order and reports only the first rule it breaks.
 */
#include "app/util/nickname_check.h"

#include "base/utf8.h"

namespace Varnholt {

bool Util::CheckNickName(std::string_view nickname, const std::function<void(const std::string&)>& onMessage) {
    auto refuse = [&](const char* message) {
        if (onMessage) onMessage(message);
        return false;
    };
    if (nickname.empty()) return refuse("Please enter a nickname.");
    if (nickname.find(' ') != std::string_view::npos) return refuse("A nickname may not contain blanks.");
    // UTF-16 units, not bytes, are counted: an accented letter such as é counts one, many emoji
    // two.
    std::size_t length = base::Utf16Length(nickname);
    if (length < 3 || length > 25) return refuse("A nickname has 3 to 25 characters.");
    return true;
}

}  // namespace Varnholt
