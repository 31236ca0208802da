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

#include "app/messages/dungeon_messages.h"
#include "app/singletons/mono_singleton.h"
#include "battle/dungeons/dungeon_base.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "net/records/battle_records.h"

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
};

}  // namespace Varnholt
