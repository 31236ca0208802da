// The monster manager's spawn queue, placement, pool and events.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/monster/monster_fixture.h"

namespace Varnholt::test {
namespace {

// Follows monsters from a queued request to a live, placed object and back into the pool.
// AddSpawnMonster only queues; later frames take requests out one at a time, and the spawned
// dictionary and the pending count show how far they have come. Placement is tested apart from
// this, as a static function with a seeded random source. ForceReleaseMonster ends the cycle by
// emptying both the live set and the queue, after which the pool is counted again.
class MonsterSpawnTest : public MonsterFixture {};

TEST_F(MonsterSpawnTest, TenRequestsSpawnOneAFrameAtLeastTheTurnApart) {
    for (int i = 0; i < 10; ++i)
        manager->AddSpawnMonster(Monsters::Melee, 10, 100, StageGenerateDirections::Right, false, i);
    std::vector<double> spawnedAt;
    // The frame limit ends the loop if spawning stalls, and the size check after it then fails.
    for (int frame = 0; frame < 300 && spawnedAt.size() < 10; ++frame) {
        const std::size_t before = manager->SpawnedMonster_Dic().size();
        Frames(1);
        const std::size_t after = manager->SpawnedMonster_Dic().size();
        // The sizes are unsigned, so a dictionary that shrank would wrap to a huge difference and
        // fail here too.
        ASSERT_LE(after - before, 1u) << "two spawns in one frame";
        if (after > before) spawnedAt.push_back(Now());
    }
    ASSERT_EQ(spawnedAt.size(), 10u);
    // The small allowance absorbs rounding in the summed frame times.
    for (std::size_t i = 1; i < spawnedAt.size(); ++i)
        EXPECT_GE(spawnedAt[i] - spawnedAt[i - 1], manager->SpawnMonsterTurm - 1e-6) << i;
    EXPECT_EQ(manager->PendingSpawnCount(), 0u);

    // Every live monster has its own id, its name and its mode's number.
    std::set<int> localIds;
    for (const auto& [id, monster] : manager->SpawnedMonster_Dic()) {
        EXPECT_EQ(monster->SpawnID(), id);
        EXPECT_EQ(monster->Owner().Name(), "Monster_" + id);
        localIds.insert(monster->LocalID());
    }
    EXPECT_EQ(localIds.size(), 10u);
}

// An unknown row is accepted into the queue and dropped when its turn comes, whereas the switch
// refuses the request before it is queued, so that count is checked without running a frame.
TEST_F(MonsterSpawnTest, UnknownRowsAndTheTestSwitchSpawnNothing) {
    manager->AddSpawnMonster(Monsters::Unknown, 10, 100, StageGenerateDirections::Left, false, 1);
    Frames(30);
    EXPECT_TRUE(manager->AllMonsterDead());
    EXPECT_EQ(manager->PendingSpawnCount(), 0u) << "the request is consumed";

    manager->TestDontSpawnMonster = true;
    manager->AddSpawnMonster(Monsters::Melee, 10, 100, StageGenerateDirections::Left, false, 1);
    EXPECT_EQ(manager->PendingSpawnCount(), 0u);

    manager->TestDontSpawnMonster = false;
    // With this flag set, the requested id is replaced by TestMonsterid: Melee is asked for and
    // Striker appears.
    manager->CheckTestMonsterView = true;
    manager->TestMonsterid = Monsters::Striker;
    MonsterController* monster = Spawn(Monsters::Melee);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->MyMonsterData()->MonsterID, Monsters::Striker);
}

TEST(MonsterPlacement, StandsBesideTheHeroInItsLane) {
    MonsterData row;
    // Equal limits fix the attack range, so x is exact: 5 + 1.2 = 6.2 from a hero at 0, negative
    // for Left. None is placed as Right is.
    row.ATKRangeMin = row.ATKRangeMax = 1.2f;
    row.RowsArr = {2};
    base::SeededRandom random(3);
    const glm::vec3 hero{0, -0.7f, 0};
    EXPECT_FLOAT_EQ(MonsterManager::PlaceSpawn(row, StageGenerateDirections::Left, hero, 5, 0.2f, random).position.x,
                    -6.2f);
    EXPECT_FLOAT_EQ(MonsterManager::PlaceSpawn(row, StageGenerateDirections::Right, hero, 5, 0.2f, random).position.x,
                    6.2f);
    EXPECT_FLOAT_EQ(MonsterManager::PlaceSpawn(row, StageGenerateDirections::None, hero, 5, 0.2f, random).position.x,
                    6.2f);
    // The lane's height of -0.7 with a jitter of 0.2 gives -0.9 to -0.5. The offset is that height
    // times -100, cut to an integer: -0.625 gives 62, so lower monsters get larger offsets.
    for (int i = 0; i < 200; ++i) {
        MonsterSpawnPlace place =
            MonsterManager::PlaceSpawn(row, StageGenerateDirections::Right, hero, 5, 0.2f, random);
        ASSERT_GE(place.position.y, -0.9f);
        ASSERT_LE(place.position.y, -0.5f);
        ASSERT_GE(place.sortingOffset, 50);
        ASSERT_LE(place.sortingOffset, 90);
        ASSERT_EQ(place.sortingOffset, static_cast<int>(place.position.y * -100.0f));
    }
    // The height is absolute, whatever the hero's; a lane outside the three stands at 0.
    row.RowsArr = {7};
    // The hero stands at y = 2 here, yet the result is 0; only the depth of 1 is taken from him.
    MonsterSpawnPlace odd = MonsterManager::PlaceSpawn(row, StageGenerateDirections::Right, {3, 2, 1}, 5, 0, random);
    EXPECT_FLOAT_EQ(odd.position.y, 0);
    EXPECT_FLOAT_EQ(odd.position.z, 1);
    row.RowsArr.clear();
    EXPECT_FLOAT_EQ(MonsterManager::PlaceSpawn(row, StageGenerateDirections::Right, hero, 5, 0, random).position.y, 0);
    // A jitter far beyond the lanes still sorts, saturated at the ends of the integer range.
    row.RowsArr = {2};
    for (int i = 0; i < 20; ++i) {
        // Such a height times -100 lies far outside the 32-bit range, and converting it directly
        // would be undefined in C++. A negative height turns positive, so it saturates at the
        // maximum.
        MonsterSpawnPlace wild =
            MonsterManager::PlaceSpawn(row, StageGenerateDirections::Right, hero, 5, 3e38f, random);
        ASSERT_GT(std::abs(wild.position.y), 1e30f);
        EXPECT_EQ(wild.sortingOffset, wild.position.y < 0 ? std::numeric_limits<std::int32_t>::max()
                                                          : std::numeric_limits<std::int32_t>::min());
    }
}

TEST_F(MonsterSpawnTest, ThePoolGrowsByThreeWhenDryAndTakesItsMonstersBack) {
    EXPECT_EQ(manager->PooledMonsterCount(), 10u);
    std::set<MonsterController*> seen;
    // A set of pointers exposes a monster handed out twice, as its size would stay below 11.
    for (int i = 0; i < 11; ++i) seen.insert(Spawn(Monsters::Melee));
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(manager->PooledMonsterCount(), 2u) << "ten, then three more for the eleventh";

    manager->ForceReleaseMonster();
    // The pool is counted after a frame has run, not straight after the release.
    Frames(1);
    EXPECT_EQ(manager->PooledMonsterCount(), 13u);
    for (MonsterController* monster : seen) EXPECT_FALSE(monster->Owner().ActiveSelf());

    // Released monsters come back for the next spawns: thirteen need no new object, a fourteenth does.
    const std::size_t children = manager->Owner().ChildCount();
    std::set<MonsterController*> again;
    for (int i = 0; i < 13; ++i) again.insert(Spawn(Monsters::Melee));
    EXPECT_EQ(again.size(), 13u);
    EXPECT_EQ(manager->Owner().ChildCount(), children);
    for (MonsterController* monster : seen) EXPECT_TRUE(again.contains(monster));
    Spawn(Monsters::Melee);
    // The fourteenth spawn finds the pool dry, so a whole batch of three is added, not a single
    // object.
    EXPECT_EQ(manager->Owner().ChildCount(), children + 3);
}

TEST_F(MonsterSpawnTest, AForcedClearRaisesNoEventAndDropsTheQueue) {
    int kills = 0;
    manager->m_sendKillMonster.Add(manager->Owner(), [&](MonsterController&) { ++kills; });
    Spawn(Monsters::Melee);
    Spawn(Monsters::Melee, true);
    // No frame runs before the release, so this request is still waiting when the queue is
    // dropped.
    manager->AddSpawnMonster(Monsters::Melee, 10, 100, StageGenerateDirections::Right, false, 3);
    manager->ForceReleaseMonster();
    EXPECT_TRUE(manager->AllMonsterDead());
    EXPECT_EQ(manager->PendingSpawnCount(), 0u);
    Frames(1);
    EXPECT_EQ(manager->PooledMonsterCount(), 10u);
    // Gives a request wrongly left in the queue time to spawn before the last checks.
    Frames(30);
    EXPECT_EQ(kills, 0);
    EXPECT_TRUE(manager->AllMonsterDead()) << "the dropped request spawned nothing";
}

}  // namespace
}  // namespace Varnholt::test
