// The battle map's root: focus, layer movement and reset.

#include "battle/scenery/bg_manager.h"

#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(BGManager);

void BGManager::Awake() {
    m_bgLayerGroupList.clear();
    // The list is gathered here alone, so a layer added below the root later is not moved.
    // Clearing first keeps a repeated call from listing layers twice.
    for (BGLayerGroup* group : Owner().GetComponentsInChildren<BGLayerGroup>()) m_bgLayerGroupList.emplace_back(group);
}

void BGManager::SetFocusTransform(engine::Ref<engine::GameObject> focustrans) {
    m_focusTransform = focustrans;
    // Without this the first late step would carry the layers by the distance between the old
    // focus and the new one.
    if (engine::GameObject* focus = m_focusTransform.GetIfAlive()) m_prevCharPos = focus->GetTransform().Position().x;
    for (const engine::Ref<BGLayerGroup>& group : m_bgLayerGroupList)
        if (BGLayerGroup* live = group.GetIfAlive()) live->Init();
}

void BGManager::LateUpdate() {
    engine::GameObject* focus = m_focusTransform.GetIfAlive();
    if (!focus) return;
    const glm::vec3 position = focus->GetTransform().Position();
    // A focus going from 3.0 to 3.25 gives 0.25, which each layer scales by its own ratio. With no
    // live focus the layers simply hold still.
    const float dx = position.x - m_prevCharPos;
    for (const engine::Ref<BGLayerGroup>& group : m_bgLayerGroupList)
        if (BGLayerGroup* live = group.GetIfAlive()) live->AddPosition(dx, position);
    m_prevCharPos = position.x;
}

void BGManager::ResetAllGroupPos() {
    for (const engine::Ref<BGLayerGroup>& group : m_bgLayerGroupList)
        if (BGLayerGroup* live = group.GetIfAlive()) live->ResetPos();
    if (engine::GameObject* focus = m_focusTransform.GetIfAlive()) m_prevCharPos = focus->GetTransform().Position().x;
}

}  // namespace Varnholt
