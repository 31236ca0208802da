/*
 * Borrows icons from CCPaintManager and hangs them on the actor, at most one per type. The map
 * records what is shown, while a separate vector keeps the order of the row, which leaves Stun
 * out. Both must change together, and the row is laid out again whenever an icon joins or leaves.
 */
#include "battle/cc/cc_state_painter.h"

#include <algorithm>

#include "app/scenes/scene_manager.h"
#include "battle/cc/cc_paint_manager.h"
#include "battle/cc/cc_state_paint_icon.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_system.h"

namespace Varnholt {

VARNHOLT_COMPONENT(CCState_Painter);

void CCState_Painter::SetAnchors(engine::GameObject* stunRoot, engine::GameObject* otherRoot) {
    m_stunRoot = engine::Ref<engine::GameObject>(stunRoot);
    m_otherCCRoot = engine::Ref<engine::GameObject>(otherRoot);
}

void CCState_Painter::PlayCCPaint(CCType cCType) {
    // Applying a type again leaves its icon alone, so the animation does not jump back to its
    // first frame.
    if (IsShown(cCType)) return;
    engine::Ref<CCPaintManager> found = CCPaintManager::Instance();
    if (!found) return;
    CCPaintManager& manager = *found;
    const SpriteAnimation* animation = manager.GetCCSpriteAnimation(cCType);
    if (!animation) return;
    CCState_PaintIcon* icon = manager.GetCCState_Painter();
    if (!icon) return;
    engine::GameObject* anchor = (cCType == CCType::Stun ? m_stunRoot : m_otherCCRoot).GetIfAlive();
    engine::GameObject& object = icon->Owner();
    // Without a live anchor the icon hangs on the painter's own object.
    object.SetParent(anchor ? anchor : &Owner());
    engine::Transform& transform = object.GetTransform();
    // A pooled icon still carries the offset of its last row, so its local transform is reset
    // after the move to the new parent.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    // Activation must come before PlayCCIconAni, whose routine stops at once on an icon that is
    // not visible.
    object.SetActive(true);
    icon->SetAniData(animation);
    icon->PlayCCIconAni();
    m_cCPaintIcon_Dic[cCType] = engine::Ref<CCState_PaintIcon>(icon);
    if (cCType == CCType::Stun) return;
    m_otherCCPaintIcon.emplace_back(icon);
    RefreshOtherCCPaintIcon();
}

void CCState_Painter::StopCCPaint(CCType cCType) {
    auto found = m_cCPaintIcon_Dic.find(cCType);
    if (found == m_cCPaintIcon_Dic.end()) return;
    // The reference is copied out because erasing the entry destroys the one in the map.
    engine::Ref<CCState_PaintIcon> icon = found->second;
    m_cCPaintIcon_Dic.erase(found);
    if (cCType != CCType::Stun) std::erase(m_otherCCPaintIcon, icon);
    if (CCState_PaintIcon* live = icon.GetIfAlive(); live && CCPaintManager::isAlive())
        CCPaintManager::Instance()->PoolCCState_Painter(*live);
    RefreshOtherCCPaintIcon();
}

void CCState_Painter::ReleaseCC() {
    // The map is emptied before the icons go back, so nothing counts as shown any more even if the
    // manager is gone and the icons cannot be pooled.
    std::map<CCType, engine::Ref<CCState_PaintIcon>> shown = std::move(m_cCPaintIcon_Dic);
    m_cCPaintIcon_Dic.clear();
    m_otherCCPaintIcon.clear();
    if (shown.empty() || !CCPaintManager::isAlive()) return;
    CCPaintManager& manager = *CCPaintManager::Instance();
    for (auto& [type, icon] : shown)
        if (CCState_PaintIcon* live = icon.GetIfAlive()) manager.PoolCCState_Painter(*live);
}

std::vector<float> CCState_Painter::RowPositions(int count, float spacing) {
    std::vector<float> positions;
    if (count <= 0) return positions;
    // An odd row has an icon on the centre, an even row has a gap there. With spacing 0.3, three
    // icons stand at -0.3, 0 and 0.3, and four at -0.45, -0.15, 0.15 and 0.45.
    const float first = count % 2 == 1 ? -spacing * static_cast<float>(count / 2)
                                       : -(spacing * static_cast<float>(count / 2 - 1) + spacing / 2);
    for (int i = 0; i < count; ++i) positions.push_back(first + spacing * static_cast<float>(i));
    return positions;
}

void CCState_Painter::RefreshOtherCCPaintIcon() {
    const std::vector<float> xs = RowPositions(static_cast<int>(m_otherCCPaintIcon.size()), m_otherCCIconPosTurm);
    // An icon that has died keeps its slot, so the others hold their places around it.
    for (std::size_t i = 0; i < m_otherCCPaintIcon.size(); ++i)
        if (CCState_PaintIcon* icon = m_otherCCPaintIcon[i].GetIfAlive())
            icon->GetTransform().SetLocalPosition({xs[i], 0, 0});
}

void CCState_Painter::Update() {
    // Developer aids: they act only in a Develop build.
    if (!SceneManager::isAlive() || SceneManager::Instance()->BuildElement != BuildEnvironmentEnum::Develop) return;
    const engine::Input* input = m_input;
    if (!input)
        if (engine::UISystem* ui = engine::UISystem::Of(App())) input = &ui->GetInput();
    if (!input) return;
    if (input->KeyReleased(engine::Key::N)) ReleaseCC();
    // Types without an animation fall out inside PlayCCPaint, so the whole enum can be walked.
    if (input->KeyReleased(engine::Key::M))
        for (int type = 0; type < static_cast<int>(CCType::Max); ++type) PlayCCPaint(static_cast<CCType>(type));
    // The last key of the map is the shown type with the highest enum value, not the one that
    // appeared last.
    if (input->KeyReleased(engine::Key::K) && !m_cCPaintIcon_Dic.empty())
        StopCCPaint(m_cCPaintIcon_Dic.rbegin()->first);
}

}  // namespace Varnholt
