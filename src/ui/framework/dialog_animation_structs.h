#pragma once
// The settings of a dialog animation, as templates write them: one record a part (move, rotate,
// scale, fade), each with its delay, duration and timing curve, and a set of the four for a direction.
//
//   <IDialogAnimation m_useInAnimation="true" m_InAnimation.m_FadeAni.m_useAnimation="true"
//                     m_InAnimation.m_FadeAni.m_Duration="0.2" m_InAnimation.m_FadeAni.m_EndAlpha="1"/>

#include <boost/describe.hpp>

#include <glm/vec3.hpp>

#include "engine/motion/curve.h"

namespace engine {
class UIRect;
}

namespace Varnholt {

struct BaseAnimationStruct {
    bool m_useAnimation = false;
    float m_StartDelay = 0;
    float m_Duration = 0;
    /// Straight-line timing; when false the curve maps the time fraction.
    bool m_Linear = true;
    engine::Curve m_AnimationCurve{{0.0f, 0.0f, 0.5f, 0.5f}, {1.0f, 1.0f, 0.5f, 0.5f}};
};
BOOST_DESCRIBE_STRUCT(BaseAnimationStruct, (), (m_useAnimation, m_StartDelay, m_Duration, m_Linear, m_AnimationCurve))

struct MoveAniStruct : BaseAnimationStruct {
    /// The side the element comes from (or leaves to), measured from its resting position.
    enum class MoveDirection : int {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
        TopLeft = 4,
        TopCenter = 5,
        TopRight = 6,
        MiddleLeft = 7,
        MiddleCenter = 8,
        MiddleRight = 9,
        BottomLeft = 10,
        BottomCenter = 11,
        BottomRight = 12,
        CustomPosition = 13,
    };
    BOOST_DESCRIBE_NESTED_ENUM(MoveDirection, Left, Right, Top, Bottom, TopLeft, TopCenter, TopRight, MiddleLeft,
                               MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight, CustomPosition)

    MoveDirection m_MoveFrom = MoveDirection::Left;
    glm::vec3 m_CustomPosition{0.0f};

    /// The off-rest position: just outside the target's rectangle on the chosen side, or the custom one.
    glm::vec3 GetTargetPosition(engine::UIRect* target, glm::vec3 startPosition) const;
};
BOOST_DESCRIBE_STRUCT(MoveAniStruct, (BaseAnimationStruct), (m_MoveFrom, m_CustomPosition))

struct RotateAniStruct : BaseAnimationStruct {
    /// Euler angles in degrees.
    glm::vec3 m_Rotate{0.0f};
};
BOOST_DESCRIBE_STRUCT(RotateAniStruct, (BaseAnimationStruct), (m_Rotate))

struct ScaleAniStruct : BaseAnimationStruct {
    glm::vec3 m_Scale{1.0f};
};
BOOST_DESCRIBE_STRUCT(ScaleAniStruct, (BaseAnimationStruct), (m_Scale))

struct FadeAniStruct : BaseAnimationStruct {
    float m_StartAlpha = 0;
    float m_EndAlpha = 0;
};
BOOST_DESCRIBE_STRUCT(FadeAniStruct, (BaseAnimationStruct), (m_StartAlpha, m_EndAlpha))

/// The four parts of one direction, with the total time the set takes.
struct IDialogAnimations {
    MoveAniStruct m_MoveAni;
    RotateAniStruct m_RotateAni;
    ScaleAniStruct m_ScaleAni;
    FadeAniStruct m_FadeAni;

    /// Delay plus duration of a part that plays, else 0.
    static float GetTotalDuration(const BaseAnimationStruct& part);
    /// The longest of the parts that play, never below 0.
    float GetTotalAnimationDuration() const;
    void SetTotalDuration() { m_totalDuration = GetTotalAnimationDuration(); }
    float TotalDuration() const { return m_totalDuration; }

private:
    float m_totalDuration = 0;
};
BOOST_DESCRIBE_STRUCT(IDialogAnimations, (), (m_MoveAni, m_RotateAni, m_ScaleAni, m_FadeAni))

}  // namespace Varnholt
