// The farm records: the login snapshot's stages, the move up the ladder, the clear-max record with its
// pass and guide reports, the automatic boss challenge in the preferences, and the offline reward time.

#include "battle/dungeons/dungeon_data_manager.h"

#include <limits>
#include <vector>

#include "app/define.h"
#include "battle/dungeons/farm_fixture.h"
#include "data/charts/live_rows.h"

namespace Varnholt::test {
namespace {

using DungeonDataManagerTest = FarmFixture;

// Zeros from the login do not all stay zero: progress and reach are raised to the first stage,
// since a player must stand somewhere, while clear-max keeps 0 to mean that nothing is cleared.
TEST_F(DungeonDataManagerTest, ANewPlayerStartsOnTheFirstStageWithNothingCleared) {
    farm->SetLoginRecords(0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Records().Farm_Progress_Stage_Id, 1);
    EXPECT_EQ(Records().Farm_Reach_Max_Stage_Id, 1);
    EXPECT_EQ(Records().Farm_Clear_Max_Stage_Id, 0);
    EXPECT_EQ(farm->GetFarmClearMaxStageData(), nullptr) << "clear-max 0 names no stage";

    // Distinct values show which argument feeds which record: clear-max 4, progress 5, reach 6,
    // then the kill count, the phantom and bounty records and the well damage.
    farm->SetLoginRecords(4, 5, 6, 120, 3, 2, 9.5);
    EXPECT_EQ(farm->GetMaxClearFarmStageStep(), 4);
    EXPECT_EQ(farm->GetFarmProgressStageData()->FarmStageID, 5);
    EXPECT_EQ(farm->GetFarmReachMaxStageID(), 6);
    EXPECT_EQ(Records().Savage_Monster_Best_Kill_Count, 120);
    EXPECT_EQ(Records().Phantom_Best_Id, 3);
    EXPECT_EQ(Records().Bounty_Best_Id, 2);
    EXPECT_EQ(Records().Well_Best_Damage, 9.5);
}

// The ladder in these tests has seven stages. A clear moves 6 to 7 and leaves 7 alone; an id that
// is not on the ladder, such as 99, is also kept as it is.
TEST_F(DungeonDataManagerTest, AClearMovesTheProgressUpTheLadderButNotPastItsEnd) {
    struct Case {
        int from, to;
    };
    for (Case c : {Case{1, 2}, Case{6, 7}, Case{7, 7}, Case{99, 99}}) {
        Records().Farm_Progress_Stage_Id = c.from;
        farm->SetNextCurrentFarmStage();
        EXPECT_EQ(Records().Farm_Progress_Stage_Id, c.to) << "from " << c.from;
    }
    EXPECT_EQ(farm->GetFirstFarmStageData()->FarmStageID, 1);
    // The lookup is by position from zero, so position 3 holds stage id 4. Position 7 is one past
    // the end and gives null, as a negative one does.
    EXPECT_EQ(farm->GetFarmStageData_InDexID(3)->FarmStageID, 4);
    EXPECT_EQ(farm->GetFarmStageData_InDexID(7), nullptr);
    EXPECT_EQ(farm->GetFarmStageData_InDexID(-1), nullptr);
}

// Two overloads set the same record. Passing id 3 reports to both the pass and the guide; passing
// the row at position 4, which is stage 5, reports to the pass alone. Hence two pass entries and a
// single guide check.
TEST_F(DungeonDataManagerTest, TheClearMaxRecordReportsToThePassAndOnlyTheIdFormToTheGuide) {
    std::vector<std::pair<int, double>> passes;
    int guideChecks = 0;
    farm->links.setPassCount = [&](int type, double count) { passes.emplace_back(type, count); };
    farm->links.checkClearFarmStage = [&] { ++guideChecks; };
    const int best = static_cast<int>(QuestSubTypeNameEnum::BestStageUpdate);

    farm->SetFarmClearMaxStage(3);
    EXPECT_EQ(farm->GetMaxClearFarmStageStep(), 3);
    farm->SetFarmClearMaxStage(42);  // no such stage: nothing at all
    // A null literal selects the row overload and must change nothing, so the record is still 3 on
    // the next line.
    farm->SetFarmClearMaxStage(nullptr);
    EXPECT_EQ(farm->GetMaxClearFarmStageStep(), 3);
    farm->SetFarmClearMaxStage(farm->GetFarmStageData_InDexID(4));
    EXPECT_EQ(farm->GetMaxClearFarmStageStep(), 5);
    EXPECT_EQ(passes, (std::vector<std::pair<int, double>>{{best, 3}, {best, 5}}));
    EXPECT_EQ(guideChecks, 1);

    farm->SetFarmProgressStage(farm->GetFarmStageData_InDexID(2));
    farm->SetFarmReachMaxStageStage(farm->GetFarmStageData_InDexID(6));
    // Null is ignored here too: progress keeps stage 3, taken from position 2 above.
    farm->SetFarmProgressStage(nullptr);
    EXPECT_EQ(Records().Farm_Progress_Stage_Id, 3);
    EXPECT_EQ(farm->GetFarmReachMaxStageData()->FarmStageID, 7);
}

TEST_F(DungeonDataManagerTest, TheAutomaticBossChallengeIsStoredAtOnceAndSurvivesARestart) {
    EXPECT_FALSE(farm->GetFarmAutoBossChallengeMode()) << "off while the preference is absent";
    farm->SetFarmAutoBossChallengeMode(true);
    // The fallback of -1 differs from both stored values, so reading 1 proves that the preference
    // was written.
    EXPECT_EQ(PreferenceStore::GetInt(Define::AutoBossChallengeModeKey, -1), 1);

    app.reset();  // the old application lets go before the new one takes over
    app = std::make_unique<engine::Application>();
    InstallPreferences();
    RegisterFarmStages(FarmStageRows(3));
    // The manager is fetched anew through Instance() after the application is replaced, so the
    // value has to come from the preferences.
    EXPECT_TRUE(DungeonDataManager::Instance()->GetFarmAutoBossChallengeMode());
    DungeonDataManager::Instance()->SetFarmAutoBossChallengeMode(false);
    EXPECT_EQ(PreferenceStore::GetInt(Define::AutoBossChallengeModeKey, -1), 0);
}

// The cap is 43200 seconds, or 720 minutes. Minutes are truncated, so 119 seconds count as 1 and
// 59 as 0, and the reward is offered from one full minute on. Negative time becomes 0. The largest
// 64-bit value shows that the cap must be applied before narrowing to int, where it would not fit.
TEST_F(DungeonDataManagerTest, TheOfflineRewardTimeIsCappedInWholeMinutes) {
    struct Case {
        std::int64_t granted;
        int seconds, minutes;
        bool offered;
    };
    for (Case c :
         {Case{100000, 43200, 720, true}, Case{119, 119, 1, true}, Case{60, 60, 1, true}, Case{59, 59, 0, false},
          Case{-5, 0, 0, false}, Case{std::numeric_limits<std::int64_t>::max(), 43200, 720, true}}) {
        Records().OffLineSecond = c.granted;
        EXPECT_EQ(farm->GetRewardSecond(), c.seconds) << c.granted;
        EXPECT_EQ(farm->GetRewardMinutes(), c.minutes) << c.granted;
        EXPECT_EQ(farm->NeedOffLineReward(), c.offered) << c.granted;
    }
}

// Login leaves the records at 1 while the jump target is 5, so any effect of the jump would show.
TEST_F(DungeonDataManagerTest, TheStageJumpIsADevelopAidOnly) {
    farm->Cheat_JumpStageID = 5;
    farm->SetLoginRecords(1, 1, 1, 0, 0, 0, 0);
    farm->Cheat_JumpStage();  // no scene manager: not a Develop build
    EXPECT_EQ(farm->GetMaxClearFarmStageStep(), 1);
    EXPECT_EQ(farm->GetFarmReachMaxStageID(), 1);
}

}  // namespace
}  // namespace Varnholt::test
