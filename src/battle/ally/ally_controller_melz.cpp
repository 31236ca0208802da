/*
 * Fires orbs at the places where targets stood when the attack was readied. The ready code starts
 * a search that fills the marks, the action frame turns them into an order of shots, and a routine
 * spawns these one by one with a pause between. Orbs are reused: SpawnShotObj takes one from the
 * pool or builds it, and PoolShot takes it back. The codes have to come in that order, since an
 * action frame without marks shoots nothing.
 */
#include "battle/ally/ally_controller_melz.h"

#include "app/util/list_extension.h"
#include "base/log.h"
#include "battle/ally/melz_skill_obj.h"
#include "battle/skill/skill_hit_receiver.h"
#include "battle/skill/skill_trigger_manager.h"
#include "data/charts/ally_rows.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AllyController_Melz);

void AllyController_Melz::OnAllyData(const AllyData& ally) {
    const SkillData* skill = ally.SkillData;
    if (!skill) return;
    // Starts from a blank row, so fields not copied below keep their defaults and nothing of an
    // earlier ally row stays behind.
    m_objSkillData = SkillData{};
    m_objSkillData.ActorEnum = skill->ActorEnum;
    m_objSkillData.SkillTriggerEnum = skill->SkillTriggerEnum;
    m_objSkillData.SkillTypeEnum = skill->SkillTypeEnum;
    m_objSkillData.SplashValue = skill->SplashValue;
    m_objSkillData.ElementEnum = skill->ElementEnum;
    m_objSkillData.SkillTargetEnum = SkillTarget::Range;
    m_objSkillData.TargetRange = 2.5f;
}

void AllyController_Melz::AniActionCallBack(AnimationAction code) {
    if (m_characterState != CharacterState::Attack) return;
    if (code == AnimationAction::AniActionReady) {
        // Cleared before the search, so one that cannot start leaves no marks of the last attack.
        m_targetPos.clear();
        const SkillData* skill = Skill();
        engine::Ref<SkillTriggerManager> hits = SkillTriggerManager::Instance();
        if (!skill || !hits) return;
        // A later mark replaces this one's answer, so a stale search cannot overwrite fresh marks.
        const unsigned serial = ++m_markSerial;
        // The answer may come after the actor is gone, so the callback holds a reference it can
        // check instead of a bare pointer.
        engine::Ref<AllyController_Melz> self(this);
        hits->JustRecvTargetData(*skill, *this, m_myActorType,
                                 [self, serial](const std::vector<SkillHitReceiver*>& receivers) {
                                     AllyController_Melz* melz = self.GetIfAlive();
                                     if (!melz || melz->m_markSerial != serial) return;
                                     melz->m_targetPos.clear();
                                     for (SkillHitReceiver* receiver : receivers)
                                         if (CharacterControllerBase* target = receiver->CharacterController())
                                             melz->m_targetPos.push_back(target->WorldPosition());
                                 });
    } else if (IsActionFrame(code)) {
        if (!m_targetPos.empty()) {
            m_shot.Stop();
            m_shot = StartRoutine(Shoot());
        }
        DoActionAlly();
    } else if (code == AnimationAction::AniEnd) {
        EndAlly();
    }
}

std::vector<glm::vec3> AllyController_Melz::ShotOrder(const SkillData& skill, std::vector<glm::vec3> marks,
                                                      base::Random& random) {
    // An empty list must leave here, as the bag below could never be filled from it.
    if (skill.SkillTargetEnum != SkillTarget::Range || marks.empty()) return marks;
    const std::size_t count = skill.TargetCount > 0 ? static_cast<std::size_t>(skill.TargetCount) : 0;
    std::vector<glm::vec3> order;
    // Removes what it returns, so a mark cannot be drawn twice from the same list.
    auto take = [&random](std::vector<glm::vec3>& from) {
        const int pick = random.Range(0, static_cast<int>(from.size()));
        const glm::vec3 chosen = from[static_cast<std::size_t>(pick)];
        from.erase(from.begin() + pick);
        return chosen;
    };
    // Seven shots at three marks take two full rounds and one mark of a third; two shots at five
    // marks go to two different ones. A count of 0 gives no shots.
    if (count >= marks.size()) {
        // Every mark once before any twice: a bag refilled whenever it runs empty.
        std::vector<glm::vec3> bag;
        while (order.size() < count) {
            if (bag.empty()) bag = marks;
            order.push_back(take(bag));
        }
    } else {
        while (order.size() < count) order.push_back(take(marks));
    }
    return order;
}

engine::Routine AllyController_Melz::Shoot() {
    m_firedAt.clear();
    const SkillData* skill = Skill();
    if (!skill) co_return;
    // Drawn once before the first wait, so a new marking during the salvo does not change its
    // remaining shots.
    const std::vector<glm::vec3> order = ShotOrder(*skill, m_targetPos, ListExtension::SharedRandom());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) co_await engine::Seconds(m_shotSkillTurm);
        SpawnShotObj(order[i]);
    }
}

void AllyController_Melz::SpawnShotObj(glm::vec3 target) {
    const SkillData* skill = Skill();
    if (!skill) return;
    MelzSKillObj* shot = nullptr;
    // Orbs destroyed while pooled are dropped on the way, until a living one is found or the pool
    // is empty.
    while (!MelizPool.empty() && !shot) {
        shot = MelizPool.front().GetIfAlive();
        MelizPool.pop_front();
    }
    if (!shot) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
        if (!templates || m_melzSKillObj.Empty()) {
            base::Error("ally {}: no orb to shoot", m_aniResourceKey);
            return;
        }
        shot = templates->InstantiateAs<MelzSKillObj>(m_melzSKillObj, &Owner());
        if (!shot) return;
        shot->Init(*this);
    }
    // Detached from the ally, so an orb in flight is not hidden or moved along with it.
    shot->Owner().SetParent(nullptr, true);
    m_firedAt.push_back(target);
    // With an offset of (-1, 4) and a target at (5, 0) the orb starts at (4, 4) facing Right and
    // at (6, 4) facing Left.
    const glm::vec3 start{target.x + Sign(m_lookDirection) * m_addStartPos.x, target.y + m_addStartPos.y, target.z};
    shot->SetPlayerSKill(*skill, FreshDamage(), start, target);
    shot->PlaySkill();
}

void AllyController_Melz::PoolShot(MelzSKillObj& shot) {
    shot.Owner().SetParent(&Owner(), false);
    // Orbs go in at the back and out at the front, so the one idle longest is used next. An orb
    // may be returned only once per flight, or two shots could share it.
    MelizPool.push_back(engine::Ref<MelzSKillObj>(&shot));
}

}  // namespace Varnholt
