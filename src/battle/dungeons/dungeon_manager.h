#pragma once
// Owns the one battle mode that runs at a time: switches between modes in a fixed order, ticks the
// current one each frame, plays each mode's music, shows a stage's background map, plays the dungeon
// entry cutscenes and keeps the player's access time on the server fresh with a heartbeat.
//
//   DungeonManager::Instance()->InitPlayDungeon();              // the in-game scene has loaded
//   DungeonManager::Instance()->ChangeDungeon(DungeonType::Farm, false);

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/messages/dungeon_messages.h"
#include "app/singletons/mono_singleton.h"
#include "battle/dungeons/dungeon_base.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "net/records/battle_records.h"
#include "ui/framework/back_key_hold.h"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace Varnholt {

class BGManager;
class FarmStagePort;
class PhantomController;
class WellController;
class DungeonRunPort;
struct ItemData;

/// The item rows and amounts of the offline reward on offer, in the order the stage row lists them.
using OffLineRewardList = std::vector<std::pair<const ItemData*, double>>;

class DungeonManager : public MonoSingleton<DungeonManager> {
public:
    /// What the manager reaches outside battle; `Init` sets the game's own, tests replace them.
    struct Links {
        std::function<void(std::string_view track)> playBGM;
        /// Both decks ready again (`InitSkill(true)`).
        std::function<void()> reArmDecks;
        std::function<void(std::int64_t prev, std::function<void(PlayerAccessTimeSetResponse)> reply)> sendAccessTime;
        /// The server clock in seconds, and the player's slot of the ten seconds.
        std::function<double()> serverSeconds;
        std::function<int()> rotationSecond;
        /// What the map follows: the hero.
        std::function<engine::Ref<engine::GameObject>()> hero;
        /// The build is a Develop one (the keypad's aids act).
        std::function<bool()> isDevelop;
        /// A uniform integer in [min, maxExclusive), for the music pick.
        std::function<int(int min, int maxExclusive)> random;

        // The offline reward's neighbours (dungeon_manager_offline.cpp).
        std::function<void(bool isAd, std::function<void(OfflineRewardResponse)> reply)> sendOfflineReward;
        std::function<const ItemData*(int itemId)> itemData;
        std::function<double(int itemId)> goodsAmount;
        /// The hero's level and experience, the currencies and the items of a claim's reply.
        std::function<void(const OfflineRewardResponse&)> applyOfflineReward;
        std::function<void(int skipFlag, int minutes, const std::vector<int>& ids, const std::vector<int>& before,
                           const std::vector<int>& gains, const std::vector<int>& after)>
            sendOfflineLog;
        /// From now on every reply stores the last on-line time, starting with the server time now.
        std::function<void()> saveLastOnLineTime;
    } links;

    /// The farm plays one of these two, with even chance.
    static constexpr std::string_view kFarmTrackLong = "Cinematic Trailer 1 min";
    static constexpr std::string_view kFarmTrackShort = "40 sec Version";

    DungeonManager();
    ~DungeonManager() override;

    void InitPlayDungeon();
    /// Ignored while a switch runs or when no mode of the type exists.
    void ChangeDungeon(DungeonType dungeonKinds, bool needShowDungeonUI);
    DungeonType CurrentDungeonKinds() const { return m_currentDungeonKinds; }
    Dungeon_Base* CurrentDungeonLogic() const { return m_currentDungeonLogic; }
    bool BlockDungeonChange() const { return m_blockDungeonChange; }
    void PlayerDead();
    void ResetBGManager();
    void SelectMap(std::string mapKey, std::string mapName);
    void PlayDungeonEnterDirection(DungeonType dungeonType, std::function<void()> onComplete);
    void VisibleDungeonExitPopup(bool visible);
    /// The Phantom boss, made at `Init` from its template, given the hero and kept inactive.
    engine::Ref<PhantomController> GetPhantomController() const { return m_phantomController; }
    /// The Well target: made from its template on the first call, then kept inactive.
    engine::Ref<WellController> GetWellController();

    /// Puts a mode in the table, replacing the one of its type.
    void SetDungeonLogic(DungeonType type, std::unique_ptr<Dungeon_Base> logic);
    Dungeon_Base* GetDungeonLogic(DungeonType type) const;
    engine::Ref<BGManager> GetBGManager() const { return m_bgManager; }
    const std::string& LastBGName() const { return m_lastBGName; }
    std::int64_t PrevAccessTimestamp() const { return m_prev_access_timestamp; }

    // A test map that replaces every requested one (scene settings).
    bool ShowTestBG = false;
    std::string TestBGResMapKey;
    std::string TestBGResMapName;

    /// The Develop build's keypad aids, acting on release: plus and minus step the time scale (never
    /// below 0), Enter puts it back to 1, and 6 sends the heartbeat at once.
    void DevelopKeys(const engine::Input& input);

    void Update() override;

    // The offline reward. An access-time reply that grants more than a minute offers it: the dialog
    // opens with the reward of the highest stage reached, and one back-key action claims it plainly.
    void CheckOffLineReward(const PlayerAccessTimeSetResponse& reply);
    /// The plain claim; ignored while a claim is on its way or when nothing is on offer.
    void PushReward();
    /// The claim after a rewarded ad; the same guards.
    void PushAdReward();
    void API_Offline_RewardResponse(const OfflineRewardResponse& reply);
    const OffLineRewardList& OffLineReward() const { return m_offLineReward; }
    bool OffLineRewardOffered() const { return m_offLineRewardOffered; }
    bool SendingOffLineReward() const { return m_benSendOfflineReward; }

protected:
    void Init() override;
    void Release() override;

private:
    engine::Routine ChangeDungeonRoutine(bool needShowDungeonUI);
    engine::Routine SendAccessTime();
    engine::Routine PlayDirection(engine::Ref<engine::GameObject> cutscene, std::function<void()> onComplete);
    void RequestAccessTime(std::function<void()> afterReply);
    void PlayDungeonMusic();
    /// Builds a boss template of the in-game content under the manager, inactive; null when it is missing.
    engine::GameObject* BuildBoss(std::string_view name);
    void MakePhantomController();

    DungeonType m_currentDungeonKinds = DungeonType::Max;
    Dungeon_Base* m_currentDungeonLogic = nullptr;
    std::map<DungeonType, std::unique_ptr<Dungeon_Base>> m_dungeonLogic_Dic;
    engine::Ref<BGManager> m_bgManager;
    bool m_blockDungeonChange = false;
    engine::RoutineHandle m_dungeonChange;
    Event::VisibleDungeonExitPopupMsg m_visibleDungeonExitPopupMsg;
    std::string m_lastBGName;
    std::map<DungeonType, engine::Ref<engine::GameObject>> m_dungeonEnterObj;
    std::int64_t m_prev_access_timestamp = 0;
    engine::Seconds m_player_Access_Time_Set_Delay{60};
    std::unique_ptr<FarmStagePort> m_farmPort;
    engine::Ref<PhantomController> m_phantomController;
    engine::Ref<WellController> m_wellController;
    std::unique_ptr<DungeonRunPort> m_dungeonPort;

    void SendOffLineReward(bool isAd);
    void FillOffLineReward();
    OffLineRewardList m_offLineReward;
    bool m_isAdOffLineReward = false;
    bool m_benSendOfflineReward = false;
    /// Access-time replies heard while the claim waits: a claim whose answer was lost to an HTTP error
    /// would otherwise leave the window with no way out for the rest of the run.
    int m_offLineClaimWaits = 0;
    /// An offer stands from its dialog's opening to the claim's reply.
    bool m_offLineRewardOffered = false;
    /// The one back-key claim of the offer on show: pushed once however often the offer comes, taken
    /// back by its ticket, so that no other panel's action goes and no stray claim is left behind.
    BackKeyHold m_offLineRewardBackKey;
    Event::SetOffLineRewardMsg m_setOffLineRewardMsg;
};

}  // namespace Varnholt
