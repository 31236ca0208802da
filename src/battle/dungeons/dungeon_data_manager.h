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

#include "app/messages/dungeon_messages.h"
#include "app/messages/server_reply_messages.h"
#include "app/singletons/mono_singleton.h"
#include "battle/dungeons/dungeon_data_container.h"
#include "data/charts/dungeon_rows.h"
#include "net/records/battle_records.h"
#include "player/chart_handle.h"

namespace Varnholt {

class FarmStageLocalChart;
class DungeonSavageRewardLocalChart;
class DungeonBountyLocalChart;
class DungeonPhantomLocalChart;
class DungeonWellLocalChart;
class DungeonRunPort;
struct FarmStageData;
struct DungeonSavageRewardData;
struct DungeonBountyData;
struct DungeonPhantomData;
struct DungeonWellData;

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

    // The dungeon records and their chart lookups; a row that is not there is null.
    int GetSavageHighestScore() const { return Records().Savage_Monster_Best_Kill_Count; }
    /// Keeps the higher of the record and `score`.
    void SetSavageHighestScore(int score);
    /// The savage reward row of the highest farm stage reached.
    const DungeonSavageRewardData* GetSavageRewardData() const;
    int GetBountyLastClearStage() const { return Records().Bounty_Best_Id; }
    /// The row at the record's list position, or the last row once the record is at or past the end.
    const DungeonBountyData* GetBountyDungeonStartStage() const;
    bool IsCanChallenge(const DungeonBountyData& row) const;
    bool IsClearStage(const DungeonBountyData& row) const;
    const DungeonBountyData* GetPrevBountyData(const DungeonBountyData& row) const { return row.PrevData; }
    const DungeonBountyData* GetNextBountyData(const DungeonBountyData& row) const { return row.NextData; }
    void SetBountyBestID(int id) { Records().Bounty_Best_Id = id; }
    int GetHighestPhantomStep() const { return Records().Phantom_Best_Id; }
    /// Null with no progress; else the row at the record's list position, or the last row past the end.
    const DungeonPhantomData* GetPhantomDungeonStartUIData() const;
    /// The row a Phantom run starts with.
    const DungeonPhantomData* GetChallengePhantomStep() const;
    const DungeonPhantomData* GetPhantomData(int phantomid) const;
    void SetHightestPhantomStep(int dungeonid) { Records().Phantom_Best_Id = dungeonid; }
    double GetWell_HighestDamage() const { return Records().Well_Best_Damage; }
    void SetWell_HighestDamage(double damage) { Records().Well_Best_Damage = damage; }
    const DungeonWellData* GetWellFirstData() const;
    /// The first tier whose threshold the record has not passed yet (the first one while it is reached).
    const DungeonWellData* GetWellBestRewardData() const;

    // Tickets and sweeps.
    int GetDungeonEnterTicketCount(DungeonType type) const;
    int GetCurrentDungeonTicketCount(DungeonType type) const;
    bool IsCanSweep(DungeonType type) const;
    void API_Dungeon_Savage_Battle_SweepRequest(int sweep_count);
    void API_Dungeon_Phantom_Battle_SweepRequest(int sweep_count);
    void API_Dungeon_Well_Battle_SweepRequest(int sweep_count);
    void API_Dungeon_Savage_Battle_SweepResponse(const DungeonSavageBattleSweepResponse& reply);
    void API_Dungeon_Phantom_Battle_SweepResponse(const DungeonPhantomBattleSweepResponse& reply);
    void API_Dungeon_Well_Battle_SweepResponse(const DungeonWellBattleSweepResponse& reply);

    /// What the sweeps reach outside: the battle's mode owner sets the game's own, a test its double.
    DungeonRunPort* runPort = nullptr;

protected:
    void Init() override;

private:
    const FarmStageData* StageById(int id) const;
    /// The shared part of the three sweep replies; false when the reply carries an error.
    template <class Reply>
    void SweepReplied(DungeonType type, bool& ban, const Reply& reply, int questSubType);
    void SendSweepLog(DungeonType type);
};

}  // namespace Varnholt
