// The Well mode: the score is the damage its guardian takes while the clock runs, the clock's end is a
// success, a give-up is not, and the reply brings the record and the tier it reached.

#include <gtest/gtest.h>

#include "app/define.h"
#include "app/util/number_text.h"
#include "battle/boss/well_controller.h"
#include "battle/dungeons/dungeon_run_fixture.h"
#include "battle/dungeons/dungeon_well.h"

namespace Varnholt::test {
namespace {

// Holds one guardian and one mode that share the recording port; gtest builds a new fixture for
// each test, so no damage or request carries over between tests.
class DungeonWellTest : public DungeonRunFixture {
protected:
    DungeonWellTest() {
        Define::Reset();
        engine::GameObject& object = app->CreateObject("Well");
        target = &object.AddComponent<WellController>();
        target->Init();
        // The guardian starts switched off, so finding it active after OnEnterDungeon proves that
        // the mode switched it on.
        object.SetActive(false);
        port.well = target;
        well = std::make_unique<Dungeon_Well>(owner, port);
    }
    // Takes the mode from entry to a running fight by answering its start request. The assertion
    // returns from this helper alone, so a test goes on after a failure here.
    void Fight() {
        EnterAndFade(*well);
        ASSERT_FALSE(port.wellStarts.empty());
        // The newest request is answered, not the first, because the tier test fights several
        // times and the port keeps the earlier ones.
        port.wellStarts.back().reply(Token<DungeonWellBattleStartResponse>("w"));
    }

    WellController* target = nullptr;
    std::unique_ptr<Dungeon_Well> well;
};

TEST_F(DungeonWellTest, TheSetUpPlacesTheGuardianAndShowsAZeroScoreAndAFullGauge) {
    well->OnEnterDungeon();
    EXPECT_EQ(port.maps.back(), std::make_pair(std::string("Map_Dungeon"), std::string("Map_Dungeon_Well")));
    EXPECT_TRUE(target->Owner().ActiveSelf());
    EXPECT_EQ(target->WorldPosition(), glm::vec3(2.145f, -0.915f, 0.0f));
    EXPECT_EQ(titles.back(), "Dungeon_Well");
    EXPECT_EQ(details.back(), "0");
    EXPECT_EQ(gauges.back(), 1);
    EXPECT_EQ(times.back(), 60);
    well->OnExitDungeon({});
    EXPECT_FALSE(target->Owner().ActiveSelf());
}

TEST_F(DungeonWellTest, TheClocksEndIsASuccessThatSendsTheDamageAndLateHitsCountForNothing) {
    Fight();
    EXPECT_TRUE(target->IsPlay());
    // Each hit adds to the score: 1200 and 34 make the 1234 that is sent below.
    target->m_sendDamage.Invoke(1200);
    target->m_sendDamage.Invoke(34);
    EXPECT_DOUBLE_EQ(well->Damage(), 1234);
    // The clock starts at 60 seconds; the extra 0.2 keeps step rounding from stopping just short
    // of its end.
    Run(*well, 60.2);
    ASSERT_EQ(port.wellFinishes.size(), 1u);
    EXPECT_EQ(port.wellFinishes[0].finishType, 1);
    EXPECT_DOUBLE_EQ(port.wellFinishes[0].score, 1234);
    EXPECT_FALSE(target->IsPlay());
    const std::string shown = details.back();
    // A hit still on its way when the finish went out.
    target->m_sendDamage.Invoke(5000);
    EXPECT_DOUBLE_EQ(well->Damage(), 1234);
    EXPECT_EQ(details.back(), shown);
    // The reply is held until after the late hit, so a reward of 1234 and not 6234 shows that the
    // sent score is used.
    port.wellFinishes[0].reply(Paid<DungeonWellBattleFinishResponse>(10));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].CurrentRecord, 1234) << "the reward shows the damage that was sent";
    ASSERT_FALSE(port.logs.empty());
    EXPECT_EQ(port.logs.back().rec_now, Util::GetAlphabetNumber(1234));
}

TEST_F(DungeonWellTest, AGiveUpSendsTheDamageSoFarAndLeavesWithNoEventOrSelection) {
    Fight();
    target->m_sendDamage.Invoke(300);
    Send(Event::OnClick_ForceToExitDungeonMsg{});
    ASSERT_EQ(port.wellFinishes.size(), 1u);
    // Type 3 marks the give-up, where the clock's end sends 1.
    EXPECT_EQ(port.wellFinishes[0].finishType, 3);
    EXPECT_DOUBLE_EQ(port.wellFinishes[0].score, 300);
    port.wellFinishes[0].reply(DungeonWellBattleFinishResponse{});
    Run(*well, 1.1);
    EXPECT_TRUE(port.logs.empty());
    ASSERT_EQ(port.changes.size(), 1u);
    EXPECT_EQ(port.changes[0], std::make_pair(DungeonType::Farm, false));
}

TEST_F(DungeonWellTest, TheAchievedEventNamesTheNextTierOnceTheRecordPassesAnother) {
    // From 300, a record of 600 passes the 500 tier and leaves 2000 as the next, which is the
    // third. 2500 passes the last tier, so no next one exists, and 400 passes none.
    struct Case {
        double record;
        std::vector<int> achieved;
    };
    // Tiers at 100, 500 and 2000; the old record of 300 points at the 500 tier.
    for (const Case& c : {Case{600, {3}}, Case{2500, {}}, Case{400, {}}}) {
        port.achieved.clear();
        // The previous round's reply overwrote the record, so each round puts 300 back before it
        // fights.
        Records().Well_Best_Damage = 300;
        Fight();
        Run(*well, 60.2);
        KnightInfo_ServerData knight;
        knight.well_best_damage = c.record;
        port.wellFinishes.back().reply(Paid<DungeonWellBattleFinishResponse>(10, knight));
        EXPECT_EQ(port.achieved, c.achieved) << c.record;
        EXPECT_DOUBLE_EQ(Records().Well_Best_Damage, c.record);
        well->OnExitDungeon({});
    }
}

TEST_F(DungeonWellTest, TheHerosFallChangesNothing) {
    Fight();
    well->OnPlayerDead();
    EXPECT_TRUE(port.wellFinishes.empty());
    EXPECT_FALSE(well->IsStopped());
}

}  // namespace
}  // namespace Varnholt::test
