#pragma once
// A small fight for the ally actors: the shipped ally templates, art and animation tables, a stand-in
// hero and monsters (the combat tests' actors, with real hit colliders), and the ally manager's links
// pointed at them, so that what the allies do reaches the monsters through the real hit resolution.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/asset_bundle_manager.h"
#include "battle/ally/ally_controller_base.h"
#include "battle/ally/ally_controller_manager.h"
#include "battle/combat_fixture.h"
#include "data/animation/animation_table_asset.h"
#include "data/charts/ally_rows.h"
#include "data/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/host/program_folder.h"
#include "engine/templates/template_loader.h"

namespace Varnholt::Testing {

class AllyWorld : public CombatFixture {
public:
    AllyWorld() {
        AssetBundleManager::Install(app,
                                    engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
        engine::TemplateLoader::Of(app)->AddSharedPackage("ContentResources/GlobalContent");
        // The figures draw from the shipped libraries, not the combat fixture's stand-in.
        CombatLinks::Of(app).GetAnimationSprite = nullptr;
        TableManager::Instance()->LoadAnimationTables();
        hero = &Spawn(ActorType::Knight, 0.0f, 1000, 10);
        AllyLinks& links = AllyControllerManager::Instance()->links;
        links.hero = [this]() -> CharacterControllerBase* { return hero; };
        links.GetDistance = [this](StageGenerateDirections side) { return Nearest(side); };
        links.DoFade = [this](bool visible, float) { fades.push_back(visible); };
        links.GetAllyAttackDamage = [this](const AllyData& ally, glm::vec3 where) {
            ++damageRolls;
            DamageData hit;
            hit.DamageValue = 10;
            hit.CCApplyData.AttackerPos = where;
            if (const SkillData* skill = ally.SkillData) {
                hit.CCApplyData.CCTypeEnum = skill->CCTypeEnum;
                hit.CCApplyData.CCTime = skill->CCDefTime;
            }
            return hit;
        };
        links.GetAllySkillOptionValue = [](const AllyData&) { return 15.0; };
        CombatLinks::Of(app).PlayerHPRecoverPer = [this](double ratio) { heals.push_back(ratio); };
        Step();
    }

    AllyControllerManager& Allies() { return *AllyControllerManager::Instance(); }

    /// A monster `x` ahead of the hero.
    TestActor& Monster(float x) {
        TestActor& monster = Spawn(ActorType::Monster, x, 1000, 0, true);
        monsters.push_back(&monster);
        return monster;
    }

    /// The nearest monster on a side, as the distance tracker reports it.
    float Nearest(StageGenerateDirections side) const {
        float best = std::numeric_limits<float>::max();
        const float at = hero->WorldPosition().x;
        for (const TestActor* monster : monsters) {
            const float x = monster->WorldPosition().x;
            const bool left = x < at;
            if (side == StageGenerateDirections::Left && !left) continue;
            if (side == StageGenerateDirections::Right && left) continue;
            best = std::min(best, std::abs(x - at));
        }
        return best;
    }

    /// An ally row playing the template `key` with its own skill.
    AllyData& Ally(const std::string& key, SkillData skill, float posX = 1.0f) {
        skills.push_back(std::make_unique<SkillData>(std::move(skill)));
        auto ally = std::make_unique<AllyData>();
        ally->AllyID = static_cast<int>(rows.size()) + 1;
        ally->AllyAni = key;
        ally->AllyResVariNum = 1;
        ally->PosX = posX;
        ally->SkillID = skills.back()->SkillID;
        ally->SkillData = skills.back().get();
        rows.push_back(std::move(ally));
        return *rows.back();
    }

    /// Steps until the condition holds or the time is up; whether it held.
    template <class F>
    bool RunUntil(F condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    /// The shipped animation table, to be changed by a test.
    std::shared_ptr<AnimationTableAsset> Table() { return TableManager::Instance()->Shared<AnimationTableAsset>(); }

    TestActor* hero = nullptr;
    std::vector<TestActor*> monsters;
    std::vector<bool> fades;
    std::vector<double> heals;
    int damageRolls = 0;
    std::vector<std::unique_ptr<SkillData>> skills;
    std::vector<std::unique_ptr<AllyData>> rows;
};

/// An ally skill row: a hit of the given target rule, reach and count.
inline SkillData AllySkill(int id, SkillTarget target, float range, int count = 0,
                           TargetDirection direction = TargetDirection::Circle, float condition = 3) {
    SkillData skill = MakeSkill(id, target, range, count);
    skill.ActorEnum = ActorType::Ally;
    skill.SkillTriggerEnum = SkillTrigger::Active;
    skill.TargetDirectionEnum = direction;
    skill.ConditionRange = condition;
    return skill;
}

}  // namespace Varnholt::Testing
