// Monsters built from the shipped templates and art: one walks up to the hero and its attack frame hits
// him with its own damage, shows its HP bar and flashes when hit, and fades back when dead; a shooter's
// bullet and a striker's quake reach him too.

#include <gtest/gtest.h>

#include "app/assets/asset_bundle_loader.h"
#include "app/assets/asset_bundle_manager.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/effects/particle_pool_element.h"
#include "battle/effects/ui_character_state.h"
#include "battle/monster/monster_fixture.h"
#include "battle/monster/skill/monster_skill_manager.h"
#include "battle/monster/skill/monster_skill_sunken.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/skill_hit_receiver.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"
#include "engine/assets/asset_store.h"
#include "engine/host/program_folder.h"
#include "engine/templates/template_loader.h"

namespace Varnholt::test {
namespace {

// Runs the shipped templates and art but keeps the small test chart and a recording hero, so ids,
// speeds and ranges stay known numbers while the look and the animations are the real ones.
class MonsterFieldTest : public ::testing::Test {
protected:
    MonsterFieldTest() : app(std::make_unique<engine::Application>()) {
        AssetBundleManager::Install(*app,
                                    engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
        engine::TemplateLoader::Of(*app)->AddSharedPackage("ContentResources/GlobalContent");
        // A fixed seed makes random choices the same on each run.
        app->ProvideService(std::make_shared<base::SeededRandom>(11));
        LoadTable<AnimationTableAsset>();
        LoadTable<AttackAnimationTableAsset>();
        ChartTexts texts{{MonsterLocalChart::kFile, kMonsterChart}};
        auto chart = std::make_shared<MonsterLocalChart>();
        chart->InitData(ChartSource(texts));
        TableManager::Instance()->Register(chart);
        // 100 per cent leaves the numbers given to a spawn as they are, so an attack of 25 reaches
        // the hero as 25.
        for (StatType type : {StatType::EnemyHP, StatType::EnemyATK, StatType::BossDamage})
            PlayerDataManager::Instance()->SetServerOperStatValue(type, 100);

        engine::GameObject& heroObject = app->CreateObject("Hero");
        heroObject.GetTransform().SetPosition({0, -0.7f, 0});
        hero = &heroObject.AddComponent<RecordingHero>();
        engine::Ref<CharacterControllerBase> heroRef(hero);
        // The lambda holds an engine::Ref and not the raw pointer. This hook is how monsters get
        // at the hero, so it is set before the manager is fetched and anything spawns.
        MonsterHeroLinks::Of(*app).findPlayerController = [heroRef] { return heroRef; };
        manager = MonsterManager::Instance().GetIfAlive();
    }

    template <class Table>
    void LoadTable() {
        // The table type itself names its package and asset and brings its parser, so one template
        // serves both tables.
        AssetBundleLoader::Instance()->Load<engine::AssetBytes>(
            Table::kPackage, Table::kAsset, [](const engine::AssetBytes& bytes) {
                std::string error;
                auto table = Table::Parse(Table::kAsset, *bytes, error);
                // Inside the lambda an ASSERT leaves only the lambda. It keeps a table that failed
                // to parse from being registered, while the fixture goes on being built.
                ASSERT_TRUE(table) << error;
                TableManager::Instance()->Register(table);
            });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }

    std::unique_ptr<engine::Application> app;
    // The hero and the manager live inside the application; these pointers do not own them.
    RecordingHero* hero = nullptr;
    MonsterManager* manager = nullptr;
};

TEST_F(MonsterFieldTest, ASlimeWalksUpStrikesFlinchesAndFadesAway) {
    ASSERT_EQ(manager->PooledMonsterCount(), 10u) << "the shipped template builds";
    manager->m_SpawnPos = 1;  // 2.2 units away
    manager->AddSpawnMonster(Monsters::Melee, 25, 60, StageGenerateDirections::Right, false, 101);
    Frames(3);  // spawned, then it chooses to run, then it takes its first step
    ASSERT_EQ(manager->SpawnedMonster_Dic().size(), 1u);
    MonsterController* slime = manager->SpawnedMonster_Dic().begin()->second.GetIfAlive();
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->State(), CharacterState::Run);
    EXPECT_EQ(slime->LookDirection(), StageGenerateDirections::Left) << "it faces the hero";
    ASSERT_TRUE(slime->HPBar());
    EXPECT_FALSE(slime->HPBar()->Owner().ActiveSelf()) << "no bar before the first hit";
    engine::BoxTrigger* box = slime->Owner().GetComponent<engine::BoxTrigger>();
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->Size().x, 0.1f);
    // An offset of half the height puts the lower edge of the box at the monster's own position.
    EXPECT_FLOAT_EQ(box->Offset().y, box->Size().y * 0.5f) << "the box stands on the feet";

    // Stops on the frame of the first hit, so the state and positions checked next are those of
    // the strike. At one unit a second the slime needs about a second to get from 2.2 into its
    // range of 1.2; the limit is four.
    for (int i = 0; i < 240 && hero->hits.empty(); ++i) Frames(1);
    ASSERT_FALSE(hero->hits.empty()) << "the attack frame struck";
    EXPECT_EQ(slime->State(), CharacterState::Attack);
    EXPECT_DOUBLE_EQ(hero->hits[0].DamageValue, 25);
    EXPECT_EQ(hero->hits[0].DamageType, static_cast<int>(DamageType::NomalDamage));
    EXPECT_LE(std::abs(hero->hits[0].CCApplyData.AttackerPos.x - slime->WorldPosition().x), 0.01f);
    // The hero stands at (0, -0.7), so adding 0.7 to y gives the distance to him. The small addend
    // only allows for float error.
    EXPECT_LE(std::hypot(slime->WorldPosition().x, slime->WorldPosition().y + 0.7f), 1.2f + 1e-4f);

    DamageData hit;
    // 20 of 60 HP: enough to make it flinch and show its bar, with 40 left so that it lives. The
    // later 100 kills it.
    hit.DamageValue = 20;
    slime->OnDamage(hit);
    EXPECT_EQ(slime->State(), CharacterState::Hit);
    EXPECT_TRUE(slime->HPBar()->Owner().ActiveSelf());
    EXPECT_TRUE(slime->HasBorrowedMaterial());
    // It came from the right, so its x is above the hero's 0 and being pushed away means a larger
    // x.
    const float before = slime->WorldPosition().x;
    Frames(6);
    EXPECT_GT(slime->WorldPosition().x, before) << "knocked back, away from the hero";

    engine::SpriteRenderer* shadow = slime->Owner().Find("Feet/Shadow")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(shadow, nullptr);
    // Read before the death, as the measure for both the fade and the refilled shadow at the end.
    const float shadowAlpha = shadow->Colour().a;
    hit.DamageValue = 100;
    slime->OnDamage(hit);
    EXPECT_TRUE(slime->IsDead());
    EXPECT_TRUE(manager->AllMonsterDead());
    EXPECT_FALSE(slime->HPBar()->Owner().ActiveSelf()) << "a dead monster's empty bar goes at once";
    // A third of a second into the fade at least a quarter of the shadow's alpha must be gone; 20
    // frames later the body must be back in the pool.
    Frames(20);
    EXPECT_LT(shadow->Colour().a, shadowAlpha * 0.75f) << "the shadow fades with the body";
    Frames(20);
    EXPECT_FALSE(slime->Owner().ActiveSelf());
    EXPECT_FALSE(slime->HasBorrowedMaterial());
    EXPECT_EQ(manager->PooledMonsterCount(), 10u);

    // Every pooled monster gets its turn before this one comes back, so spawn until it does.
    for (int id = 102; id < 102 + 12 && !slime->Owner().ActiveSelf(); ++id) {
        // Up to twelve spawns against a pool of ten, so the turn must come round to this slime.
        // The old pointer can still be asked, because a pooled monster is switched off and used
        // again.
        manager->AddSpawnMonster(Monsters::Melee, 25, 60, StageGenerateDirections::Right, false, id);
        Frames(30);
    }
    ASSERT_TRUE(slime->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(shadow->Colour().a, shadowAlpha) << "a monster from the pool has its whole shadow again";
}

TEST_F(MonsterFieldTest, ABossGrowsAndAnElementalMonsterWearsItsAuraInPlaceOfTheShadow) {
    manager->AddSpawnMonster(Monsters::Melee, 10, 100, StageGenerateDirections::Right, true, -1);
    Frames(2);
    manager->AddSpawnMonster(Monsters::Fire, 10, 100, StageGenerateDirections::Left, false, 1);
    Frames(30);
    ASSERT_EQ(manager->SpawnedMonster_Dic().size(), 2u);
    MonsterController* boss = nullptr;
    MonsterController* fire = nullptr;
    // The conditional picks which of the two pointers is assigned, so the order of the dictionary
    // does not matter. The ASSERT after it catches two monsters of the same kind.
    for (const auto& [id, monster] : manager->SpawnedMonster_Dic())
        (monster->IsBossMonster() ? boss : fire) = monster.GetIfAlive();
    ASSERT_TRUE(boss && fire);
    // Body and feet both take the chart's BossSize of 1.5. The fire monster is no boss and stays
    // at 1.
    EXPECT_FLOAT_EQ(boss->Owner().Find("Sprite")->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(boss->Owner().Find("Feet")->GetTransform().LocalScale().y, 1.5f);
    EXPECT_TRUE(boss->Owner().Find("Feet/Shadow")->ActiveSelf());
    EXPECT_FLOAT_EQ(fire->Owner().Find("Sprite")->GetTransform().LocalScale().x, 1.0f);
    engine::GameObject* shadow = fire->Owner().Find("Feet/Shadow");
    EXPECT_FALSE(shadow->ActiveSelf());
    ASSERT_EQ(shadow->ChildCount(), 1u) << "the fire aura";
    EXPECT_TRUE(shadow->Child(0).GetComponent<ParticlePoolElement>());

    manager->ForceReleaseMonster();
    // The release is checked after one frame, through the same shadow object, which outlives the
    // monster's time on the field.
    Frames(1);
    EXPECT_EQ(shadow->ChildCount(), 0u) << "the aura went back to its pool";
}

TEST_F(MonsterFieldTest, SnaredMonstersStandSlowedOnesWalkSlowerBlindedOnesIdle) {
    // Far enough out that none gets into range: the whole test lasts under three seconds, and they
    // walk at most about a unit a second.
    manager->m_SpawnPos = 20;
    std::vector<MonsterController*> monsters;
    for (int i = 0; i < 4; ++i) {
        manager->AddSpawnMonster(Monsters::Melee, 10, 1000, StageGenerateDirections::Right, true, i);
        Frames(20);
    }
    // Kinds are handed out by dictionary order, not by spawn order. That is fine because the four
    // are alike and each is measured from its own starting point.
    for (const auto& [id, monster] : manager->SpawnedMonster_Dic()) monsters.push_back(monster.GetIfAlive());
    ASSERT_EQ(monsters.size(), 4u);
    // Bosses, so that the crowd control does not make them flinch for long: each takes one kind.
    const CCType kinds[] = {CCType::None, CCType::Snare, CCType::Slow, CCType::Blind};
    for (int i = 0; i < 4; ++i) {
        DamageData hit;
        hit.DamageType = static_cast<int>(DamageType::NoneDamage);
        // Five seconds outlast the 90 frames that follow. The 50 is what halves the slowed
        // monster's walk and animation, and NoneDamage keeps health out of it.
        hit.CCApplyData = {kinds[i], 5, 50, {0, -0.7f, 0}};
        monsters[i]->OnDamage(hit);
    }
    Frames(30);  // past the flinch
    std::vector<float> from;
    for (MonsterController* monster : monsters) from.push_back(monster->WorldPosition().x);
    Frames(60);
    std::vector<float> walked;
    // They come from the right, so start minus end is positive for a step towards the hero.
    for (int i = 0; i < 4; ++i) walked.push_back(from[i] - monsters[i]->WorldPosition().x);
    EXPECT_NEAR(walked[0], 1.0f, 0.05f) << "a unit a second";
    EXPECT_NEAR(walked[1], 0.0f, 1e-5f);
    // Snared and blinded monsters both cover no ground; the state is what tells them apart, Run
    // here and Idle for the blinded one.
    EXPECT_EQ(monsters[1]->State(), CharacterState::Run) << "snared, it still means to run";
    EXPECT_NEAR(walked[2], 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(monsters[2]->AniControllerSpeed(), 0.5f);
    EXPECT_NEAR(walked[3], 0.0f, 1e-5f);
    EXPECT_EQ(monsters[3]->State(), CharacterState::Idle);
}

TEST_F(MonsterFieldTest, TheShippedShooterAndStrikerDeliverTheirHits) {
    BattleLayers::Name(*app);
    // Strikes from the skill manager find the hero through his layer, box and receiver, so the
    // bare recording hero gets all three here. The slime's own blow in the first test lands
    // without them.
    hero->Owner().SetLayer(BattleLayers::kPlayer);
    hero->Owner().AddComponent<engine::BoxTrigger>().SetSize({0.4f, 1});
    hero->Owner().AddComponent<SkillHitReceiver>().SetCharacterController(hero);
    const MonsterLocalChart* chart = TableManager::Instance()->GetTableClass<MonsterLocalChart>();
    engine::Ref<MonsterSkillManager> skills = MonsterSkillManager::Instance();
    DamageData hit;
    hit.DamageValue = 17;

    skills->PlayMonsyerSkill(*chart->GetMonsterData(Monsters::Striker), {2, -0.7f}, hit, StageGenerateDirections::Left);
    // No frame runs between the call and this check, so the quake has to hit within the call
    // itself.
    ASSERT_EQ(hero->hits.size(), 1u) << "the quake hits as it rises";
    auto* quake = app->FindComponent<MonsterSkill_Sunken>();
    ASSERT_NE(quake, nullptr);
    EXPECT_TRUE(quake->IsRunning());
    EXPECT_GT(quake->MaxLifeTime, 0.1f) << "its length is the art's Quake animation";
    Frames(60);
    EXPECT_FALSE(quake->IsRunning());

    skills->PlayMonsyerSkill(*chart->GetMonsterData(Monsters::Shooter), {2, -0.7f}, hit, StageGenerateDirections::Left);
    // Two units at the chart's projectile speed of 3 take about 40 frames; the limit of 120 only
    // keeps a lost bullet from looping forever.
    for (int i = 0; i < 120 && hero->hits.size() < 2; ++i) Frames(1);
    // Exactly two also shows that the quake did not strike a second time while it ran.
    ASSERT_EQ(hero->hits.size(), 2u) << "the bullet reached the hero";
    EXPECT_DOUBLE_EQ(hero->hits[1].DamageValue, 17);
}

}  // namespace
}  // namespace Varnholt::test
