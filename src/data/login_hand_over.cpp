// Hands the login snapshot to the player's managers once every chart is built.

#include "data/login_hand_over.h"

#include <algorithm>

#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/table_manager.h"
#include "live/ads/ad_buff_manager.h"
#include "live/analytics/third_party_log.h"
#include "live/chat/chat_data_manager.h"
#include "live/chat/game_chat_manager.h"
#include "live/guide/connect_guide.h"
#include "live/guide/guide_manager.h"
#include "live/mail/mail_manager.h"
#include "live/pass/pass_manager.h"
#include "live/quest/connect_quests.h"
#include "live/quest/quest_manager.h"
#include "live/shop/shop_manager.h"
#include "net/orv_server_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/connect_decks.h"
#include "player/decks/deck_storage.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "player/skill/skill_data_manager.h"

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
    PassManager::Instance()->SetPassCount(QuestSubTypeNameEnum::Login, attendanceCount);
}

/// The pass progress that the hero's level and the best farm stage report.
void SetPassCount(int questSubType, double count) {
    if (!PassManager::isAlive() || !(count == count)) return;
    double whole = std::clamp(count, 0.0, 2147483647.0);
    PassManager::Instance()->SetPassCount(static_cast<QuestSubTypeNameEnum>(questSubType), static_cast<int>(whole));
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
    player->links.setPassCount = &SetPassCount;
    DungeonDataManager::Instance()->links.setPassCount = &SetPassCount;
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

    // The collections and both decks: owned equipment, what is worn and the sets; owned skills and their
    // deck pages; the ally pages, owned allies, their slots and parties.
    ConnectDecks();
    engine::Ref<EquipDataManager> equipment = EquipDataManager::Instance();
    equipment->RefreshEquipInfo(server->equip_list);
    equipment->RefreshEquipIdList(server->knight_equip_list);
    equipment->RefreshEquipSetInfo(server->equip_collection_list);
    SkillDataManager::Instance()->RefreshSkillDataInfo(server->skill_list);
    engine::Ref<TableManager> tables = TableManager::Instance();
    DeckStorage& decks = DeckStorage::Current();
    // Without a slot chart a deck still takes its open count, its stored page and the snapshot's
    // pages, so that the slots the server holds are not lost.
    if (const SkillSlotLocalChart* slots = tables->GetTableClass<SkillSlotLocalChart>()) {
        decks.CreateSkillPages(knight.open_skill_slot_id, *slots);
    } else {
        base::Error("the skill slot chart is missing; the skill deck has only the pages the snapshot names");
        decks.SkillDeck().CreatePages(knight.open_skill_slot_id, {});
    }
    decks.RefreshSkillSlot(server->knight_skill_list);
    engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
    if (const AllySlotLocalChart* slots = tables->GetTableClass<AllySlotLocalChart>()) {
        decks.CreateAllyPages(knight.open_ally_slot_id, *slots);
    } else {
        base::Error("the ally slot chart is missing; the ally deck has only the pages the snapshot names");
        decks.AllyDeck().CreatePages(knight.open_ally_slot_id, {});
    }
    allies->RefreshAllyDataInfo(server->ally_list);
    decks.RefreshAllySlot(server->knight_ally_list);
    allies->RefreshAllyPartyReward(server->ally_party_reward_list);
    allies->RefreshPartyActivationStat();

    // The player's and the knight's own values, then the stats the server computed, then the lines of
    // growth on top of them, then the promotion abilities.
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    player->SetLoginPlayerData(info.player_name, info.attendance_count, knight.char_level, knight.char_exp);
    promo->SetLoginPromoData(knight.char_promo_id, knight.promo_ability_deck_id);
    // The farm and dungeon records, and the two readings the server client took at the run's first reply.
    engine::Ref<DungeonDataManager> farm = DungeonDataManager::Instance();
    farm->SetLoginRecords(knight.farm_clear_max_stage_id, knight.farm_progress_stage_id, knight.farm_reach_max_stage_id,
                          knight.savage_monster_best_kill_count, knight.phantom_best_id, knight.bounty_best_id,
                          knight.well_best_damage);
    DungeonDataContainer& records = farm->Records();
    records.LastOnLineTime = server->LastOnLineTime;
    records.ApplicationStartTime = server->ApplicationStartTime;
    records.SavedApplicationStartTime = server->SavedApplicationStartTime;
    player->SetLoginStatDatas(server->knight_stat_list);
    PlayerTrainingDataManager::Instance()->SetLoginTrainingDatas(server->knight_training_list);
    PlayerEnhanceDataManager::Instance()->SetLoginEnhanceDatas(server->knight_enhance_list);
    promo->InitPromoAbilitySlotInfo();
    promo->RefreshPromoAbility(server->knight_promo_ability_list);
    // The running ad buffs add to the stats just set.
    AdBuffManager::Instance()->SetBuffInfoList(server->buff_list);

    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    gacha->RefreshGachaInfo(server->player_gacha_list);
    for (const PlayerGachaRewardInfo_ServerData& entry : server->player_gacha_reward_list)
        gacha->AddPlayerGachaRewardInfo(entry);

    // The quests last, so that the pass counts they feed find the pass service ready. The guide's
    // "already done" checks wait until the mail and the shop are merged too.
    ConnectQuests();
    ConnectGuide();
    engine::Ref<GuideManager> guide = GuideManager::Instance();
    if (guide) guide->BeginHandOver();
    engine::Ref<QuestManager> quests = QuestManager::Instance();
    quests->links.setPassCount = [](QuestSubTypeNameEnum kind, int count) {
        if (engine::Ref<PassManager> pass = PassManager::Instance()) pass->SetPassCount(kind, count);
    };
    quests->InitQuestData(server->quest_list);

    // The block list before the chat connects, so that no blocked player's line slips through.
    ChatDataManager::Instance()->RefreshChatBlockData(server->player_chat_block_list);
    GameChatManager::Instance()->InitGameChat();
    // The mail; the manager's first pass a second later asks the server again.
    MailManager::Instance()->RefreshMailBox(server->mailbox_list);

    // The passes: the server's records, then the three counts the snapshot holds.
    engine::Ref<PassManager> pass = PassManager::Instance();
    pass->RefreshPassInfo(server->pass_list);
    pass->SetPassCount(QuestSubTypeNameEnum::Login, info.attendance_count);
    pass->SetPassCount(QuestSubTypeNameEnum::CharLevelUp, player->GetLevel());
    pass->SetPassCount(QuestSubTypeNameEnum::BestStageUpdate, farm->GetMaxClearFarmStageStep());
    // What was bought: the ad-free package and the bought passes' second tracks come back with it.
    ShopManager::Instance()->RefreshShopproductList(server->shop_product_list);

    // The guide's "already done" checks, on everything merged.
    if (guide) guide->EndHandOver();

    ThirdPartyLog::Instance()->SendLog_Game_Connect();
}

}  // namespace Varnholt
