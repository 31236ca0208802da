// The farm records' set-up, their stage operations and the offline reward time.

#include "battle/dungeons/dungeon_data_manager.h"

#include <algorithm>
#include <limits>

#include "app/define.h"
#include "app/scenes/scene_manager.h"
#include "app/settings/preference_store.h"
#include "base/log.h"
#include "data/charts/dungeon_bounty_local_chart.h"
#include "data/charts/dungeon_phantom_local_chart.h"
#include "data/charts/dungeon_savage_reward_local_chart.h"
#include "data/charts/dungeon_well_local_chart.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/live_rows.h"

namespace Varnholt {

// Reads and changes the application's farm and dungeon records, using the farm stage chart to turn
// ids into rows. The records hold only ids, so the getters look their row up afresh and may return
// null, while the setters that take a row ignore a null one; a lookup can thus be passed straight
// on. Login values overwrite the records, and a clear is also announced through `links`. The auto
// boss challenge flag is kept in the preferences as well, from which it is restored here.
void DungeonDataManager::Init() {
    // The tables are looked up when first used, so a manager made before the charts still finds them.
    Records().AutoBossChallenge = PreferenceStore::GetInt(Define::AutoBossChallengeModeKey, 0) != 0;
}

// Goes through this manager's own application, not the current one, so its reads and writes stay
// with one game.
DungeonDataContainer& DungeonDataManager::Records() const { return DungeonDataContainer::Of(App()); }

// Stores the values as given, then repairs only a progress or reach id below 1. With a first stage
// of 1, progress 5 and reach 0 become 5 and 1; the cleared stage is not repaired.
void DungeonDataManager::SetLoginRecords(int clearMax, int progress, int reachMax, int savageBestKills, int phantomBest,
                                         int bountyBest, double wellBestDamage) {
    DungeonDataContainer& records = Records();
    records.Farm_Clear_Max_Stage_Id = clearMax;
    records.Farm_Progress_Stage_Id = progress;
    records.Farm_Reach_Max_Stage_Id = reachMax;
    records.Savage_Monster_Best_Kill_Count = savageBestKills;
    records.Phantom_Best_Id = phantomBest;
    records.Bounty_Best_Id = bountyBest;
    records.Well_Best_Damage = wellBestDamage;
    // A new player's knight names no stage yet: he starts on the first one.
    if (records.Farm_Progress_Stage_Id >= 1 && records.Farm_Reach_Max_Stage_Id >= 1) return;
    // Looked up only when an id needs repair, so other logins neither touch the chart nor log its
    // absence. Without a first stage the ids stay below 1.
    const FarmStageData* first = GetFirstFarmStageData();
    if (!first) return;
    if (records.Farm_Progress_Stage_Id < 1) records.Farm_Progress_Stage_Id = first->FarmStageID;
    if (records.Farm_Reach_Max_Stage_Id < 1) records.Farm_Reach_Max_Stage_Id = first->FarmStageID;
}

const FarmStageData* DungeonDataManager::StageById(int id) const {
    const FarmStageLocalChart* chart = m_farmStageLocalChart.get();
    return chart ? chart->GetStageData(id) : nullptr;
}

// An unknown id changes nothing and announces nothing. The check link runs last, so its handler
// already reads the new cleared stage; the overload taking a row does not call it.
void DungeonDataManager::SetFarmClearMaxStage(int stageID) {
    const FarmStageData* row = StageById(stageID);
    if (!row) return;
    SetFarmClearMaxStage(row);
    if (links.checkClearFarmStage) links.checkClearFarmStage();
}

void DungeonDataManager::SetFarmClearMaxStage(const FarmStageData* stagedata) {
    if (!stagedata) return;
    // No comparison is made with the former value, so a lower stage would replace a higher one;
    // callers must pass the new maximum.
    Records().Farm_Clear_Max_Stage_Id = stagedata->FarmStageID;
    if (links.setPassCount)
        links.setPassCount(static_cast<int>(QuestSubTypeNameEnum::BestStageUpdate), stagedata->FarmStageID);
}

void DungeonDataManager::SetFarmProgressStage(const FarmStageData* stagedata) {
    if (stagedata) Records().Farm_Progress_Stage_Id = stagedata->FarmStageID;
}

void DungeonDataManager::SetFarmReachMaxStageStage(const FarmStageData* stagedata) {
    if (stagedata) Records().Farm_Reach_Max_Stage_Id = stagedata->FarmStageID;
}

const FarmStageData* DungeonDataManager::GetFirstFarmStageData() const {
    const FarmStageLocalChart* chart = m_farmStageLocalChart.get();
    // The empty test must come before `front()`, which is undefined on an empty list.
    if (!chart || chart->GetFarmStageAllList().empty()) {
        base::Error("the farm stage chart is missing or empty, so there is no first stage");
        return nullptr;
    }
    return chart->GetFarmStageAllList().front();
}

const FarmStageData* DungeonDataManager::GetFarmClearMaxStageData() const {
    return StageById(Records().Farm_Clear_Max_Stage_Id);
}
const FarmStageData* DungeonDataManager::GetFarmProgressStageData() const {
    return StageById(Records().Farm_Progress_Stage_Id);
}
const FarmStageData* DungeonDataManager::GetFarmReachMaxStageData() const {
    return StageById(Records().Farm_Reach_Max_Stage_Id);
}

// Takes the row's position number, not its stage id; `SetNextCurrentFarmStage` relies on this to
// find the neighbouring row.
const FarmStageData* DungeonDataManager::GetFarmStageData_InDexID(int idx) const {
    const FarmStageLocalChart* chart = m_farmStageLocalChart.get();
    return chart ? chart->GetStageData_InDexID(idx) : nullptr;
}

// Steps by position and stores the id found there, so stage ids need not be consecutive: from
// position 7 it looks up 8 and takes that row's `FarmStageID`. The limit test keeps the `+ 1` from
// overflowing.
void DungeonDataManager::SetNextCurrentFarmStage() {
    const FarmStageData* current = GetFarmProgressStageData();
    if (!current || current->DataIdxNumber == std::numeric_limits<int>::max()) return;
    // On the last stage there is no next one: the farm keeps fighting there.
    if (const FarmStageData* next = GetFarmStageData_InDexID(current->DataIdxNumber + 1))
        Records().Farm_Progress_Stage_Id = next->FarmStageID;
}

// Writes both copies: the record for this run, and the preference, as 1 or 0, for `Init` to read
// on the next.
void DungeonDataManager::SetFarmAutoBossChallengeMode(bool on) {
    Records().AutoBossChallenge = on;
    PreferenceStore::SetInt(Define::AutoBossChallengeModeKey, on ? 1 : 0);
}

void DungeonDataManager::Cheat_JumpStage() {
    if (!SceneManager::isAlive() || SceneManager::Instance()->BuildElement != BuildEnvironmentEnum::Develop) {
        base::Warn("the stage jump is a developer aid of Develop builds");
        return;
    }
    // With a jump to 50, stage 49 counts as cleared and 50 as reachable. Writing the records
    // directly skips the links and the chart lookup, and the progress stage does not move.
    Records().Farm_Clear_Max_Stage_Id = Cheat_JumpStageID - 1;
    Records().Farm_Reach_Max_Stage_Id = Cheat_JumpStageID;
}

int DungeonDataManager::GetRewardSecond() const {
    // The grant is a 64-bit count; taken as 32 bits it saturates, and a negative one grants nothing.
    const std::int64_t granted = std::clamp<std::int64_t>(Records().OffLineSecond, 0, std::numeric_limits<int>::max());
    // The narrowing is exact only because of the clamp above: 5,000,000,000 seconds becomes
    // 2,147,483,647 and is then cut to the maximum, whereas a direct cast would typically wrap to
    // 705,032,704. A grant of -5 gives 0.
    return std::min(static_cast<int>(granted), Define::FarmStage_OffReward_MaxTime);
}

}  // namespace Varnholt
