/*
 * Keeps the crowd control on one actor, with one timed record per type. PlayApplyCC writes the
 * record, starts any movement and shows the icon; a repeating check then ticks DOT and HOT and
 * ends what has run out. An ending record is returned to the pool, the actor hears of it through
 * EndCC and the icon goes. Knockback and Fling move the actor in routines of their own, apart from
 * the records. m_listVersion changes whenever a type is added or removed, which lets the check
 * notice changes made during its walk.
 */
#include "battle/cc/cc_stater.h"

#include <glm/geometric.hpp>

#include "app/util/math_datas.h"
#include "battle/actor/character_controller_base.h"
#include "battle/cc/cc_state_painter.h"
#include "battle/effects/particle_pool_element.h"
#include "battle/skill/combat_links.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(CCStater);

namespace {

std::unique_ptr<CCStateData> TakeRecord() {
    // Once the game shuts down the pool is not made again; a record of its own does as well.
    engine::Ref<SkillDataManager> pool = SkillDataManager::Instance();
    return pool ? pool->GetCCStateData() : std::make_unique<CCStateData>();
}

void GiveBack(std::unique_ptr<CCStateData> record) {
    // With the pool gone, the record is simply freed when the pointer goes out of scope.
    if (record && SkillDataManager::isAlive()) SkillDataManager::Instance()->PoolCCStateData(std::move(record));
}

}  // namespace

void CCStater::SetActor(CharacterControllerBase* actor) {
    m_characterControllerBase = engine::Ref<CharacterControllerBase>(actor);
}
void CCStater::SetPainter(CCState_Painter* painter) { m_cCState_Painter = engine::Ref<CCState_Painter>(painter); }
CCState_Painter* CCStater::Painter() const { return m_cCState_Painter.GetIfAlive(); }

float CCStater::Now() const { return static_cast<float>(App().GetTime().time); }

void CCStater::OnEnable() {
    // Stopping first keeps a single check running, however often the component is enabled.
    m_check.Stop();
    m_check = StartRoutine(CheckCCState());
}

void CCStater::OnDisable() {
    // The movement stops before the records are released, so the actor stays where it is when
    // EndCC reaches it.
    m_check.Stop();
    m_knockBack.Stop();
    m_fling.Stop();
    StopDust();
    ReleaseAllCC();
}

void CCStater::PlayApplyCC(CCApplyData damageData) {
    const CCType type = damageData.CCTypeEnum;
    if (type == CCType::None || type >= CCType::Max) return;
    // Cleansing acts at once and leaves no record, so IsAppliedCC does not report it.
    if (type == CCType::Cleansing) {
        PlayCleansing();
        return;
    }
    CCStateData applied;
    applied.CCTypeEnum = type;
    // Applying a type again restarts its time from now and replaces its value; durations do not
    // add up.
    applied.CCStartTime = Now();
    applied.CCTime = damageData.CCTime;
    applied.CCValue = damageData.CCValue;
    applied.AttackerPos = damageData.AttackerPos;
    if (type == CCType::Knockback) {
        m_knockBack.Stop();
        // A stopped routine does not reach the StopDust at its own end, so the dust of the earlier
        // push is ended here.
        StopDust();
        // The routine takes its own copy of the data, so it does not depend on the record, which
        // may go back to the pool while the actor is still moving.
        m_knockBack = StartRoutine(KnockBackDirection(applied));
    } else if (type == CCType::Fling) {
        m_fling.Stop();
        m_fling = StartRoutine(FlingDirection(applied));
    }
    if (CCState_Painter* painter = Painter()) painter->PlayCCPaint(type);

    std::unique_ptr<CCStateData>& slot = m_applyCCList[type];
    if (!slot) {
        slot = TakeRecord();
        // Only a new type counts as a change. Overwriting an existing record keeps its address, so
        // a walk in CheckOnce can go on.
        ++m_listVersion;
    }
    *slot = applied;
    // Zero makes a DOT or HOT due at the next check once the clock has passed kTickInterval, so a
    // reapplied one does not wait out the old tick.
    slot->LastApplyTime = 0;
}

bool CCStater::IsAppliedCC(CCType cCType) const { return m_applyCCList.contains(cCType); }

double CCStater::GetCCValue(CCType cCType) const {
    const CCStateData* state = GetCCState(cCType);
    return state ? state->CCValue : 0;
}

// The pointer is good only while the type stays applied; EndRecord and ReleaseAllCC hand the
// record back to the pool.
const CCStateData* CCStater::GetCCState(CCType cCType) const {
    auto found = m_applyCCList.find(cCType);
    return found == m_applyCCList.end() ? nullptr : found->second.get();
}

void CCStater::EndRecord(CCType type) {
    auto found = m_applyCCList.find(type);
    if (found == m_applyCCList.end()) return;
    std::unique_ptr<CCStateData> record = std::move(found->second);
    // The entry is gone before the actor is told, so inside EndCC the type no longer counts as
    // applied.
    m_applyCCList.erase(found);
    ++m_listVersion;
    GiveBack(std::move(record));
    if (CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive()) actor->EndCC(type);
    if (CCState_Painter* painter = Painter()) painter->StopCCPaint(type);
}

void CCStater::ReleaseAllCC() {
    // The actor may apply crowd control again from EndCC; it lands in the fresh list.
    std::map<CCType, std::unique_ptr<CCStateData>> released = std::move(m_applyCCList);
    m_applyCCList.clear();
    // Tells a CheckOnce that is further up the call stack to end its walk, because the records it
    // was reading are gone.
    ++m_listVersion;
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    for (auto& [type, record] : released) {
        GiveBack(std::move(record));
        if (actor) actor->EndCC(type);
    }
    if (CCState_Painter* painter = Painter()) painter->ReleaseCC();
}

void CCStater::PlayCleansing() {
    // The types are collected first because EndRecord erases from the map being read. Invincible
    // and HOT stay.
    std::vector<CCType> cleansed;
    for (const auto& [type, record] : m_applyCCList)
        if (type != CCType::Invincible && type != CCType::HOT) cleansed.push_back(type);
    for (CCType type : cleansed) EndRecord(type);
    m_knockBack.Stop();
    m_fling.Stop();
    StopDust();
}

void CCStater::SetPainterRotation(float selectRatote) {
    CCState_Painter* painter = Painter();
    if (!painter) return;
    engine::Transform& transform = painter->GetTransform();
    const glm::vec3 world = transform.EulerAngles();
    transform.SetLocalEulerAngles({world.x, selectRatote, world.z});
}

engine::Routine CCStater::CheckCCState() {
    while (true) {
        CheckOnce();
        co_await engine::Seconds(kCheckInterval);
    }
}

// Walks a copy of the keys, because a tick calls into the actor, which may change the list.
// Expired types are only noted during the walk and ended after it.
void CCStater::CheckOnce() {
    m_removeCCType.clear();
    std::vector<CCType> walk;
    walk.reserve(m_applyCCList.size());
    for (const auto& entry : m_applyCCList) walk.push_back(entry.first);
    const unsigned version = m_listVersion;
    const float now = Now();
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    for (CCType type : walk) {
        // A tick may change the list (a DOT that kills releases everything): the walk ends there, quietly.
        if (m_listVersion != version) break;
        auto found = m_applyCCList.find(type);
        if (found == m_applyCCList.end()) break;
        CCStateData& record = *found->second;
        // The comparison is strict: a record started at 10 for 3 seconds still counts at exactly
        // 13 and ends at the first check after that.
        if (now > record.CCStartTime + record.CCTime) {
            m_removeCCType.push_back(type);
            continue;
        }
        if ((type != CCType::DOT && type != CCType::HOT) || now < record.LastApplyTime + kTickInterval) continue;
        // The record is updated and its value read before the actor is called, since that call may
        // release it; the record must not be touched afterwards.
        record.LastApplyTime = now;
        // CCValue is a percentage and the actor takes a fraction: 5 becomes 0.05.
        const double value = record.CCValue * 0.01;
        if (actor) {
            if (type == CCType::HOT)
                actor->CCHOT(value);
            else
                actor->CCDOT(value);
        }
    }
    // The EndCC of one type may already have removed another, so membership is tested again before
    // ending it.
    for (CCType type : m_removeCCType)
        if (m_applyCCList.contains(type)) EndRecord(type);
}

// Pushes the actor along x, away from the attacker, fast at first and then slowing along a quarter
// sine. At 0 with the attacker at 1 and a value of 2, goal is 2 and the offset runs towards -2,
// reaching about -1.41 at half time. An attacker at the same x pushes to the right. A duration of
// zero moves nothing.
engine::Routine CCStater::KnockBackDirection(CCStateData record) {
    engine::Transform& transform = GetTransform();
    const float duration = record.CCTime;
    const float start = Now();
    const glm::vec3 origin = transform.Position();
    glm::vec2 toward(record.AttackerPos.x - origin.x, record.AttackerPos.y - origin.y);
    if (glm::length(toward) > 0) toward = glm::normalize(toward);
    const float distance = static_cast<float>(record.CCValue);
    const float goal = toward.x > 0 ? origin.x + distance : origin.x - distance;
    bool firstDust = false;
    bool secondDust = false;
    while (duration > 0 && Now() < start + duration) {
        const float t = (Now() - start) / duration;
        // The position is read afresh each frame and only x is replaced, so movement in y or z
        // from elsewhere is kept.
        glm::vec3 position = transform.Position();
        position.x = origin.x + (origin.x - goal) * MathDatas::Sin(90.0f * t);
        transform.SetPosition(position);
        if (!firstDust && t > testdusttimming) {
            firstDust = true;
            // This dust follows the actor and is remembered so that StopDust can end it; the
            // second one stays where it was put and is not tracked.
            m_attachedDust = engine::Ref<engine::GameObject>(PlayDustParticle(m_particle_Dust, true));
        }
        if (!secondDust && t > testdusttimming2) {
            secondDust = true;
            StopDust();
            PlayDustParticle(m_particle_Dust2, false);
        }
        co_await engine::NextFrame();
    }
    StopDust();
}

// Draws the actor towards the attacker until CCValue percent of the distance is left. From 5 with
// the attacker at 1 and a value of 25, the gap is 4 * 0.75 = 3, so it slides towards 2. A value of
// 100 leaves it in place.
engine::Routine CCStater::FlingDirection(CCStateData record) {
    engine::Transform& transform = GetTransform();
    const float duration = record.CCTime;
    const float start = Now();
    const float origin = transform.Position().x;
    const float gap = (origin - record.AttackerPos.x) * static_cast<float>(1.0 - record.CCValue * 0.01);
    while (duration > 0 && Now() < start + duration) {
        const float t = (Now() - start) / duration;
        glm::vec3 position = transform.Position();
        position.x = origin - gap * MathDatas::Sin(90.0f * t);
        transform.SetPosition(position);
        co_await engine::NextFrame();
    }
}

engine::GameObject* CCStater::PlayDustParticle(const char* name, bool attached) {
    CharacterControllerBase* actor = m_characterControllerBase.GetIfAlive();
    // Dust rises for Knight and PhantomKnight alone; for other actors the result is null, which
    // callers accept.
    if (!actor || (actor->MyActorType() != ActorType::Knight && actor->MyActorType() != ActorType::PhantomKnight))
        return nullptr;
    engine::GameObject* dust = CombatLinks::Of(App()).Particle(m_particleBundleTag, name);
    if (!dust) return nullptr;
    engine::Transform& transform = dust->GetTransform();
    if (attached) {
        dust->SetParent(&actor->Owner());
        transform.SetPosition(actor->WorldPosition());
        transform.SetLocalPosition({0, 0, 0});
        transform.SetLocalEulerAngles({0, 0, 0});
        transform.SetLocalScale({1, 1, 1});
    } else {
        transform.SetPosition(actor->WorldPosition());
        transform.SetEulerAngles({0, actor->LookDirection() == StageGenerateDirections::Left ? 180.0f : 0.0f, 0});
    }
    dust->SetActive(true);
    // A pooled effect is started through its pool element, and the bare particle system is used
    // where there is none. StopDust chooses the same way.
    if (auto* pooled = dust->GetComponent<ParticlePoolElement>())
        pooled->PlayParticle();
    else if (auto* particles = dust->GetComponent<engine::ParticleSystem>())
        particles->Play();
    return dust;
}

void CCStater::StopDust() {
    engine::GameObject* dust = m_attachedDust.GetIfAlive();
    // The reference is cleared before anything else, so a second call finds no dust and does
    // nothing.
    m_attachedDust = {};
    if (!dust) return;
    if (auto* pooled = dust->GetComponent<ParticlePoolElement>())
        pooled->StopParticle();
    else if (auto* particles = dust->GetComponent<engine::ParticleSystem>())
        particles->Stop();
}

}  // namespace Varnholt
