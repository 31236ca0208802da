#pragma once
// The client's version: shown on the login screen and in the settings, and compared with the version
// that an admin notice names.

#include <string_view>

namespace Varnholt {

struct Project {
    static constexpr std::string_view version = "1.0.5";
    /// The build number that goes with the version.
    static constexpr int versionCode = 89;
};

}  // namespace Varnholt
