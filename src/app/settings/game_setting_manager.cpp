/*
 * Keeps the state of each toggle in a map that Init fills from the preference store, or from the
 * platform bridge for the push pair. ChangeGameOption flips a stored toggle in the map, calls its
 * listeners and saves it, while for a push toggle it only sends a request and SetPushState later
 * brings the result. The paid rename runs apart from the toggles: ChangeNickName sends one request
 * at a time, and the reply handler announces the outcome on the bus, then updates the player's
 * currencies and name and logs the spending.
 */
#include "app/settings/game_setting_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/scenes/scene_manager.h"
#include "app/settings/preference_store.h"
#include "base/log.h"
#include "base/number_format.h"
#include "data/local_string_manager.h"
#include "engine/platform/display.h"
#include "live/analytics/third_party_log.h"
#include "net/orv_server_manager.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

namespace {

// The enumerator's name is what is stored, so renaming a member would orphan the values saved
// under its old name.
const char* KeyOf(GameSettingBtn button) { return boost::describe::enum_to_string(button, "Max"); }

/// Cheats exist only outside Product; a game that has not started its scene manager counts as Product.
bool CheatsAllowed() {
    return SceneManager::isAlive() && SceneManager::Instance()->BuildElement != BuildEnvironmentEnum::Product;
}

bool IsPush(GameSettingBtn button) { return button == GameSettingBtn::Push || button == GameSettingBtn::PushNight; }

}  // namespace

void GameSettingManager::Init() {
    // Stops before Max, so the map has entries for 0 to 7 and Find returns null for Max.
    for (int i = 0; i < static_cast<int>(GameSettingBtn::Max); ++i) {
        auto button = static_cast<GameSettingBtn>(i);
        GameSettingData& data = m_gameSettingValue[button];
        data.GameSettingBtnEnum = button;
        data.State = StoredState(button);
    }
    // Has to follow the loop: IsOn answers true for a toggle without an entry, which would select
    // the low-spec frame rate.
    ApplyLowSpecMode();
}

int GameSettingManager::StoredState(GameSettingBtn button) const {
    switch (button) {
        case GameSettingBtn::Push:
        case GameSettingBtn::PushNight: {
            // The bridge is held weakly and may be gone; without it, or while it reports no
            // status, both push toggles read as off.
            std::shared_ptr<PushSettings> bridge = m_pushBridge.lock();
            std::optional<PushStatus> status = bridge ? bridge->GetPushStatus() : std::nullopt;
            if (!status) return 0;
            return (button == GameSettingBtn::Push ? status->enable : status->night) ? 1 : 0;
        }
        case GameSettingBtn::BGSound:
        case GameSettingBtn::FXSound:
        // These three start on when nothing is stored yet; the remaining stored toggles start off.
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
        // State has not moved until the confirmation comes, so a second tap before then asks for
        // the same value again.
        if (button == GameSettingBtn::PushNight)
            bridge->RequestNightPush(!current);
        else
            bridge->RequestPush(!current);
        return;
    }
    data->State = current ? 0 : 1;
    // Listeners run before the value is saved: inside a callback IsOn already gives the new state,
    // while the preference store still holds the old one.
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

// Rereads both push states without calling listeners. If the map has no entries yet, Find returns
// null and nothing is set here; Init then reads through the bridge stored above.
void GameSettingManager::SetPushBridge(std::weak_ptr<PushSettings> bridge) {
    m_pushBridge = std::move(bridge);
    for (GameSettingBtn button : {GameSettingBtn::Push, GameSettingBtn::PushNight})
        if (GameSettingData* data = Find(button)) data->State = StoredState(button);
}

void GameSettingManager::ChangeNickName(const std::string& nickname) {
    if (benNickNameChange) return;
    // Kept until the reply, which needs the old name for the log and as a fallback.
    prevName = PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetPlayerName() : std::string();
    if (nickname == prevName) return;
    benNickNameChange = true;
    // The reply may come after this manager is destroyed, so the callback holds a checked
    // reference and not a bare this.
    engine::Ref<GameSettingManager> self(this);
    OrvServerManager::Instance()->API_Player_Paid_Set_NameRequest(nickname, [self](PlayerPaidSetNameResponse reply) {
        if (GameSettingManager* manager = self.GetIfAlive()) manager->API_Player_Paid_Set_NameResponse(reply);
    });
}

void GameSettingManager::API_Player_Paid_Set_NameResponse(const PlayerPaidSetNameResponse& reply) {
    // Cleared ahead of the error branch, so a refused rename can be tried again.
    benNickNameChange = false;
    engine::Bus& bus = App().GetBus();
    if (reply.error_code != 0) {
        m_showNickNameChangeErrorMsg.IsSuccess = false;
        // The same local text is shown for every error code; the server's own message goes only to
        // the log.
        m_showNickNameChangeErrorMsg.ShowNoticeMsg =
            LocalStringManager::Instance()->GetLocalString("PlayerNick_UI_Overlap");
        bus.Send(m_showNickNameChangeErrorMsg);
        base::Error("{}", reply.error_message);
        return;
    }
    m_showNickNameChangeErrorMsg.IsSuccess = true;
    bus.Send(m_showNickNameChangeErrorMsg);
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    // Without an item manager or a gem record the rename still completes, and the log gets an
    // empty id and zero amounts.
    const ItemData* gem =
        ItemManager::isAlive() ? ItemManager::Instance()->GetItemData(ItemSortTypeName::Gem) : nullptr;
    // Must be read before SetCurrencyDatas replaces the balance, since the price is logged as the
    // difference: 500 before and 400 after give 100 spent.
    double before = gem ? player->GetGoodsAmount(gem->ItemID) : 0;
    player->SetCurrencyDatas(reply.currency_list);
    // A success without the player record keeps the old name rather than showing an empty one.
    std::string name = reply.player ? reply.player->player_name : prevName;
    // The name is held both in the server client's record and in the player data manager, so both
    // are set to keep them agreeing.
    if (OrvServerManager::isAlive())
        if (std::optional<PlayerInfo_ServerData>& own = OrvServerManager::Instance()->playerInfoData)
            own->player_name = name;
    player->SetPlayerName(name);
    double after = gem ? player->GetGoodsAmount(gem->ItemID) : 0;
    std::string gemId = gem ? base::ToString(gem->ItemID) : std::string();
    ThirdPartyLog::Instance()->SendLog_NickeEvent(prevName, name, gemId, base::ToString(before),
                                                  base::ToString(before - after), base::ToString(after));
}

}  // namespace Varnholt
