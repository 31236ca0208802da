#pragma once
// The hero's small world with the stats the dungeon opponents read (EnemyHP, EnemyATK, BossDamage), and
// the two opponents built in code with a hit collider on the Monster layer, a hit receiver and crowd
// control, plus a target on the Player layer that records the hits it takes.

#include <string>
#include <vector>

#include "battle/boss/phantom_controller.h"
#include "battle/boss/well_controller.h"
#include "battle/cc/cc_stater.h"
#include "battle/hero/hero_fixture.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/skill_hit_receiver.h"
#include "data/charts/dungeon_rows.h"
#include "engine/physics/box_trigger.h"

namespace Varnholt::test {

/// Stands on the Player layer and keeps every hit.
class HitTarget : public CharacterControllerBase {
public:
    void OnDamage(DamageData damage) override { hits.push_back(damage); }
    std::vector<DamageData> hits;
};

inline std::string BossStats(int enemyHP = 100, int bossDamage = 100) {
    std::string rows = HeroWorld::kStats;
    rows.pop_back();  // the closing bracket
    rows += R"(, {"CharStatID": 8, "StatTypeName": "EnemyHP", "DataSort": "Percent", "StatDefValue": )" +
            std::to_string(enemyHP) +
            R"(}, {"CharStatID": 9, "StatTypeName": "EnemyATK", "DataSort": "Percent", "StatDefValue": 100},
            {"CharStatID": 10, "StatTypeName": "BossDamage", "DataSort": "Percent", "StatDefValue": )" +
            std::to_string(bossDamage) + "}]";
    return rows;
}

class BossWorld : public HeroWorld {
public:
    explicit BossWorld(int enemyHP = 100, int bossDamage = 100)
        // The chart text is copied while the base is built, so the temporary lives long enough.
        : HeroWorld(kHeroTemplate, kCopyTemplate, BossStats(enemyHP, bossDamage).c_str()) {
        BattleLayers::Name(*app);
    }

    /// A phantom row: HP 1000, attack 100, the line skill 1 as its own, no crits, nothing resisted.
    static DungeonPhantomData Row(double receive = 0, double resist = 0) {
        DungeonPhantomData row;
        row.DungeonPhantomID = 1;
        row.LimitTime = 60;
        row.HP = 1000;
        row.ATK = 100;
        row.MoveSpeed = 1;
        row.ATKSpeed = 1;
        row.BasicDamage = 100;
        row.SkillDamage = 100;
        row.ReceiveDamage = receive;
        row.Resist = resist;
        row.SkillID = 1;
        row.SkillLv = 1;
        return row;
    }

    template <class Actor>
    Actor& Opponent(float x, const char* name) {
        engine::GameObject& object = app->CreateObject(name);
        object.GetTransform().SetPosition({x, hero->WorldPosition().y, 0.0f});
        object.SetLayer(BattleLayers::kMonster);
        auto& collider = object.AddComponent<engine::BoxTrigger>();
        collider.SetSize({0.5f, 0.8f});
        collider.SetOffset({0, 0.4f});
        auto& actor = object.AddComponent<Actor>();
        object.AddComponent<SkillHitReceiver>().AddCollider(collider);
        object.AddComponent<CCStater>();
        actor.Init();
        return actor;
    }
    PhantomController& Phantom(float x = 2) {
        PhantomController& phantom = Opponent<PhantomController>(x, "Phantom");
        phantom.SetPlayerController(engine::Ref<CharacterControllerBase>(hero));
        return phantom;
    }
    HitTarget& Target(float x) {
        engine::GameObject& object = app->CreateObject("Target");
        object.GetTransform().SetPosition({x, hero->WorldPosition().y, 0.0f});
        object.SetLayer(BattleLayers::kPlayer);
        auto& collider = object.AddComponent<engine::BoxTrigger>();
        collider.SetSize({0.5f, 0.8f});
        collider.SetOffset({0, 0.4f});
        auto& target = object.AddComponent<HitTarget>();
        auto& receiver = object.AddComponent<SkillHitReceiver>();
        receiver.SetCharacterController(&target);
        receiver.AddCollider(collider);
        return target;
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    double Now() const { return app->GetTime().time; }

    static DamageData Hit(double value, CCType cc = CCType::None, float ccTime = 0) {
        DamageData hit;
        hit.DamageValue = value;
        hit.DamageType = static_cast<int>(DamageType::NomalDamage);
        hit.CCApplyData.CCTypeEnum = cc;
        hit.CCApplyData.CCTime = ccTime;
        return hit;
    }
};

}  // namespace Varnholt::test
