#include "data/login_hand_over.h"

#include "base/log.h"
#include "live/analytics/third_party_log.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"

namespace Varnholt {

namespace {

/// The daily re-login brings new currency and item totals and the attendance count.
void ApplyReLogin(const std::vector<PlayerCurrencyInfo_ServerData>& currencies,
                  const std::vector<ItemResponseInfo_ServerData>& items, int attendanceCount) {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    if (!player) return;
    player->SetCurrencyDatas(currencies);
    player->SetItemDatas(items);
    player->SetPlayerAttendance_Count(attendanceCount);
}

}  // namespace

void LoginHandOver::Run() {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    if (!server || !player) {
        base::Error("the login snapshot can't be handed over: the server client or the player is gone");
        return;
    }
    server->links.applyReLogin = &ApplyReLogin;
    if (!server->playerInfoData || !server->knight) {
        base::Error("the login snapshot has no player or knight record; the player state stays empty");
        return;
    }
    const PlayerInfo_ServerData& info = *server->playerInfoData;
    const KnightInfo_ServerData& knight = *server->knight;

    // The wallet: currencies, then items.
    for (const PlayerCurrencyInfo_ServerData& entry : server->currency_list)
        player->SetGoodsAmount(entry.currency_id, entry.currency_amount);
    for (const ItemResponseInfo_ServerData& entry : server->item_list)
        player->SetGoodsAmount(entry.item_id, entry.item_count);

    // The player's and the knight's own values, then the stats the server computed, then the lines of
    // growth on top of them, then the promotion abilities.
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    player->SetLoginPlayerData(info.player_name, info.attendance_count, knight.char_level, knight.char_exp);
    promo->SetLoginPromoData(knight.char_promo_id, knight.promo_ability_deck_id);
    player->SetLoginStatDatas(server->knight_stat_list);
    PlayerTrainingDataManager::Instance()->SetLoginTrainingDatas(server->knight_training_list);
    PlayerEnhanceDataManager::Instance()->SetLoginEnhanceDatas(server->knight_enhance_list);
    promo->InitPromoAbilitySlotInfo();
    promo->RefreshPromoAbility(server->knight_promo_ability_list);

    ThirdPartyLog::Instance()->SendLog_Game_Connect();
}

}  // namespace Varnholt
