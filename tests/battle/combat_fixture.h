/*
 * Builds a small battle inside its own application, so tests can drive skills and crowd control
 * without a scene. CombatFixture spawns actors with a collider, a hit receiver and, on request, a
 * crowd-control component, then ties these to a TestActor that writes down the calls it gets.
 * Damage reaches the actor through OnDamage, which passes any crowd control on to the bound
 * component. Sprite and particle lookups are replaced by hooks that note the requested names. Time
 * moves only when a test calls Step or Run, so results are read after stepping.
 */
#pragma once
// A small battle for the skill and crowd-control tests: test actors derived from the actor base, each
// with a hit receiver and one hit collider on its side's layer, and a stepped clock.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "battle/actor/character_controller_base.h"
#include "battle/cc/cc_stater.h"
#include "battle/skill/battle_layers.h"
#include "battle/skill/combat_links.h"
#include "battle/skill/skill_hit_receiver.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_trigger.h"

namespace Varnholt::Testing {

/// Records what hit resolution and crowd control ask of it.
class TestActor : public CharacterControllerBase {
public:
    // Maximum and current health start equal; a test that needs a wounded actor calls SetHP
    // afterwards, which leaves the maximum alone.
    void Setup(ActorType type, double hp, double damage) {
        m_myActorType = type;
        m_maxHP = m_currentHP = hp;
        m_myDamage = damage;
        m_aniResourceKey = "Tester";
        m_aniVariationNum = 1;
    }
    void SetHP(double hp) { m_currentHP = hp; }
    void SetSpeed(float speed) { m_aniControllerSpeed = speed; }
    // The crowd-control pointer may be null, as it is for actors spawned without that component,
    // so its users check it first.
    void Bind(SkillHitReceiver* receiver, CCStater* cc) {
        m_skillHitReceiver = engine::Ref<SkillHitReceiver>(receiver);
        m_cCStater = engine::Ref<CCStater>(cc);
    }

    // The hit is recorded before onHit runs, so the callback already sees it in the list. Crowd
    // control comes last and is looked up after the callback, so a component the callback
    // destroyed is skipped.
    void OnDamage(DamageData damage) override {
        hits.push_back(damage.DamageValue);
        if (onHit) onHit();
        if (CCStater* cc = m_cCStater.GetIfAlive(); cc && damage.CCApplyData.CCTypeEnum != CCType::None)
            cc->PlayApplyCC(damage.CCApplyData);
    }
    void ReleaseSkill() override { ++released; }
    void SendDamage(const SkillData& skill) override { sent.push_back(skill.SkillID); }
    void HPRecoverPer(double ratio) override { healed.push_back(ratio); }
    // The value is a share of maximum health, not of what is left: with a maximum of 100, a value
    // of 0.1 takes 10 each time. Health is not clamped and may go below zero.
    void CCDOT(double value) override {
        dots.push_back(value);
        m_currentHP -= m_maxHP * value;
        // Dying releases every crowd control, in the middle of the check's walk.
        if (m_currentHP <= 0 && m_cCStater) m_cCStater->ReleaseAllCC();
    }
    void CCHOT(double value) override { hots.push_back(value); }
    void PlaySelfCC(const SkillData& skill) override { selfCC.push_back(skill.CCTypeEnum); }
    void EndCC(CCType type) override { ended.push_back(type); }
    void DoCooltimeRecharge(const SkillData& skill) override { recharged.push_back(skill.SkillID); }
    // The base call supplies the attacker's position and neutral fields; only the damage is
    // replaced, by the amount given to Setup whatever the skill is.
    DamageData GetCharacterDamageData(const SkillData& skill) override {
        DamageData hit = CharacterControllerBase::GetCharacterDamageData(skill);
        hit.DamageValue = m_myDamage;
        return hit;
    }
    double GetSkillOptionValue(const SkillData&) override { return 40; }

    std::vector<double> hits, healed, dots, hots;
    std::vector<int> sent, recharged;
    std::vector<CCType> selfCC, ended;
    int released = 0;
    std::function<void()> onHit;
};

class CombatFixture {
public:
    // Both hooks capture this fixture and are stored with its application, so the fixture must
    // stay at the same address while the application can call them.
    CombatFixture() {
        BattleLayers::Name(app);
        // A sprite library that knows every name and remembers what was asked of it.
        CombatLinks::Of(app).GetAnimationSprite = [this](std::string_view key, int, std::string_view name) {
            // The variation number is dropped from the note: key Tester with name Idle is kept as
            // Tester:Idle.
            spritesAsked.push_back(std::string(key) + ":" + std::string(name));
            return std::optional<engine::Sprite>(engine::Sprite{});
        };
        CombatLinks::Of(app).GetParticle = [this](std::string_view, std::string_view name) {
            dustAsked.push_back(std::string(name));
            return nullptr;
        };
    }

    /// An actor standing at x with its hit collider on its side's layer; `withCC` adds a crowd-control
    /// component.
    TestActor& Spawn(ActorType type, float x, double hp = 100, double damage = 10, bool withCC = false) {
        engine::GameObject& object = app.CreateObject("actor" + std::to_string(++m_count));
        object.GetTransform().SetPosition({x, -0.7f, 0});
        // Any type other than Monster lands on the player layer, so the side follows from the type
        // alone.
        object.SetLayer(type == ActorType::Monster ? BattleLayers::kMonster : BattleLayers::kPlayer);
        auto& collider = object.AddComponent<engine::BoxTrigger>();
        collider.SetSize({0.4f, 0.8f});
        collider.SetOffset({0, 0.4f});
        auto& actor = object.AddComponent<TestActor>();
        actor.Setup(type, hp, damage);
        auto& receiver = object.AddComponent<SkillHitReceiver>();
        receiver.SetCharacterController(&actor);
        receiver.AddCollider(collider);
        // The pointer stays null without withCC, and Bind then receives null. Binding comes last
        // because it needs the finished components.
        CCStater* cc = nullptr;
        if (withCC) {
            cc = &object.AddComponent<CCStater>();
            cc->SetActor(&actor);
        }
        actor.Bind(&receiver, cc);
        return actor;
    }

    /// One frame of exactly one fixed step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(engine::Time::kFixedDeltaTime);
    }
    // Counts sixty frames to the second and adds a half so that truncation rounds to the nearest
    // frame: 1.1 seconds gives 66 steps.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::Application app;
    std::vector<std::string> spritesAsked;
    std::vector<std::string> dustAsked;

private:
    int m_count = 0;
};

/// Counts error lines while it lives.
class ErrorCounter {
public:
    ErrorCounter()
        : m_id(base::AddLogSink([this](base::LogLevel level, std::string_view) {
              if (level == base::LogLevel::Error) ++count;
          })) {}
    // The sink holds a pointer to this object, so it must be removed before the object is gone.
    ~ErrorCounter() { base::RemoveLogSink(m_id); }
    // Declared before m_id, so it is set to zero before the sink is registered and can start
    // counting.
    int count = 0;

private:
    int m_id;
};

inline SkillData MakeSkill(int id, SkillTarget target, float range, int count = 0, double splash = 1) {
    SkillData skill;
    skill.SkillID = id;
    skill.SkillTriggerEnum = SkillTrigger::Basic;
    skill.SkillTypeEnum = SkillType::Damage;
    skill.TargetDirectionEnum = TargetDirection::Circle;
    skill.SkillTargetEnum = target;
    skill.TargetRange = range;
    skill.TargetCount = count;
    skill.SplashValue = splash;
    return skill;
}

}  // namespace Varnholt::Testing
