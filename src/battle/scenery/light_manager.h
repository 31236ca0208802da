#pragma once
// The lighting pass for sprite materials: for every registered sprite it sets the light direction and
// colours that a lit figure's look reads. Nothing registers a sprite in this game, so the pass idles
// until something does.

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "app/singletons/mono_singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

/// One lit sprite: where it stands, the material it is drawn with, and its renderer.
struct LightElementData {
    engine::Ref<engine::GameObject> TargetTrans;
    std::shared_ptr<engine::Material> TargetMaterial;
    engine::Ref<engine::SpriteRenderer> TargetRenderer;
};

class LightManager : public MonoSingleton<LightManager> {
public:
    void AddLightElementData(engine::Ref<engine::GameObject> target, std::shared_ptr<engine::Material> material,
                             engine::Ref<engine::SpriteRenderer> spriteRenderer);
    void SetLightTransform(engine::Ref<engine::GameObject> lighttransform) { m_lightTrans = lighttransform; }
    void SetLightViewRenderer(engine::Ref<engine::SpriteRenderer> lightrendererform) {
        m_lightrendererform = lightrendererform;
    }

    void LateUpdate() override;

    bool m_applyLight = true;
    glm::vec4 _SpecCol{0.0f, 0.26666668f, 1.0f, 1.0f};
    float _SpecPow = 0.37f;
    glm::vec4 _ShadowCol{0.0f, 0.0f, 0.0f, 1.0f};
    float _ShadowPow = 0.38f;

private:
    std::vector<LightElementData> m_lightElementData;
    engine::Ref<engine::GameObject> m_lightTrans;
    engine::Ref<engine::SpriteRenderer> m_lightrendererform;
};

}  // namespace Varnholt
