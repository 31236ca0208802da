#pragma once
// Everything a dungeon run reaches outside itself: the clock, the hero, the monsters, the HUD and its
// dialogs, the mode owner, the player's data, analytics and the server paths of the four dungeons and
// their sweeps. The game's own (`DungeonRunWorld`) goes to the real managers; tests put a recording double
// in its place, so the run's rules play alone.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/messages/dungeon_messages.h"
#include "data/charts/chart_enums.h"
#include "net/records/battle_records.h"

namespace Varnholt {

class PhantomController;
class WellController;

/// The player's data that a finish or sweep reply carries; a list the reply lacks is null.
struct DungeonReplyParts {
    const std::optional<KnightInfo_ServerData>* knight = nullptr;
    const std::vector<PlayerCurrencyInfo_ServerData>* currencies = nullptr;
    const std::vector<ItemResponseInfo_ServerData>* items = nullptr;
    const std::vector<AllyInfo_ServerData>* allies = nullptr;
    const std::vector<EquipDataInfo_ServerData>* equips = nullptr;

    /// The parts of any reply, by the lists it has.
    template <class Reply>
    static DungeonReplyParts Of(const Reply& reply) {
        DungeonReplyParts parts;
        parts.knight = &reply.knight;
        if constexpr (requires { reply.currency_list; }) parts.currencies = &reply.currency_list;
        parts.items = &reply.item_list;
        parts.allies = &reply.ally_list;
        if constexpr (requires { reply.equip_list; }) parts.equips = &reply.equip_list;
        return parts;
    }
};

/// One "log_dg_result" event, in the order the analytics call takes its fields.
struct DungeonResultLog {
    int idx = 0;
    int stage = 0;
    int result = 0;
    int count = 0;
    int grade = 0;
    std::vector<int> reward_type, before_quan, reward_quan, after_quan;
    int keep_quan = 0;
    std::string rec_now, rec_season;
};

class DungeonRunPort {
public:
    template <class R>
    using Answer = std::function<void(R)>;
    using Kills = std::vector<PlayerAllyFriendshipCount>;
    virtual ~DungeonRunPort() = default;

    /// Scaled game time in seconds, and the scaled length of this frame.
    virtual double Now() = 0;
    virtual float DeltaTime() = 0;

    // The hero.
    virtual void ResetPlayer() = 0;
    virtual void StartHunting() = 0;
    virtual void StopPlayer() = 0;
    /// The hero finishes what it is doing, then stands.
    virtual void ActionAndStopPlayer() = 0;

    // The two special opponents; null while there is none (the Well's is made on first use).
    virtual PhantomController* Phantom() = 0;
    virtual WellController* Well() = 0;

    // The monsters. While listening, the port hands kills (and a boss's fall and HP) to the running mode.
    virtual void AddSpawnMonster(int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                                 int localid) = 0;
    virtual void ForceReleaseMonster() = 0;
    virtual void ListenWaveKills(bool on) = 0;
    virtual void ListenBoss(bool on) = 0;

    // Presentation. Dialogs go by their type's name and open and close without animation.
    virtual void OpenDialog(const std::string& name) = 0;
    virtual void CloseDialog(const std::string& name) = 0;
    virtual void DoDungeonFade(bool visible, float duration) = 0;
    virtual void SelectMap(const std::string& mapKey, const std::string& mapName) = 0;
    /// Both decks ready again (`InitSkill(true)`).
    virtual void ReArmDecks() = 0;
    /// A flying icon and a line in the drop feed; the wallet waits for the server.
    virtual void ShowDrop(int itemId, double amount, glm::vec3 position) = 0;
    /// A text of the string chart in the player's language.
    virtual std::string LocalString(const std::string& key) = 0;

    // The mode owner.
    virtual void PlayDungeonEnterDirection(DungeonType type, std::function<void()> onComplete) = 0;
    virtual void ChangeDungeon(DungeonType type, bool needShowDungeonUI) = 0;
    virtual void VisibleDungeonExitPopup(bool visible) = 0;

    // The player's data.
    virtual double GoodsAmount(int itemId) = 0;
    virtual int TicketCount(DungeonType type) = 0;
    virtual Kills AllyKills() = 0;
    virtual void ApplyReply(const DungeonReplyParts& parts) = 0;
    virtual void RefreshQuests(const std::vector<QuestInfo_ServerData>& quests) = 0;
    virtual void DoGuideMission(int questSubType) = 0;

    // Analytics.
    virtual void SendResultLog(const DungeonResultLog& log) = 0;
    virtual void SendSavageAchieved(int best) = 0;
    virtual void SendPhantomAchieved(int best) = 0;
    virtual void SendWellAchieved(int wellId) = 0;

    // The server. A reply comes on a later frame, and never when the request failed on the wire.
    virtual void SendSavageStart(Answer<DungeonSavageBattleStartResponse> reply) = 0;
    virtual void SendSavageFinish(int kills, int finishType, const std::string& token,
                                  Answer<DungeonSavageBattleFinishResponse> reply) = 0;
    virtual void SendSavageSweep(int count, Answer<DungeonSavageBattleSweepResponse> reply) = 0;
    virtual void SendBountyStart(int bountyId, Answer<DungeonBountyBattleStartResponse> reply) = 0;
    virtual void SendBountyFinish(int bountyId, int finishType, const std::string& token, int kills,
                                  Answer<DungeonBountyBattleFinishResponse> reply) = 0;
    virtual void SendPhantomStart(int phantomId, Answer<DungeonPhantomBattleStartResponse> reply) = 0;
    virtual void SendPhantomFinish(int phantomId, int finishType, const std::string& token, int kills,
                                   Answer<DungeonPhantomBattleFinishResponse> reply) = 0;
    virtual void SendPhantomSweep(int phantomId, int count, Answer<DungeonPhantomBattleSweepResponse> reply) = 0;
    virtual void SendWellStart(Answer<DungeonWellBattleStartResponse> reply) = 0;
    virtual void SendWellFinish(double damage, int finishType, const std::string& token, int kills,
                                Answer<DungeonWellBattleFinishResponse> reply) = 0;
    virtual void SendWellSweep(int count, Answer<DungeonWellBattleSweepResponse> reply) = 0;
};

}  // namespace Varnholt
