#pragma once
// The client's version (shown on the login screen and in the settings, and compared with the version
// that an admin notice names) and the build's own addresses.

#include <string_view>

namespace Varnholt {

struct Project {
    static constexpr std::string_view version = "1.0.5";
    /// The build number that goes with the version.
    static constexpr int versionCode = 89;
    /// The game's identifier in the store, which names its store page.
    static constexpr std::string_view packageIdentifier = "com.varnholt.idle";
    /// The community invite link, opened from the maintenance notice and the settings.
    static constexpr std::string_view communityLink = "https://discord.gg/varnholt";
};

}  // namespace Varnholt
