// A parallax layer's copies, movement and wrap.

#include "battle/scenery/bg_layer_group.h"

#include <cmath>
#include <string>

#include "app/define.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(BGLayerElement);
VARNHOLT_COMPONENT(BGLayerGroup);

namespace {

/// The first active element on the object or below it, depth first.
BGLayerElement* FirstElement(engine::GameObject& object) {
    // An inactive object hides its whole subtree from the search, while a disabled element is just
    // passed over and its children are still tried.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (auto* element = object.GetComponent<BGLayerElement>(); element && element->Enabled()) return element;
    for (const auto& child : object.Children())
        if (BGLayerElement* found = FirstElement(*child)) return found;
    return nullptr;
}

// Rebuilds the look of one object and its children under another. The copy gets sprite renderers
// but no BGLayerElement, so a later FirstElement search cannot pick it as the source. The top
// object's position is left to the caller.
void CopySprites(const engine::GameObject& from, engine::GameObject& to) {
    to.GetTransform().SetLocalEulerAngles(from.GetTransform().LocalEulerAngles());
    to.GetTransform().SetLocalScale(from.GetTransform().LocalScale());
    to.SetLayer(from.Layer());
    for (const engine::SpriteRenderer* source : from.GetComponents<engine::SpriteRenderer>()) {
        auto& copy = to.AddComponent<engine::SpriteRenderer>();
        copy.SetSprite(source->GetSprite());
        copy.SetColour(source->Colour());
        copy.SetFlipX(source->FlipX());
        copy.SetFlipY(source->FlipY());
        copy.SetSortingLayer(source->SortingLayerName());
        copy.SetSortingOrder(source->SortingOrder());
        copy.SetDrawMode(source->DrawMode());
        copy.SetSize(source->Size());
        copy.SetSharedMaterial(source->SharedMaterial());
        copy.SetPropertyBlock(source->PropertyBlock());
    }
    for (const auto& child : from.Children()) {
        // A child hidden at this moment is left out for good; showing it later does not add it to
        // the copies.
        if (!child->ActiveSelf()) continue;
        engine::GameObject& made = to.CreateChild(child->Name());
        made.GetTransform().SetLocalPosition(child->GetTransform().LocalPosition());
        CopySprites(*child, made);
    }
}

}  // namespace

void BGLayerGroup::Init() {
    m_elementXSize = Define::DefaultScreenInGameWidth * (m_UseCustomWidth ? m_CustomWidthRatio : 1.0f);
    m_elementXSizeHalf = m_elementXSize * 0.5f;
    // Taken at each Init, so calling it after the layer has moved makes that place the one
    // ResetPos returns to.
    m_originPos = GetTransform().Position();
    // A layer that stays on the focus never shows an edge, so it needs no copies.
    if (m_DontMoveLayer) return;
    BGLayerElement* element = FirstElement(Owner());
    if (!element) return;
    const glm::vec3 local = element->GetTransform().LocalPosition();
    const float sides[2] = {m_elementXSize, -m_elementXSize};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* copy = m_copies[i].GetIfAlive();
        // Also true for a copy destroyed since the last Init, which is then made anew.
        if (!copy) {
            copy = &Owner().CreateChild(element->Owner().Name() + (i == 0 ? " (right)" : " (left)"));
            CopySprites(element->Owner(), *copy);
            m_copies[i] = copy;
        }
        copy->GetTransform().SetLocalPosition({sides[i], local.y, local.z});
    }
}

// The wrap compares the focus with where the layer stood before this step, and shifts by at most
// one width per call. With width 20 and ratio 0.5, a layer at 0 whose focus moved 0.8 to reach
// 10.4 first goes to 0.4; since 10.4 exceeds the half width of 10, it lands at 20.4. A layer with
// m_DontMoveLayer set takes the focus's x and ignores ratio and wrap.
void BGLayerGroup::AddPosition(float addPos, const glm::vec3& charpos) {
    const glm::vec3 p = GetTransform().Position();
    float x = charpos.x;
    if (!m_DontMoveLayer) {
        x = p.x + m_moveRatio * addPos;
        if (std::abs(charpos.x - p.x) > m_elementXSizeHalf) x += charpos.x > p.x ? m_elementXSize : -m_elementXSize;
    }
    PlaceLocalX(x);
}

void BGLayerGroup::PlaceLocalX(float x) {
    // The layer's parent stands at the world origin, so world values serve as local ones.
    const glm::vec3 p = GetTransform().Position();
    GetTransform().SetLocalPosition({x, p.y, p.z});
}

void BGLayerGroup::ResetPos() { GetTransform().SetPosition(m_originPos); }

}  // namespace Varnholt
