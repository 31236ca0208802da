// The editor's preview and the figure's drag and zoom.

#include "tools/animation/animation_tool_animation_play.h"

#include <algorithm>

#include "battle/effects/particle_manager.h"
#include "battle/effects/particle_pool_element.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "tools/animation/animation_tool_frame_data.h"

namespace Varnholt::Tool {

// Puts one grid frame on the figure and lets the pointer drag and zoom that figure.
// SetAnimationSprite blanks the part renderers, fills them from the cells it is given and has
// StartParticle attach effects; it also remembers the offset, which RefreshAnimationSprite passes
// back with the grid's current cells. A refresh does nothing until a first frame has been shown.
// The controller works apart from this: a press stores the starting pointer and figure positions,
// and Update then places the figure from those two.
void AnimationTool_AnimationPlay::SetAnimationSprite(const std::vector<GridCell*>& cells, glm::vec3 offset) {
    if (engine::GameObject* root = m_worldposRoot.GetIfAlive())
        root->GetTransform().SetLocalPosition(root->GetTransform().LocalPosition() + offset);
    m_worldPos = offset;
    m_shown = true;
    // Parts without a cell in this frame would otherwise keep the previous frame's picture.
    for (AnimationTool_Part& part : parts)
        if (engine::SpriteRenderer* renderer = part.renderer.GetIfAlive()) renderer->SetSprite({});
    for (const GridCell* cell : cells) {
        const MyFrameCellData& data = cell->data;
        auto found = std::find_if(parts.begin(), parts.end(),
                                  [&](const AnimationTool_Part& p) { return p.part == data.myPart; });
        engine::SpriteRenderer* renderer = found == parts.end() ? nullptr : found->renderer.GetIfAlive();
        if (!renderer) continue;
        // A hidden cell clears the picture but still sets depth and transform.
        renderer->SetSprite(data.myVisible ? data.mySprite : engine::Sprite{});
        renderer->SetSortingOrder(data.myDepth);
        engine::Transform& transform = renderer->GetTransform();
        transform.SetLocalPosition(data.myLocalPosition);
        transform.SetLocalEulerAngles(data.myLocalRotation);
        transform.SetLocalScale(data.myLocalScale);
        // This has to follow the transform calls, because the particle is placed relative to this
        // renderer.
        if (data.HasParticle() && data.myVisible) StartParticle(data, *renderer);
    }
}

// Borrows a particle from the manager, parents it to the part's renderer and plays it from the
// renderer's own origin.
void AnimationTool_AnimationPlay::StartParticle(const MyFrameCellData& data, engine::SpriteRenderer& renderer) {
    ParticlePoolElement* particle =
        ParticleManager::Instance()->GetParticle(data.myParticleBundleTag, data.myParticleName);
    if (!particle) return;
    engine::GameObject& object = particle->Owner();
    object.SetParent(&renderer.Owner());
    // The identity transform replaces whatever the object carried before, so it sits exactly on
    // the part.
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // A particle in world space stays where it started while the figure moves on.
    if (data.myParticleWorld) object.SetParent(nullptr, true);
    object.SetActive(true);
    particle->PlayParticle();
}

void AnimationTool_AnimationPlay::RefreshAnimationSprite() {
    AnimationTool_FrameData* grid = m_grid.GetIfAlive();
    if (!m_shown || !grid) return;
    const std::vector<GridCell*> cells = grid->Model().Shown();
    SetAnimationSprite(cells, m_worldPos);
}

void AnimationTool_AnimationCharacterController::OnPointerDown(const engine::PointerEvent& event) {
    m_isPointDown = true;
    // The time, pointer and figure position taken here are the baseline for the whole drag.
    m_pointDownStartTime = App().GetTime().time;
    m_pointDownTurmTimer = 0;
    m_firstMousePosition = {event.position.x, event.position.y, 0.0f};
    if (engine::GameObject* figure = m_characterTransform.GetIfAlive())
        m_originCharacterPosition = figure->GetTransform().LocalPosition();
}

void AnimationTool_AnimationCharacterController::OnPointerUp(const engine::PointerEvent&) { m_isPointDown = false; }

void AnimationTool_AnimationCharacterController::OnScroll(const engine::PointerEvent& event) {
    engine::GameObject* figure = m_characterTransform.GetIfAlive();
    if (!figure) return;
    glm::vec3 scale = figure->GetTransform().LocalScale();
    // The scale never drops below 1: at the default sensitivity a scroll of 1 turns 1.0 into 1.1,
    // while -5 turns 1.2 into 0.7, which is raised to 1.0.
    scale.x = std::max(scale.x + event.scroll.y * m_characterSizeSensitivity, 1.0f);
    scale.y = std::max(scale.y + event.scroll.y * m_characterSizeSensitivity, 1.0f);
    figure->GetTransform().SetLocalScale(scale);
}

// Computes the position from the press baseline and not from the last step, so repeated calls do
// not add up. With the defaults, 150 canvas units give 150 * 0.1 / 150 * 10 = 1 world unit.
void AnimationTool_AnimationCharacterController::SetInputFieldValue(glm::vec2 pointer) {
    engine::GameObject* figure = m_characterTransform.GetIfAlive();
    if (!figure) return;
    const glm::vec3 travel = glm::vec3(pointer, 0.0f) - m_firstMousePosition;
    // The drag's canvas units become world units first, so the figure keeps under the pointer's pace.
    figure->GetTransform().SetLocalPosition(m_originCharacterPosition +
                                            travel * m_characterMoveSensitivity * m_worldPerPixel * 10.0f);
}

void AnimationTool_AnimationCharacterController::Update() {
    if (!m_isPointDown || App().GetTime().time <= m_pointDownStartTime + m_pointDownDelay) return;
    // The timer spaces out the moves. With the default interval of 0 it must first rise above 0,
    // so one frame counts and the next one moves.
    if (m_pointDownTurmTimer > m_pointDownTurm) {
        if (engine::UISystem* ui = engine::UISystem::Of(App())) SetInputFieldValue(ui->GetInput().PointerPosition());
        m_pointDownTurmTimer = 0;
    } else {
        m_pointDownTurmTimer += static_cast<float>(App().GetTime().deltaTime);
    }
}

}  // namespace Varnholt::Tool
