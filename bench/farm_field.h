#pragma once
// A farm fight for the benchmarks: the host (drawing or not), the built content and charts, the hero
// with three skills in his deck, the battle camera on a farm stage's map, the HUD the player watches,
// and waves of the stage's monsters kept coming by `FarmWaves` as the farm keeps them coming.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Host;
class ManualClock;
}  // namespace engine

namespace Varnholt {
struct FarmStageData;
class BGManager;
class MonsterController;
}  // namespace Varnholt

namespace Varnholt::Bench {

/// What a field counts while it runs.
struct FarmTally {
    long long spawned = 0;
    long long kills = 0;
    long long bossKills = 0;
    long long heroDeaths = 0;
    long long drops = 0;
    long long frames = 0;
    long long attackFrames = 0;  ///< frames the hero spent swinging
    long long skillFrames = 0;   ///< and casting
};

/// Keeps the stage's monsters coming. In the farm's way, a wave of the stage's size every wave interval
/// while the field has room under the farm's limit, and the boss after every `bossEveryKills` kills; kept
/// full, the field is topped up to the limit at once and holds a boss that does not fall. Kills pay the
/// stage's drops into the drop feed and fly an icon to the hero; a fallen hero starts the stage again.
class FarmWaves : public engine::Component {
public:
    static constexpr int kFieldLimit = 15;  ///< the farm's most monsters on the field, the boss aside

    const FarmStageData* stage = nullptr;
    bool keepFull = false;
    int bossEveryKills = 40;
    FarmTally tally;

    void Start() override;
    void Update() override;

private:
    void QueueMonster(bool boss);
    void OnKill(MonsterController& monster);
    void OnHeroDead();
    int OnField() const;

    double m_nextWave = 0;
    double m_restartAt = -1;
    int m_killsSinceBoss = 0;
    int m_serial = 0;
    bool m_bossUp = false;
};

class FarmField {
public:
    /// Builds the fight on the farm stage of ladder rank `stageRank` (from 0); null, with `error` set,
    /// when the host or the content can't be had.
    static std::unique_ptr<FarmField> Make(bool drawing, bool keepFull, int stageRank, std::string& error);
    ~FarmField();

    /// One frame of 1/60 s of game time.
    void Step();
    /// Loads the named dialogs of the in-game content as the game does, showing them when `show` is set;
    /// false, with `error` set, when one does not load within two seconds.
    bool LoadDialogs(std::span<const std::string_view> names, bool show, std::string& error);
    engine::Host& Host() { return *m_host; }
    FarmWaves& Waves() { return *m_waves; }
    int MonstersOnField() const;
    /// The share of frames so far in which the hero swung (Attack) and cast (Skill).
    double AttackShare() const;
    double SkillShare() const;

private:
    FarmField() = default;
    bool Build(bool keepFull, int stageRank, std::string& error);
    void FillDeck();

    std::unique_ptr<engine::Host> m_host;
    engine::ManualClock* m_clock = nullptr;
    FarmWaves* m_waves = nullptr;
    engine::Ref<BGManager> m_map;
};

}  // namespace Varnholt::Bench
