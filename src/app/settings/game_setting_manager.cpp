#include "app/settings/game_setting_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/scenes/scene_manager.h"
#include "app/settings/preference_store.h"
#include "base/log.h"
#include "engine/platform/display.h"

namespace Varnholt {

namespace {

const char* KeyOf(GameSettingBtn button) { return boost::describe::enum_to_string(button, "Max"); }

/// Cheats exist only outside Product; a game that has not started its scene manager counts as Product.
bool CheatsAllowed() {
    return SceneManager::isAlive() && SceneManager::Instance()->BuildElement != BuildEnvironmentEnum::Product;
}

bool IsPush(GameSettingBtn button) { return button == GameSettingBtn::Push || button == GameSettingBtn::PushNight; }

}  // namespace

void GameSettingManager::Init() {
    for (int i = 0; i < static_cast<int>(GameSettingBtn::Max); ++i) {
        auto button = static_cast<GameSettingBtn>(i);
        GameSettingData& data = m_gameSettingValue[button];
        data.GameSettingBtnEnum = button;
        data.State = StoredState(button);
    }
    ApplyLowSpecMode();
}

int GameSettingManager::StoredState(GameSettingBtn button) const {
    switch (button) {
        case GameSettingBtn::Push:
        case GameSettingBtn::PushNight: {
            std::shared_ptr<PushSettings> bridge = m_pushBridge.lock();
            std::optional<PushStatus> status = bridge ? bridge->GetPushStatus() : std::nullopt;
            if (!status) return 0;
            return (button == GameSettingBtn::Push ? status->enable : status->night) ? 1 : 0;
        }
        case GameSettingBtn::BGSound:
        case GameSettingBtn::FXSound:
        case GameSettingBtn::VisibleDamageFont: return PreferenceStore::GetInt(KeyOf(button), 1);
        default: return PreferenceStore::GetInt(KeyOf(button), 0);
    }
}

GameSettingData* GameSettingManager::Find(GameSettingBtn button) {
    auto found = m_gameSettingValue.find(button);
    return found == m_gameSettingValue.end() ? nullptr : &found->second;
}

bool GameSettingManager::IsOn(GameSettingBtn button) const {
    auto found = m_gameSettingValue.find(button);
    return found == m_gameSettingValue.end() || found->second.State != 0;
}

void GameSettingManager::ChangeGameOption(GameSettingBtn button) {
    GameSettingData* data = Find(button);
    if (!data) return;
    bool current = data->State != 0;
    if (IsPush(button)) {
        std::shared_ptr<PushSettings> bridge = m_pushBridge.lock();
        if (!bridge) {
            base::Warn("the push choice {} can't change: no platform bridge", KeyOf(button));
            return;
        }
        if (button == GameSettingBtn::PushNight)
            bridge->RequestNightPush(!current);
        else
            bridge->RequestPush(!current);
        return;
    }
    data->State = current ? 0 : 1;
    data->CallListener();
    PreferenceStore::SetInt(KeyOf(button), data->State);
    if (button == GameSettingBtn::LowSpecMode) ApplyLowSpecMode();
}

void GameSettingManager::AddListener(GameSettingBtn button, UpdateDelegate callback) {
    if (GameSettingData* data = Find(button)) data->ChangeState.Add(std::move(callback));
}

void GameSettingManager::RemoveListener(GameSettingBtn button, const UpdateDelegate& callback) {
    if (GameSettingData* data = Find(button)) data->ChangeState.Remove(callback);
}

void GameSettingManager::SetPushState(GameSettingBtn button, bool isOn) {
    GameSettingData* data = Find(button);
    if (!data) return;
    data->State = isOn ? 1 : 0;
    data->CallListener();
}

void GameSettingManager::ApplyLowSpecMode() {
    engine::DisplaySettings::Of(App()).SetTargetFrameRate(IsOn(GameSettingBtn::LowSpecMode) ? kLowSpecFrameRate
                                                                                            : kFrameRate);
}

bool GameSettingManager::Cheat_NoDamage() const { return cheat_NoDamage && CheatsAllowed(); }

bool GameSettingManager::Cheat_OnPunch() const { return cheat_onePunch && CheatsAllowed(); }

void GameSettingManager::SetPushBridge(std::weak_ptr<PushSettings> bridge) {
    m_pushBridge = std::move(bridge);
    for (GameSettingBtn button : {GameSettingBtn::Push, GameSettingBtn::PushNight})
        if (GameSettingData* data = Find(button)) data->State = StoredState(button);
}

}  // namespace Varnholt
