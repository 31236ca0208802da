#pragma once
// One option toggle: which it is, whether it is on, and who hears when it changes.

#include "app/managers/update_delegate.h"
#include "app/settings/game_setting_btn.h"

namespace Varnholt {

struct GameSettingData {
    GameSettingBtn GameSettingBtnEnum = GameSettingBtn::Max;
    /// 1 on, 0 off.
    int State = 0;
    UpdateDelegateList ChangeState;

    void CallListener() const { ChangeState.Invoke(); }
};

}  // namespace Varnholt
