// The farming stage's port over the game's managers, and the mode owner's links.

#include "battle/dungeons/farm_stage_world.h"

#include "app/scenes/scene_manager.h"
#include "app/sound/sound_manager.h"
#include "app/util/list_extension.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "battle/battle_hud_links.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "engine/core/application.h"
#include "live/analytics/third_party_log.h"
#include "net/orv_server_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/skill_slot_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/i_dialog.h"
#include "ui/global/global_content.h"

namespace Varnholt {
namespace {

engine::Application& App() { return engine::Application::Current(); }

// A generator registered as an application service takes precedence over the shared one. The
// farm's port and the mode owner's random link both draw from here, so replacing that service
// changes both.
base::Random& Dice() {
    base::Random* shared = App().FindService<base::Random>();
    return shared ? *shared : ListExtension::SharedRandom();
}

// Calling an empty std::function throws, so an unset link is skipped here instead.
void Call(const std::function<void()>& link) {
    if (link) link();
}

std::vector<PlayerAllyFriendshipCount> AllyKills() {
    if (AllyDataManager* allies = AllyDataManager::Instance().GetIfAlive()) return allies->FriendshipCounts();
    return {};
}

/// The player's data of a reward or finish reply: the knight's level and experience, the wallet, the
/// equipment and the quests.
template <class Reply>
void ApplyPlayerData(const Reply& reply) {
    if (PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive()) {
        // A reply may come without a knight; level and experience then stay as they are, while the
        // wallet, items and quests are still taken from it.
        if (reply.knight) {
            player->SetLevel(reply.knight->char_level);
            player->SetExp(reply.knight->char_exp);
        }
        player->SetCurrencyDatas(reply.currency_list);
        player->SetItemDatas(reply.item_list);
        if (player->links.refreshQuests) player->links.refreshQuests(reply.quest_list);
    }
    // This stands outside the player's block, so equipment is refreshed even when there is no
    // player manager.
    if (EquipDataManager* equip = EquipDataManager::Instance().GetIfAlive()) equip->RefreshEquipInfo(reply.equip_list);
}

// The port keeps no state of its own. Each call looks up its manager or link again, so one that
// appears or goes away between calls needs no reconnecting. Where it is absent, actions are
// skipped and queries return a neutral value.
class FarmStageWorld : public FarmStagePort {
public:
    double Now() override { return App().GetTime().time; }
    int RandomRange(int min, int maxExclusive) override { return Dice().Range(min, maxExclusive); }

    void ResetPlayer() override { Call(Links().resetPlayer); }
    void PlayDirectionRun() override { Call(Links().playDirectionRun); }
    void PlayFarmStartDirection() override { Call(Links().playFarmStartDirection); }
    void StartHunting() override { Call(Links().startHunting); }
    void StopPlayer() override { Call(Links().stopPlayer); }
    void ActionAndStopPlayer() override { Call(Links().actionAndStopPlayer); }

    void AddSpawnMonster(int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                         int localid) override {
        if (Links().addSpawnMonster) Links().addSpawnMonster(monsterid, atk, hp, direction, isboss, localid);
    }
    void ForceReleaseMonster() override { Call(Links().forceReleaseMonster); }
    void ListenWaveKills(bool on) override {
        if (Links().listenWaveKills) Links().listenWaveKills(on);
    }
    void ListenBoss(bool on) override {
        if (Links().listenBoss) Links().listenBoss(on);
    }

    void OpenDialog(FarmDialog dialog) override {
        // Dialogs are addressed by name over the application's bus, so this class holds no pointer
        // to any of them. Name() supplies the same key for showing and hiding.
        App().GetBus().Send(Name(dialog), UI::Event::ShowDialogMsg(false));
        // The quest panel comes back with the main menu whenever the farming stage is entered.
        if (dialog == FarmDialog::InGamePlayMenuDialog)
            App().GetBus().Send(std::string("InGameQuestDialog"), UI::Event::ShowDialogMsg(false));
    }
    void CloseDialog(FarmDialog dialog) override { App().GetBus().Send(Name(dialog), UI::Event::HideDialogMsg(false)); }
    void DoDungeonFade(bool visible, float duration) override { GlobalContent::DoDungeonFade(visible, duration); }
    void SelectMap(const std::string& mapKey, const std::string& mapName) override {
        if (DungeonManager* manager = DungeonManager::Instance().GetIfAlive()) manager->SelectMap(mapKey, mapName);
    }
    void ReArmDecks() override {
        // The two decks are looked up separately, so a missing one does not keep the other from
        // being made ready.
        if (SkillSlotManager* skills = SkillSlotManager::Instance().GetIfAlive()) skills->InitSkill(true);
        if (AllySlotManager* allies = AllySlotManager::Instance().GetIfAlive()) allies->InitSkill(true);
    }
    void ShowDrop(int itemId, double amount, glm::vec3 position) override {
        if (ItemManager* items = ItemManager::Instance().GetIfAlive())
            items->SetFarmMonsterReward(itemId, amount, position.x, position.y, position.z);
    }
    ItemSortTypeName ItemKind(int itemId) override {
        ItemManager* items = ItemManager::Instance().GetIfAlive();
        const ItemData* row = items ? items->GetItemData(itemId) : nullptr;
        // None covers two cases: no item manager, and an item id without a row.
        return row ? row->ItemSortTypeName : ItemSortTypeName::None;
    }
    double GoldMultiplier() override {
        PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
        // Without a player the factor is 1.0, which leaves an amount multiplied by it unchanged.
        return player ? player->GetOutPutAddGold() : 1.0;
    }
    double ExpMultiplier() override {
        PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
        return player ? player->GetOutPutAddExp() : 1.0;
    }

    void SendMapEnter(int stageId) override {
        if (ThirdPartyLog* log = ThirdPartyLog::Instance().GetIfAlive()) log->SendLog_Map_EnterEvent(stageId);
    }
    void SendMapDefeat(int stageId) override {
        if (ThirdPartyLog* log = ThirdPartyLog::Instance().GetIfAlive()) log->SendLog_Map_DefeatEvent(stageId);
    }

    void SendFarmStart(int stageId, std::function<void(BattleFarmStartResponse)> reply) override {
        // With no server client the callback is dropped without being called. The stage must not
        // count on an answer, just as with a request that fails on the wire.
        if (OrvServerManager* server = Server()) server->API_Battle_Farm_StartRequest(stageId, std::move(reply));
    }
    void SendFarmReward(int stageId, const RewardQueue& queue,
                        std::function<void(BattleFarmRewardMonsterResponse)> reply) override {
        // The total is the sum of the counts, not the number of entries: a queue holding 3 under
        // one id and 2 under another sends 5 kills.
        int kills = 0;
        for (const auto& [id, count] : queue) kills += count;
        // The allies' counts are read at the moment of sending, so they belong to this request and
        // not to the time when the queue was filled.
        if (OrvServerManager* server = Server())
            server->API_Battle_Farm_Reward_MonsterRequest(stageId, queue, AllyKills(), kills, std::move(reply));
    }
    void SendFarmFinish(int stageId, int finishType, const std::string& rewardId, int killCount,
                        std::function<void(BattleFarmFinishResponse)> reply) override {
        // Here the kill count comes from the caller, unlike the reward request, which sums its
        // queue.
        if (OrvServerManager* server = Server())
            server->API_Battle_Farm_FinishRequest(stageId, finishType, rewardId, AllyKills(), killCount,
                                                  std::move(reply));
    }
    // Both reply types carry the same player fields under the same names, so one template serves
    // them. A field renamed in only one of them stops the build here.
    void ApplyRewardData(const BattleFarmRewardMonsterResponse& reply) override { ApplyPlayerData(reply); }
    void ApplyFinishData(const BattleFarmFinishResponse& reply) override { ApplyPlayerData(reply); }

private:
    static FarmBattleLinks& Links() { return FarmBattleLinks::Of(App()); }
    static std::string Name(FarmDialog dialog) {
        // The switch has no default, so a compiler with that warning on can point out a dialog
        // added to the enum but not named here.
        switch (dialog) {
            case FarmDialog::DungeonProcessDialog: return "DungeonProcessDialog";
            case FarmDialog::DungeonFarmChapterListDialog: return "DungeonFarmChapterListDialog";
            case FarmDialog::InGamePlayMenuDialog: return "InGamePlayMenuDialog";
        }
        return {};
    }
    // Inside the class this name hides the free Server() further down, which logs a different
    // message. The farm's requests therefore report the farm's own error.
    static OrvServerManager* Server() {
        OrvServerManager* server = OrvServerManager::Instance().GetIfAlive();
        if (!server) base::Error("no server client: the farm's request is not sent");
        return server;
    }
};

}  // namespace

FarmBattleLinks& FarmBattleLinks::Of(engine::Application& app) { return app.Service<FarmBattleLinks>(); }

std::unique_ptr<FarmStagePort> MakeFarmStageWorld() { return std::make_unique<FarmStageWorld>(); }

namespace {

// Only the offline reward goes through this logging lookup; the other server links below pass over
// an absent client in silence.
OrvServerManager* Server() {
    OrvServerManager* server = OrvServerManager::Instance().GetIfAlive();
    if (!server) base::Error("no server client: the offline reward is not claimed");
    return server;
}

}  // namespace

// The lambdas capture nothing and find their managers when called, so connecting does not need the
// sound, deck, item or player managers to exist yet. Only the passed manager and its application
// are used right away. Connecting again replaces the same links.
void ConnectDungeonManager(DungeonManager& manager) {
    DungeonManager::Links& links = manager.links;
    links.playBGM = [](std::string_view track) {
        if (SoundManager* sound = SoundManager::Instance().GetIfAlive()) sound->PlayBGM(track);
    };
    links.reArmDecks = [] {
        if (SkillSlotManager* skills = SkillSlotManager::Instance().GetIfAlive()) skills->InitSkill(true);
        if (AllySlotManager* allies = AllySlotManager::Instance().GetIfAlive()) allies->InitSkill(true);
    };
    links.sendAccessTime = [](std::int64_t prev, std::function<void(PlayerAccessTimeSetResponse)> reply) {
        // Without a server the reply is never called, so the sender has to manage without an
        // answer.
        if (OrvServerManager* server = OrvServerManager::Instance().GetIfAlive())
            server->API_Player_Access_Time_SetRequest(prev, std::move(reply));
    };
    links.serverSeconds = [] {
        OrvServerManager* server = OrvServerManager::Instance().GetIfAlive();
        // Zero stands for an absent server clock, so a caller cannot tell it from a real reading
        // of zero.
        return server ? server->Server_TimeStamp() : 0.0;
    };
    links.rotationSecond = [] {
        OrvServerManager* server = OrvServerManager::Instance().GetIfAlive();
        return server ? server->Player10RotationAddSecond : 0;
    };
    links.isDevelop = [] {
        // isAlive() is tested first and && stops there, so Instance() is not reached without a
        // scene manager. The answer is then false, as for a build that is not Develop.
        return SceneManager::isAlive() && SceneManager::Instance()->BuildElement == BuildEnvironmentEnum::Develop;
    };
    links.random = [](int min, int maxExclusive) { return Dice().Range(min, maxExclusive); };
    links.sendOfflineReward = [](bool isAd, std::function<void(OfflineRewardResponse)> reply) {
        if (OrvServerManager* server = Server())
            server->API_Offline_RewardRequest(DungeonDataManager::Instance()->GetRewardSecond(), isAd,
                                              std::move(reply));
    };
    // Null means either no item manager or no row for the id, so a caller must check the result
    // before reading it.
    links.itemData = [](int itemId) -> const ItemData* {
        ItemManager* items = ItemManager::Instance().GetIfAlive();
        return items ? items->GetItemData(itemId) : nullptr;
    };
    links.goodsAmount = [](int itemId) {
        PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
        return player ? player->GetGoodsAmount(itemId) : 0.0;
    };
    // This applies less than ApplyPlayerData does: neither quests nor equipment are touched.
    // Without a player manager the whole reply is passed over, and without a knight only level and
    // experience are left alone.
    links.applyOfflineReward = [](const OfflineRewardResponse& reply) {
        PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
        if (!player) return;
        if (reply.knight) {
            player->SetLevel(reply.knight->char_level);
            player->SetExp(reply.knight->char_exp);
        }
        player->SetCurrencyDatas(reply.currency_list);
        player->SetItemDatas(reply.item_list);
    };
    links.sendOfflineLog = [](int skipFlag, int minutes, const std::vector<int>& ids, const std::vector<int>& before,
                              const std::vector<int>& gains, const std::vector<int>& after) {
        if (ThirdPartyLog* log = ThirdPartyLog::Instance().GetIfAlive())
            log->SendLog_OfflineEvent(skipFlag, minutes, ids, before, gains, after);
    };
    links.saveLastOnLineTime = [] {
        OrvServerManager* server = OrvServerManager::Instance().GetIfAlive();
        if (!server) return;
        server->m_saveLastOnLineTime = true;
        // The cast drops the fraction before the time becomes text, so a server time of 1234.9 is
        // saved as "1234".
        server->SetSaveLastOnLineTime(
            base::FormatPattern("{0}", static_cast<std::int64_t>(server->Server_TimeStamp())));
    };
    // Max stands for no current mode, also when the manager is gone, and the HUD is given Farm in
    // its place. Any other mode passes through unchanged, as a plain int.
    manager.App().Service<BattleHudLinks>().CurrentDungeonKinds = [] {
        DungeonManager* self = DungeonManager::Instance().GetIfAlive();
        const DungeonType kind = self ? self->CurrentDungeonKinds() : DungeonType::Max;
        return static_cast<int>(kind == DungeonType::Max ? DungeonType::Farm : kind);
    };
    // The HUD hands back the same plain int, which is cast to DungeonType here. It must therefore
    // be a value of that enum; without the records manager the count is 0.
    manager.App().Service<BattleHudLinks>().GetCurrentDungeonTicketCount = [](int dungeonType) {
        DungeonDataManager* records = DungeonDataManager::Instance().GetIfAlive();
        return records ? records->GetCurrentDungeonTicketCount(static_cast<DungeonType>(dungeonType)) : 0;
    };
}

}  // namespace Varnholt
