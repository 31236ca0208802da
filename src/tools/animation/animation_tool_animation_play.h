#pragma once
// The editor's preview: one frame of the grid on a figure of nine part renderers, the way the game's
// animation player shows it (sprite, depth and transform a part, particles started, the frame's offset
// added to the figure's root), and the drag and wheel that move and zoom the figure.

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_handler.h"
#include "tools/animation/frame_grid_model.h"

namespace Varnholt::Tool {

class AnimationTool_FrameData;

struct AnimationTool_Part {
    engine::Ref<engine::SpriteRenderer> renderer;
    AnimationPart part = AnimationPart::Max;
};

class AnimationTool_AnimationPlay : public engine::Component {
public:
    std::vector<AnimationTool_Part> parts;
    engine::Ref<engine::GameObject> m_worldposRoot;
    /// The grid whose frame on show this is; its list is read afresh, so cells gone with their column are
    /// never shown again.
    engine::Ref<AnimationTool_FrameData> m_grid;
    glm::vec3 m_worldPos{0.0f};

    void SetAnimationSprite(const std::vector<GridCell*>& cells, glm::vec3 offset);
    void RefreshAnimationSprite();

private:
    void StartParticle(const MyFrameCellData& data, engine::SpriteRenderer& renderer);

    bool m_shown = false;
};

class AnimationTool_AnimationCharacterController : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::GameObject> m_characterTransform;
    float m_characterMoveSensitivity = 0.1f;
    float m_characterSizeSensitivity = 0.1f;
    double m_pointDownStartTime = 0;
    float m_pointDownDelay = 0;
    float m_pointDownTurm = 0;
    float m_pointDownTurmTimer = 0;
    bool m_isPointDown = false;
    glm::vec3 m_firstMousePosition{0.0f};
    glm::vec3 m_originCharacterPosition{0.0f};
    /// World units a canvas unit of drag moves the figure, beside the sensitivity.
    float m_worldPerPixel = 1.0f / 150.0f;

    bool TakesPress() const override { return true; }
    bool TakesScroll() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnScroll(const engine::PointerEvent& event) override;
    void SetInputFieldValue(glm::vec2 pointer);

    void Update() override;
};

}  // namespace Varnholt::Tool
