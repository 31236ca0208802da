// The dungeon runs' port over the game's managers.

#include "battle/dungeons/dungeon_run_world.h"

#include "base/log.h"
#include "battle/boss/phantom_controller.h"
#include "battle/boss/well_controller.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "battle/dungeons/dungeon_run.h"
#include "battle/dungeons/farm_stage_world.h"
#include "battle/monster/monster_controller.h"
#include "battle/monster/monster_manager.h"
#include "data/local_string_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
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

// Carries out a dungeon run's requests through the game's live managers, the farm's battle links
// and the server client, finding each of them afresh on every call instead of keeping pointers.
// Control also flows back: monster events subscribed here look up the running dungeon at the
// moment they fire and hand it the kill, the boss's fall or its HP. When a manager is gone, a
// command does nothing and a query answers with null, zero, an empty list or the text key itself.
// The only state kept between calls is the owner and three subscription ids.
engine::Application& App() { return engine::Application::Current(); }

// Calling an empty std::function throws, so a link that nothing has filled yet is skipped and the
// request has no effect.
void Call(const std::function<void()>& link) {
    if (link) link();
}

// Asks isAlive before it touches Instance, and yields null when the manager is gone, so each
// caller tests the result.
DungeonManager* Manager() { return DungeonManager::isAlive() ? DungeonManager::Instance().GetIfAlive() : nullptr; }

/// The running mode when it is a dungeon run.
DungeonRun* CurrentRun() {
    DungeonManager* manager = Manager();
    // The cast gives null both when no mode is running and when the running mode is not a
    // DungeonRun, so events that arrive then are dropped by the callers' null test.
    return manager ? dynamic_cast<DungeonRun*>(manager->CurrentDungeonLogic()) : nullptr;
}

glm::vec3 Where(const MonsterController& monster) { return monster.Owner().GetTransform().Position(); }

// On null the sender returns without using its reply callback, so the run gets no answer at all,
// not even a failed one. The log line is the only trace of it.
OrvServerManager* Server() {
    OrvServerManager* server = OrvServerManager::Instance().GetIfAlive();
    if (!server) base::Error("no server client: the dungeon's request is not sent");
    return server;
}

class DungeonRunWorld : public DungeonRunPort {
public:
    // Keeps a reference, not a copy, so the owner must live longer than this object.
    explicit DungeonRunWorld(const engine::Object& owner) : m_owner(owner) {}

    double Now() override { return App().GetTime().time; }
    float DeltaTime() override { return static_cast<float>(App().GetTime().deltaTime); }

    // The hero's and the monsters' calls are the farm's links, which the battle's connector fills.
    void ResetPlayer() override { Call(Links().resetPlayer); }
    void StartHunting() override { Call(Links().startHunting); }
    void StopPlayer() override { Call(Links().stopPlayer); }
    void ActionAndStopPlayer() override { Call(Links().actionAndStopPlayer); }
    PhantomController* Phantom() override {
        DungeonManager* manager = Manager();
        return manager ? manager->GetPhantomController().GetIfAlive() : nullptr;
    }
    WellController* Well() override {
        DungeonManager* manager = Manager();
        return manager ? manager->GetWellController().GetIfAlive() : nullptr;
    }
    void AddSpawnMonster(int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                         int localid) override {
        // Tested by hand because Call only takes links without arguments.
        if (Links().addSpawnMonster) Links().addSpawnMonster(monsterid, atk, hp, direction, isboss, localid);
    }
    void ForceReleaseMonster() override { Call(Links().forceReleaseMonster); }
    // Drops the old subscription before it adds a new one, so turning listening on twice still
    // leaves one listener and a kill is counted once. With the monster manager gone it returns
    // early and leaves the id as it was.
    void ListenWaveKills(bool on) override {
        if (!MonsterManager::isAlive()) return;
        MonsterManager::SendKillMonster& event = MonsterManager::Instance()->m_sendKillMonster;
        event.Remove(m_waveKill);
        m_waveKill = 0;
        if (on)
            m_waveKill = event.Add(m_owner, [](MonsterController& monster) {
                // The lambda captures nothing and asks for the current run on each kill, so it
                // holds no pointer to a run that may have ended since. The local id lets the run
                // find the chart row the monster came from.
                if (DungeonRun* run = CurrentRun()) run->RecvWaveDeadMonster(monster.LocalID(), Where(monster));
            });
    }
    // Treats the boss's fall and its HP as a pair: both old subscriptions go first, then both are
    // added or neither is.
    void ListenBoss(bool on) override {
        if (!MonsterManager::isAlive()) return;
        MonsterManager& monsters = *MonsterManager::Instance();
        monsters.m_sendKillBoss.Remove(m_bossKill);
        monsters.m_sendBossHp.Remove(m_bossHp);
        // Cleared before the early return, so that after switching off no id of a removed listener
        // is left to be removed again.
        m_bossKill = m_bossHp = 0;
        if (!on) return;
        m_bossKill = monsters.m_sendKillBoss.Add(m_owner, [](MonsterController& monster) {
            if (DungeonRun* run = CurrentRun()) run->RecvDeadBoss(Where(monster));
        });
        m_bossHp = monsters.m_sendBossHp.Add(m_owner, [](double current, double max) {
            if (DungeonRun* run = CurrentRun()) run->RecvBossHP(current, max);
        });
    }

    // The dialog's name serves as the address on the message bus, so nothing here needs the
    // dialog's class.
    void OpenDialog(const std::string& name) override { App().GetBus().Send(name, UI::Event::ShowDialogMsg(false)); }
    void CloseDialog(const std::string& name) override { App().GetBus().Send(name, UI::Event::HideDialogMsg(false)); }
    void DoDungeonFade(bool visible, float duration) override { GlobalContent::DoDungeonFade(visible, duration); }
    void SelectMap(const std::string& mapKey, const std::string& mapName) override {
        if (DungeonManager* manager = Manager()) manager->SelectMap(mapKey, mapName);
    }
    // The two decks are handled apart, so one missing manager does not keep the other deck from
    // being made ready.
    void ReArmDecks() override {
        if (SkillSlotManager* skills = SkillSlotManager::Instance().GetIfAlive()) skills->InitSkill(true);
        if (AllySlotManager* allies = AllySlotManager::Instance().GetIfAlive()) allies->InitSkill(true);
    }
    void ShowDrop(int itemId, double amount, glm::vec3 position) override {
        if (ItemManager* items = ItemManager::Instance().GetIfAlive())
            items->SetFarmMonsterReward(itemId, amount, position.x, position.y, position.z);
    }
    std::string LocalString(const std::string& key) override {
        // Falls back to the key: without the string manager, the title asked for as
        // "Dungeon_Savage" is shown as just that text.
        return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : key;
    }

    void PlayDungeonEnterDirection(DungeonType type, std::function<void()> onComplete) override {
        // The callback is handed over to the manager. If there is no manager, it is never called,
        // and whatever the run has put in it does not happen.
        if (DungeonManager* manager = Manager()) manager->PlayDungeonEnterDirection(type, std::move(onComplete));
    }
    void ChangeDungeon(DungeonType type, bool needShowDungeonUI) override {
        if (DungeonManager* manager = Manager()) manager->ChangeDungeon(type, needShowDungeonUI);
    }
    void VisibleDungeonExitPopup(bool visible) override {
        if (DungeonManager* manager = Manager()) manager->VisibleDungeonExitPopup(visible);
    }

    double GoodsAmount(int itemId) override {
        PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
        return player ? player->GetGoodsAmount(itemId) : 0;
    }
    int TicketCount(DungeonType type) override {
        DungeonDataManager* records = DungeonDataManager::Instance().GetIfAlive();
        // Without the records the count is 0, which a caller cannot tell from a player who has no
        // tickets left.
        return records ? records->GetCurrentDungeonTicketCount(type) : 0;
    }
    // The finish and sweep requests below call this themselves at the moment of sending, so a run
    // never passes ally kills in. Start requests do not carry them.
    Kills AllyKills() override {
        if (AllyDataManager* allies = AllyDataManager::Instance().GetIfAlive()) return allies->FriendshipCounts();
        return {};
    }
    // The parts are pointers into the reply, so this must run while the reply still exists. Each
    // part is applied on its own: a reply type without an equip list, for example, leaves the
    // equipment untouched while its items are still stored. A list that is present but empty is
    // still passed on.
    void ApplyReply(const DungeonReplyParts& parts) override {
        if (PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive()) {
            // Two tests for two cases: the pointer is null when no knight part was given, and the
            // optional behind it is empty when the reply came without a knight.
            if (parts.knight && *parts.knight) {
                player->SetLevel((*parts.knight)->char_level);
                player->SetExp((*parts.knight)->char_exp);
            }
            if (parts.currencies) player->SetCurrencyDatas(*parts.currencies);
            if (parts.items) player->SetItemDatas(*parts.items);
        }
        if (AllyDataManager* allies = AllyDataManager::Instance().GetIfAlive(); allies && parts.allies)
            allies->RefreshAllyDataInfo(*parts.allies);
        if (EquipDataManager* equip = EquipDataManager::Instance().GetIfAlive(); equip && parts.equips)
            equip->RefreshEquipInfo(*parts.equips);
    }
    void RefreshQuests(const std::vector<QuestInfo_ServerData>& quests) override {
        PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
        // The link is tested as well as the player, since calling it unfilled would throw.
        if (player && player->links.refreshQuests) player->links.refreshQuests(quests);
    }
    void DoGuideMission(int questSubType) override {
        PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
        if (player && player->links.doGuideMission) player->links.doGuideMission(questSubType);
    }

    // The fields go by position, and many neighbours share a type: five ints in a row, then four
    // int vectors. Swapping two of them still compiles and only shows up as wrong analytics, so
    // keep the order of DungeonResultLog.
    void SendResultLog(const DungeonResultLog& log) override {
        if (ThirdPartyLog* sink = ThirdPartyLog::Instance().GetIfAlive())
            sink->SendLog_Dg_ResultEvent(log.idx, log.stage, log.result, log.count, log.grade, log.reward_type,
                                         log.before_quan, log.reward_quan, log.after_quan, log.keep_quan, log.rec_now,
                                         log.rec_season);
    }
    void SendSavageAchieved(int best) override {
        if (ThirdPartyLog* sink = ThirdPartyLog::Instance().GetIfAlive()) sink->SendSavage_AchievedEvent(best);
    }
    void SendPhantomAchieved(int best) override {
        if (ThirdPartyLog* sink = ThirdPartyLog::Instance().GetIfAlive()) sink->SendPhantom_AchievedEvent(best);
    }
    void SendWellAchieved(int wellId) override {
        if (ThirdPartyLog* sink = ThirdPartyLog::Instance().GetIfAlive()) sink->SendWell_AchievedEvent(wellId);
    }

    void SendSavageStart(Answer<DungeonSavageBattleStartResponse> reply) override {
        if (OrvServerManager* server = Server()) server->API_Dungeon_Savage_Battle_StartRequest(std::move(reply));
    }
    // The server call wants the ally kills first, then the kill count and finish type. Those last
    // two are both ints, so the compiler will not notice if they trade places.
    void SendSavageFinish(int kills, int finishType, const std::string& token,
                          Answer<DungeonSavageBattleFinishResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Savage_Battle_FinishRequest(AllyKills(), kills, finishType, token, std::move(reply));
    }
    void SendSavageSweep(int count, Answer<DungeonSavageBattleSweepResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Savage_Battle_SweepRequest(count, AllyKills(), std::move(reply));
    }
    void SendBountyStart(int bountyId, Answer<DungeonBountyBattleStartResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Bounty_Battle_StartRequest(bountyId, std::move(reply));
    }
    // Unlike the Savage finish, the kill count goes last here, after the token, and the bounty id
    // leads.
    void SendBountyFinish(int bountyId, int finishType, const std::string& token, int kills,
                          Answer<DungeonBountyBattleFinishResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Bounty_Battle_FinishRequest(bountyId, AllyKills(), finishType, token, kills,
                                                            std::move(reply));
    }
    void SendPhantomStart(int phantomId, Answer<DungeonPhantomBattleStartResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Phantom_Battle_StartRequest(phantomId, std::move(reply));
    }
    void SendPhantomFinish(int phantomId, int finishType, const std::string& token, int kills,
                           Answer<DungeonPhantomBattleFinishResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Phantom_Battle_FinishRequest(phantomId, AllyKills(), finishType, token, kills,
                                                             std::move(reply));
    }
    // The id and the count are both ints and come before the ally kills, while the Savage and Well
    // sweeps have no id and start with the count.
    void SendPhantomSweep(int phantomId, int count, Answer<DungeonPhantomBattleSweepResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Phantom_Battle_SweepRequest(phantomId, count, AllyKills(), std::move(reply));
    }
    void SendWellStart(Answer<DungeonWellBattleStartResponse> reply) override {
        if (OrvServerManager* server = Server()) server->API_Dungeon_Well_Battle_StartRequest(std::move(reply));
    }
    // Damage takes the first place in this request, ahead of the ally kills; the kill count still
    // follows the token.
    void SendWellFinish(double damage, int finishType, const std::string& token, int kills,
                        Answer<DungeonWellBattleFinishResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Well_Battle_FinishRequest(damage, AllyKills(), finishType, token, kills,
                                                          std::move(reply));
    }
    void SendWellSweep(int count, Answer<DungeonWellBattleSweepResponse> reply) override {
        if (OrvServerManager* server = Server())
            server->API_Dungeon_Well_Battle_SweepRequest(count, AllyKills(), std::move(reply));
    }

private:
    // Fetched on each use, so links that the battle's connector fills after this object is made
    // are still picked up.
    static FarmBattleLinks& Links() { return FarmBattleLinks::Of(App()); }

    const engine::Object& m_owner;
    // Zero stands for no subscription. Wave and boss ids are kept apart so that each kind of
    // listening can be switched without touching the other.
    engine::ListenerId m_waveKill = 0, m_bossKill = 0, m_bossHp = 0;
};

}  // namespace

// The class is local to this source, so callers only see the port. The caller owns the result.
std::unique_ptr<DungeonRunPort> MakeDungeonRunWorld(const engine::Object& owner) {
    return std::make_unique<DungeonRunWorld>(owner);
}

}  // namespace Varnholt
