#pragma once
// Keeps the option toggles: stored in the preference store (the push pair mirrors the platform), heard
// by listeners when one flips, and the frame rate follows the low-spec toggle.
//
//   GameSettingManager::Instance()->ChangeGameOption(GameSettingBtn::LowSpecMode);  // 30 frames a second
//   if (GameSettingManager::Instance()->IsOn(GameSettingBtn::VisibleDamageFont)) ...

#include <map>
#include <memory>
#include <string>

#include "app/managers/update_delegate.h"
#include "app/messages/login_messages.h"
#include "app/settings/game_setting_btn.h"
#include "app/settings/game_setting_data.h"
#include "app/settings/push_settings.h"
#include "app/singletons/mono_singleton.h"
#include "net/records/account_records.h"

namespace Varnholt {

class GameSettingManager : public MonoSingleton<GameSettingManager> {
public:
    static constexpr int kFrameRate = 60;
    static constexpr int kLowSpecFrameRate = 30;

    /// True for a value that is no toggle, such as Max.
    bool IsOn(GameSettingBtn button) const;
    /// Flips a stored toggle, tells its listeners and stores it; a push toggle is asked of the platform
    /// and changes only when the platform confirms.
    void ChangeGameOption(GameSettingBtn button);
    void AddListener(GameSettingBtn button, UpdateDelegate callback);
    void RemoveListener(GameSettingBtn button, const UpdateDelegate& callback);
    /// The platform's confirmation of a push choice: sets the toggle without storing it and tells its listeners.
    void SetPushState(GameSettingBtn button, bool isOn);
    /// 30 frames a second in low-spec mode, else 60.
    void ApplyLowSpecMode();

    /// The platform bridge that keeps the push choices; the two push toggles are read from it again.
    void SetPushBridge(std::weak_ptr<PushSettings> bridge);

    /// Developer toggles of the settings dialog. They take effect only outside a Product build, which
    /// is what the battle code asks of the two functions below.
    bool cheat_NoDamage = false;
    bool cheat_onePunch = false;
    /// The hero takes no damage: the flag is set and the build environment is not Product.
    bool Cheat_NoDamage() const;
    /// Every hit of the hero kills: the flag is set and the build environment is not Product.
    bool Cheat_OnPunch() const;

    /// The paid rename, after the dialog's own checks. Nothing while a rename waits for its reply, or
    /// for the current name; the server decides whether the gems suffice.
    void ChangeNickName(const std::string& nickname);
    void API_Player_Paid_Set_NameResponse(const PlayerPaidSetNameResponse& reply);
    /// True while a rename waits for its reply.
    bool IsNickNameChanging() const { return benNickNameChange; }

protected:
    void Init() override;

private:
    GameSettingData* Find(GameSettingBtn button);
    int StoredState(GameSettingBtn button) const;

    std::map<GameSettingBtn, GameSettingData> m_gameSettingValue;
    std::weak_ptr<PushSettings> m_pushBridge;
    Event::SetLoginStateMsg m_showNickNameChangeErrorMsg;
    std::string prevName;
    bool benNickNameChange = false;
};

}  // namespace Varnholt
