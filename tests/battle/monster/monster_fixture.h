/*
 * Builds a small battle in memory and on disk in which tests can spawn monsters, hit them and step
 * time by hand. The constructor writes the templates, installs them, registers the chart, sets the
 * stats and links the hero, and fetches the manager last. From there a test calls Spawn, which
 * queues a monster and runs frames until it appears, then passes it what Hit makes and reads the
 * result after Frames. The chart and RecordingHero also serve tests that run on other templates.
 */
#pragma once
// A fresh application with a small monster chart, the hero's enemy stats, a stand-in hero that records
// the hits it takes, and monster and strike templates made of the monster's own parts only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/asset_bundle_manager.h"
#include "base/random.h"
#include "battle/actor/character_controller_base.h"
#include "battle/monster/monster_controller.h"
#include "battle/monster/monster_hero_links.h"
#include "battle/monster/monster_manager.h"
#include "data/charts/chart_source.h"
#include "data/charts/monster_local_chart.h"
#include "data/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/package_folder.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "player/player_data_manager.h"

namespace Varnholt::test {

/// Stands where the hero stands and keeps every hit it is given.
class RecordingHero : public CharacterControllerBase {
public:
    // Only keeps a copy, in order of arrival. No health is taken, so the hero cannot die and later
    // hits still get recorded.
    void OnDamage(DamageData damage) override { hits.push_back(damage); }
    std::vector<DamageData> hits;
};

/// Monster ids of the fixture's chart.
namespace Monsters {
// The ids must match the chart below. Unknown has no row there, for asking after a monster that
// does not exist.
constexpr int Melee = 101, Shooter = 201, Striker = 301, Fire = 401, Plain = 501, Unknown = 999;
}

// Tests rely on these numbers: Melee walks one unit a second, strikes from 1.2 and grows to 1.5 as
// a boss. Only the Shooter's row has a projectile speed.
inline const char* kMonsterChart = R"([
    {"MonsterID": 101, "Rows": "2", "ATKType": 1, "ATKRangeMin": 1.2, "ATKRangeMax": 1.2, "Element": 0,
     "MoveSpeed": 1, "SkillIDs": "12001", "MonsterResource": "Slime", "MonsterResourceVariNum": 1, "BossSize": 1.5},
    {"MonsterID": 201, "Rows": "1,3", "ATKType": 2, "ProjectileSpeed": 3, "ATKRangeMin": 2, "ATKRangeMax": 3,
     "Element": 0, "MoveSpeed": 1, "SkillIDs": "12002", "MonsterResource": "Wisp", "MonsterResourceVariNum": 1},
    {"MonsterID": 301, "Rows": "2", "ATKType": 3, "ATKRangeMin": 1, "ATKRangeMax": 1, "Element": 0,
     "MoveSpeed": 1, "SkillIDs": "12003", "MonsterResource": "Golem", "MonsterResourceVariNum": 1},
    {"MonsterID": 401, "Rows": "2", "ATKType": 1, "ATKRangeMin": 1, "ATKRangeMax": 1, "Element": 4,
     "MoveSpeed": 1, "SkillIDs": "12001", "MonsterResource": "Imp", "MonsterResourceVariNum": 1},
    {"MonsterID": 501, "Rows": "2", "ATKType": 0, "ATKRangeMin": 1, "ATKRangeMax": 1, "Element": 0,
     "MoveSpeed": 1, "SkillIDs": "12001", "MonsterResource": "Slime", "MonsterResourceVariNum": 2}])";

class MonsterFixture : public ::testing::Test {
protected:
    MonsterFixture() : app(std::make_unique<engine::Application>()) {
        // Comes before Install, so that the package is already in the folder when the asset
        // manager is given its root.
        WriteTemplates();
        AssetBundleManager::Install(*app, folder.root);
        app->ProvideService(std::make_shared<base::SeededRandom>(7));

        ChartTexts texts{{MonsterLocalChart::kFile, kMonsterChart}};
        auto chart = std::make_shared<MonsterLocalChart>();
        chart->InitData(ChartSource(texts));
        TableManager::Instance()->Register(chart);

        // Percentages: at 100, health, attack and boss damage stay as the test gave them. A test
        // that wants another value sets it before it spawns.
        SetStat(StatType::EnemyHP, 100);
        SetStat(StatType::EnemyATK, 100);
        SetStat(StatType::BossDamage, 100);

        engine::GameObject& heroObject = app->CreateObject("Hero");
        heroObject.GetTransform().SetPosition({0, -0.7f, 0});
        hero = &heroObject.AddComponent<RecordingHero>();
        engine::Ref<CharacterControllerBase> heroRef(hero);
        MonsterHeroLinks::Of(*app).findPlayerController = [heroRef] { return heroRef; };

        manager = MonsterManager::Instance().GetIfAlive();
        // Spawns far from the hero, so that nobody walks into range unasked.
        manager->m_SpawnPos = 50;
    }

    void SetStat(StatType type, double value) { PlayerDataManager::Instance()->SetServerOperStatValue(type, value); }

    void Frames(int count) {
        // Fixed steps let tests count time in frames: 30 of them are half a second.
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }
    double Now() const { return app->GetTime().time; }

    /// Queues one spawn and runs frames until it stands on the field; the monster that came.
    MonsterController* Spawn(int id, bool boss = false, double hp = 100, double atk = 10,
                             StageGenerateDirections side = StageGenerateDirections::Right) {
        // A copy, not a reference, since it has to keep the old entries while the live dictionary
        // gains the new one.
        const auto before = manager->SpawnedMonster_Dic();
        // The manager takes attack before health, the other way round from Spawn's own parameters.
        manager->AddSpawnMonster(id, atk, hp, side, boss, boss ? -1 : 7);
        // Waits at most 60 frames, one second. If nothing has come by then the result is null.
        for (int i = 0; i < 60 && manager->SpawnedMonster_Dic().size() == before.size(); ++i) Frames(1);
        // The newcomer is the entry whose key was not there before, so earlier monsters may still
        // be standing.
        for (const auto& [spawnId, monster] : manager->SpawnedMonster_Dic())
            if (!before.contains(spawnId)) return monster.GetIfAlive();
        return nullptr;
    }

    static DamageData Hit(double value, CCType cc = CCType::None, float ccTime = 0) {
        DamageData hit;
        // Element and damage type are left at the defaults of DamageData; tests that need others
        // set them on the returned hit.
        hit.DamageValue = value;
        hit.CCApplyData.CCTypeEnum = cc;
        hit.CCApplyData.CCTime = ccTime;
        return hit;
    }

    // Declared before the application, so it is destroyed after it and the package folder lasts as
    // long as the game that reads it.
    engine::test::PackageFolder folder;
    std::unique_ptr<engine::Application> app;
    RecordingHero* hero = nullptr;
    MonsterManager* manager = nullptr;

private:
    void WriteTemplates() {
        using engine::test::PackageFolder;
        PackageFolder::Entries entries;
        auto add = [&](const std::string& name, const std::string& text) {
            entries.emplace_back(name + ".xml", PackageFolder::Bytes(text));
        };
        // Attributes such as m_monsterRenderer name a child object of the same template, so
        // renaming Body means changing both places.
        add("MonsterController", R"(<Object name="MonsterController">
              <MonsterController m_myActorType="Monster" m_monsterRenderer="Body"/>
              <BoxTrigger m_size="0.5 0.5"/>
              <Object name="Body"><SpriteRenderer/></Object>
            </Object>)");
        add("MonsterSkill_Action", R"(<Object name="MonsterSkill_Action"><MonsterSkill_Action/></Object>)");
        // Paths may go several levels down, as Parts/Fx does, and the dot means the object that
        // carries the part.
        add("MonsterSkill_Projectile", R"(<Object name="MonsterSkill_Projectile">
              <MonsterSkill_Projectile ShootImage="Image" m_aniRoot="Parts" m_charAniPart="Parts/Fx"/>
              <BoxTrigger m_size="0.2 0.2"/>
              <Object name="Image"><SpriteRenderer/></Object>
              <Object name="Parts"><Object name="Fx"><SpriteRenderer/><SpriteAniPart PartID="Effect1" Renderer="."/></Object></Object>
            </Object>)");
        add("MonsterSkill_Sunken", R"(<Object name="MonsterSkill_Sunken">
              <MonsterSkill_Sunken ShootImage="Image" m_charAniPart="Fx"/>
              <Object name="Image"><SpriteRenderer/></Object>
              <Object name="Fx"><SpriteRenderer/><SpriteAniPart PartID="Effect1" Renderer="."/></Object>
            </Object>)");
        // Written once, after all entries are gathered, under the key of the package the manager
        // itself names.
        folder.Write(engine::AssetStore::PackageKey(MonsterManager::kPackage), entries);
    }
};

}  // namespace Varnholt::test
