// The lighting pass.

#include "battle/scenery/light_manager.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"

namespace Varnholt {

void LightManager::AddLightElementData(engine::Ref<engine::GameObject> target,
                                       std::shared_ptr<engine::Material> material,
                                       engine::Ref<engine::SpriteRenderer> spriteRenderer) {
    // Entries are appended without a check for duplicates, so a sprite registered twice is set
    // twice per step.
    m_lightElementData.push_back({target, std::move(material), spriteRenderer});
}

void LightManager::LateUpdate() {
    engine::GameObject* light = m_lightTrans.GetIfAlive();
    // With no light the materials keep the values they were last given.
    if (!light) return;
    const glm::vec3 lightPosition = light->GetTransform().Position();
    for (const LightElementData& data : m_lightElementData) {
        engine::SpriteRenderer* renderer = data.TargetRenderer.GetIfAlive();
        engine::GameObject* target = data.TargetTrans.GetIfAlive();
        engine::Material* material = data.TargetMaterial.get();
        if (!renderer || !renderer->GetSprite() || !target || !target->ActiveInHierarchy() || !material) continue;
        // Written before the skip below, so that turning m_applyLight off also reaches the
        // materials.
        material->SetInt("_UseEffect", m_applyLight ? 1 : 0);
        if (!m_applyLight) continue;
        if (engine::SpriteRenderer* view = m_lightrendererform.GetIfAlive()) view->SetColour(_SpecCol);
        const glm::vec3 d = lightPosition - target->GetTransform().Position();
        // The right axis turns the direction round for a sprite that faces left.
        const glm::vec2 right = glm::vec2(target->GetTransform().LocalToWorld2D()[0]);
        // The x part of the unit right axis: 1 for an unturned sprite, -1 for a mirrored one. A
        // sprite scaled to nothing has no axis and counts as facing right.
        const float rightX = glm::length(right) > 0.0f ? right.x / glm::length(right) : 1.0f;
        // Depth is dropped. A light 3 to the right and 4 above a mirrored sprite gives (-3, 4),
        // which at length 5 becomes (-0.6, 0.8).
        glm::vec4 direction(d.x * rightX, d.y, 0.0f, 0.0f);
        // A light standing on the sprite gives no direction, rather than a direction of NaNs.
        const float length = glm::length(direction);
        direction = length > 0.0f ? direction / length : glm::vec4(0.0f);
        material->SetVector("_LightDir", direction);
        material->SetColour("_SpecCol", _SpecCol);
        material->SetFloat("_SpecPow", _SpecPow);
        material->SetColour("_ShadowCol", _ShadowCol);
        material->SetFloat("_ShadowPow", _ShadowPow);
    }
}

}  // namespace Varnholt
