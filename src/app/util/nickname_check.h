#pragma once
// A general nickname check with its own limits; the login screen and the settings dialog use the
// limits of Define instead.

#include <functional>
#include <string>
#include <string_view>

namespace Varnholt::Util {

/// False, with a message to the callback, for an empty nickname, one holding a blank, or one shorter
/// than 3 or longer than 25 characters (counted in UTF-16 units); true otherwise.
bool CheckNickName(std::string_view nickname, const std::function<void(const std::string&)>& onMessage);

}  // namespace Varnholt::Util
