#pragma once
// Where the player stands on the ladder of farming stages and in the dungeons, and the two time readings
// of this run that the offline reward works from. One lives with each application for the whole run, so
// a test starts from the defaults; the login snapshot and the battle replies fill it.
//
//   DungeonDataContainer& records = DungeonDataContainer::Current();
//   records.Farm_Progress_Stage_Id = reply.knight->farm_progress_stage_id;

#include <cstdint>

namespace engine {
class Application;
}

namespace Varnholt {

struct DungeonDataContainer {
    explicit DungeonDataContainer(engine::Application&) {}
    /// The records of the application, made on first use.
    static DungeonDataContainer& Of(engine::Application& app);
    static DungeonDataContainer& Current();

    /// The highest farm stage whose boss was cleared.
    int Farm_Clear_Max_Stage_Id = 1;
    /// The stage the farm fights now.
    int Farm_Progress_Stage_Id = 1;
    /// The highest stage the player may enter.
    int Farm_Reach_Max_Stage_Id = 1;
    bool AutoBossChallenge = false;
    /// Server seconds; -1 when the previous run stored none.
    double LastOnLineTime = -1;
    /// Set once the run's first reply has given the two readings.
    bool SavedApplicationStartTime = false;
    /// Server time of the run's first reply; -1 until then.
    double ApplicationStartTime = -1;
    /// Off-line seconds of the last access-time reply that granted more than a minute.
    std::int64_t OffLineSecond = 0;

    int Savage_Monster_Best_Kill_Count = 0;
    int Phantom_Best_Id = -1;
    double Well_Best_Damage = 0;
    int Bounty_Best_Id = 0;
};

}  // namespace Varnholt
