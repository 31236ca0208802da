#pragma once
// The facade over the farm and dungeon records and the farm stage chart: stage ids to chart rows, the
// move to the next stage after a boss clear, the automatic boss challenge kept in the preferences, and
// the offline reward time. What it tells other parts (the pass, the guide) goes through `links`.
//
//   engine::Ref<DungeonDataManager> farm = DungeonDataManager::Instance();
//   farm->SetNextCurrentFarmStage();                       // after a boss clear
//   const FarmStageData* stage = farm->GetFarmProgressStageData();

#include <cstdint>
#include <functional>
#include <vector>

#include "app/messages/server_reply_messages.h"
#include "app/singletons/mono_singleton.h"
#include "battle/dungeons/dungeon_data_container.h"
#include "player/chart_handle.h"

namespace Varnholt {

class FarmStageLocalChart;
class DungeonSavageRewardLocalChart;
class DungeonBountyLocalChart;
class DungeonPhantomLocalChart;
class DungeonWellLocalChart;
struct FarmStageData;

/// What the farm records tell their neighbours; an unset one is skipped.
struct DungeonDataLinks {
    /// The pass count of a quest sub type (the clear-max stage for BestStageUpdate).
    std::function<void(int questSubType, double count)> setPassCount;
    /// The tutorial guide's stage-clear step.
    std::function<void()> checkClearFarmStage;
};

class DungeonDataManager : public MonoSingleton<DungeonDataManager> {
public:
    DungeonDataLinks links;

    ChartHandle<FarmStageLocalChart> m_farmStageLocalChart;
    ChartHandle<DungeonSavageRewardLocalChart> m_dungeonSavageRewardLocalChart;
    ChartHandle<DungeonBountyLocalChart> m_dungeonBountyLocalChart;
    ChartHandle<DungeonPhantomLocalChart> m_dungeonPhantomLocalChart;
    ChartHandle<DungeonWellLocalChart> m_dungeonWellLocalChart;

    // What a sweep keeps between its request and its reward display.
    int m_sweep_count = 0;
    std::vector<int> reward_type;
    std::vector<int> before_quan;
    std::vector<int> reward_quan;
    std::vector<int> after_quan;
    Event::ShowDungeonSweepRewardMsg showDungeonSweepRewardMsg;

    /// Where the developer stage jump leads.
    int Cheat_JumpStageID = 1;
    bool m_banSavageBattleSweep = false;
    bool m_banPhantomeBattleSweep = false;
    bool m_banWellBattleSweep = false;

    DungeonDataContainer& Records() const;

    /// Copies the stage and dungeon records of the login snapshot's knight, then puts a progress or
    /// reach-max stage below 1 on the chart's first stage.
    void SetLoginRecords(int clearMax, int progress, int reachMax, int savageBestKills, int phantomBest, int bountyBest,
                         double wellBestDamage);

    /// Takes a clear-max id the chart knows, with the pass count and the guide's stage-clear check;
    /// an unknown id changes nothing.
    void SetFarmClearMaxStage(int stageID);
    /// The same for a row, without the guide's check; null changes nothing.
    void SetFarmClearMaxStage(const FarmStageData* stagedata);
    void SetFarmProgressStage(const FarmStageData* stagedata);
    void SetFarmReachMaxStageStage(const FarmStageData* stagedata);
    int GetFarmReachMaxStageID() const { return Records().Farm_Reach_Max_Stage_Id; }
    int GetMaxClearFarmStageStep() const { return Records().Farm_Clear_Max_Stage_Id; }

    /// The chart's first stage; null only when the chart is missing or empty, which is logged.
    const FarmStageData* GetFirstFarmStageData() const;
    const FarmStageData* GetFarmClearMaxStageData() const;
    const FarmStageData* GetFarmProgressStageData() const;
    const FarmStageData* GetFarmReachMaxStageData() const;
    const FarmStageData* GetFarmStageData_InDexID(int idx) const;
    /// Moves the progress stage one rank up the ladder; on the last stage it stays.
    void SetNextCurrentFarmStage();

    bool GetFarmAutoBossChallengeMode() const { return Records().AutoBossChallenge; }
    /// Sets the switch and writes it to the preferences at once.
    void SetFarmAutoBossChallengeMode(bool on);
    /// Developer aid: every stage below the jump's target counts as cleared. Develop builds only.
    void Cheat_JumpStage();

    double GetLastOnLineTimeSec() const { return Records().LastOnLineTime; }
    double GetApplicationStartTimeSec() const { return Records().ApplicationStartTime; }
    /// The granted off-line seconds, at most the rule's cap.
    int GetRewardSecond() const;
    int GetRewardMinutes() const { return GetRewardSecond() / 60; }
    bool NeedOffLineReward() const { return GetRewardSecond() >= 60; }

protected:
    void Init() override;

private:
    const FarmStageData* StageById(int id) const;
};

}  // namespace Varnholt
