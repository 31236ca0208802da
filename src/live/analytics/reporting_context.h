#pragma once
// What the reports read of the player and the platform: the analytics user, the common block that
// follows every analytics event, and the sign-in providers. ThirdPartyLog reads it from the managers
// that hold it; a value not known yet stays empty.

#include <optional>
#include <string>

namespace Varnholt {

struct ReportingContext {
    /// The platform account's member id, once the platform has signed the player in.
    std::optional<std::string> memberId;
    /// The player record's creation time, UTC Unix seconds.
    std::optional<double> accountCreatedAt;
    std::optional<int> playerUid;
    /// False while no server client exists: the date and the uid are then absent rather than empty.
    bool hasServerClient = true;
    /// The highest farm stage reached.
    std::optional<int> farmReachMaxStage;
    std::optional<int> playerLevel;
    /// The hero's promotion step.
    std::optional<int> promotionStep;
    /// The provider the platform remembers ("Google", "Facebook", "Apple", "Guest"); "" for none.
    std::string rememberedLoginProvider;
    /// The provider of the sign-in started last; "" when none was started.
    std::string lastLoginProvider;
};

}  // namespace Varnholt
