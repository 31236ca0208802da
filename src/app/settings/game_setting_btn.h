#pragma once
// The option toggles; a member's name is also its preference key.

#include <boost/describe/enum.hpp>

namespace Varnholt {

enum class GameSettingBtn : int {
    BGSound = 0,
    FXSound = 1,
    VisibleDamageFont = 2,
    LowSpecMode = 3,
    PowerSavingMode = 4,
    ChangeLanguage = 5,
    /// The two push toggles mirror what the platform keeps; the game stores neither.
    Push = 6,
    PushNight = 7,
    Max = 8,  ///< the end marker, no toggle
};
BOOST_DESCRIBE_ENUM(GameSettingBtn, BGSound, FXSound, VisibleDamageFont, LowSpecMode, PowerSavingMode, ChangeLanguage,
                    Push, PushNight, Max)

}  // namespace Varnholt
