// The settings of a dialog animation: the off-rest positions and the total time of a set.

#include "ui/framework/dialog_animation_structs.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"

namespace Varnholt {

// The chosen side replaces a coordinate of startPosition instead of adding to it. For a 200 by 100
// target with a centred pivot, w is 200 and h is 100, so Left from (30, 40, 0) gives (-200, 40,
// 0). The four plain sides keep the other axis, while the corner and centre values set both x and
// y. Without a target the size is zero, and so are both distances.
glm::vec3 MoveAniStruct::GetTargetPosition(engine::UIRect* target, glm::vec3 startPosition) const {
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};
    if (target) {
        size = target->Size();
        pivot = target->Pivot();
    }
    // Far enough that the rectangle, placed by its pivot, just clears its resting place.
    float w = size.x * 0.5f + size.x * pivot.x;
    float h = size.y * 0.5f + size.y * pivot.y;
    float sx = startPosition.x, sy = startPosition.y, sz = startPosition.z;
    switch (m_MoveFrom) {
        case MoveDirection::Left: return {-w, sy, sz};
        case MoveDirection::Right: return {w, sy, sz};
        case MoveDirection::Top: return {sx, h, sz};
        case MoveDirection::Bottom: return {sx, -h, sz};
        case MoveDirection::TopLeft: return {-w, h, sz};
        case MoveDirection::TopCenter: return {0, h, sz};
        case MoveDirection::TopRight: return {w, h, sz};
        case MoveDirection::MiddleLeft: return {-w, 0, sz};
        case MoveDirection::MiddleCenter: return {0, 0, sz};
        case MoveDirection::MiddleRight: return {w, 0, sz};
        case MoveDirection::BottomLeft: return {-w, -h, sz};
        case MoveDirection::BottomCenter: return {0, -h, sz};
        case MoveDirection::BottomRight: return {w, -h, sz};
        case MoveDirection::CustomPosition: return m_CustomPosition;
    }
    return glm::vec3(0.0f);
}

float IDialogAnimations::GetTotalDuration(const BaseAnimationStruct& part) {
    return part.m_useAnimation ? part.m_StartDelay + part.m_Duration : 0.0f;
}

// The parts count as running side by side, so a move of 0.1 + 0.3 and a fade of 0.5 give 0.5, not
// 0.9. The floor matters only when all four parts play with negative sums.
float IDialogAnimations::GetTotalAnimationDuration() const {
    float total = std::max({GetTotalDuration(m_MoveAni), GetTotalDuration(m_RotateAni), GetTotalDuration(m_ScaleAni),
                            GetTotalDuration(m_FadeAni)});
    return std::max(total, 0.0f);
}

}  // namespace Varnholt
