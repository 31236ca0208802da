/*
 * Decides whether an ally may start, builds its actor when needed and keeps two pieces of state:
 * the gate, which closes at a start and opens at the action frame, and the count of allies on
 * screen, which drives the dim. PlayAlly changes both only after every refusal has been passed.
 * The actors report back through DoActionAlly and FinishAlly, and a started ally has to reach
 * FinishAlly, or the count does not fall and the view stays dimmed.
 */
#include "battle/ally/ally_controller_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/assets/asset_bundle_loader.h"
#include "base/log.h"
#include "battle/ally/ally_controller_base.h"
#include "data/charts/ally_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/core/application.h"
#include "engine/templates/object_template.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

float AllyLinks::Distance(StageGenerateDirections side) const {
    // Without a link each side counts as endlessly far, so InReach refuses skills that depend on
    // distance.
    return GetDistance ? GetDistance(side) : std::numeric_limits<float>::max();
}

bool AllyControllerManager::InReach(const AllyData& ally) const {
    const SkillData* skill = ally.SkillData;
    if (!skill) return false;
    const SkillTarget target = skill->SkillTargetEnum;
    if (target != SkillTarget::Range && target != SkillTarget::RangeAll && target != SkillTarget::Near) return true;
    // A ConditionRange of 6 is only 3 for a Circle, so a monster at 4 is in reach of a line but
    // not of a circle.
    const float reach =
        skill->TargetDirectionEnum == TargetDirection::Circle ? skill->ConditionRange / 2 : skill->ConditionRange;
    const float nearest =
        std::min(links.Distance(StageGenerateDirections::Left), links.Distance(StageGenerateDirections::Right));
    return nearest <= reach;
}

bool AllyControllerManager::PlayAlly(const AllyData& ally) {
    if (!m_canPlayAlly || !ally.SkillData) return false;
    // An ally places itself by the hero; without one it could neither stand anywhere nor ever end.
    if (!links.hero || !links.hero()) return false;
    AllyControllerBase* actor = GetAllyController(ally);
    if (!actor || actor->IsPlaying) return false;
    if (!InReach(ally)) return false;
    actor->PlayAlly();
    // Only the first ally on screen asks for the dim, so the test comes before the count goes up.
    if (m_currentPlayAllyCount <= 0 && links.DoFade) links.DoFade(false, kFadeDuration);
    m_canPlayAlly = false;
    ++m_currentPlayAllyCount;
    return true;
}

AllyControllerBase* AllyControllerManager::GetAllyController(const AllyData& ally) {
    // Keyed by the row's address, so rows must stay where they are while their actors are kept.
    auto found = m_allyController_Dic.find(&ally);
    if (found != m_allyController_Dic.end()) {
        if (AllyControllerBase* actor = found->second.GetIfAlive()) return actor;
        m_allyController_Dic.erase(found);
    }
    return CreateAllyController(ally);
}

AllyControllerBase* AllyControllerManager::CreateAllyController(const AllyData& ally) {
    // Checked right after Load, so this counts on the callback having run before Load returns.
    std::optional<engine::ObjectTemplate> description;
    AssetBundleLoader::Instance()->Load<engine::ObjectTemplate>(
        kPackage, ally.AllyAni, [&description](const engine::ObjectTemplate& loaded) { description = loaded; });
    if (!description) return nullptr;  // the loader has said which
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!templates) {
        base::Error("AllyControllerManager: no template loader is installed");
        return nullptr;
    }
    // Built hidden, so that nothing of it steps or shows before its first appearance.
    AllyControllerBase* actor = templates->InstantiateAs<AllyControllerBase>(*description, &Owner());
    if (!actor) return nullptr;
    actor->Owner().SetActive(false);
    actor->SetManager(this);
    actor->Init();
    actor->SetAllyData(ally);
    // Stored last, so a failed build leaves no entry and the next request tries again.
    m_allyController_Dic[&ally] = engine::Ref<AllyControllerBase>(actor);
    return actor;
}

void AllyControllerManager::FinishAlly(const AllyData& ally) {
    auto found = m_allyController_Dic.find(&ally);
    AllyControllerBase* actor = found != m_allyController_Dic.end() ? found->second.GetIfAlive() : nullptr;
    // An actor that has acted leaves the gate alone: it may by now be held by an ally started
    // since, and opening it would let a third in early.
    if (actor) {
        actor->Owner().SetActive(false);
        // An appearance that never reached its action frame still holds the gate, which nothing else
        // would ever open again.
        if (!actor->HasActed()) m_canPlayAlly = true;
    }
    const int before = m_currentPlayAllyCount;
    m_currentPlayAllyCount = std::max(0, m_currentPlayAllyCount - 1);
    if (before <= 1 && links.DoFade) links.DoFade(true, kFadeDuration);
}

void AllyControllerManager::DoActionAlly(const AllyData& /*ally*/) { m_canPlayAlly = true; }

}  // namespace Varnholt
