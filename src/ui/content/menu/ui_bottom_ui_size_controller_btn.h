#pragma once
// The bottom panel's size toggle: an arrow button that asks the panel's anchors for the other size and
// turns the arrow to point the other way. The anchors keep the panel's layout as it is, so the arrow
// follows the recorded state only.

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Button;
class Image;
class UIRect;
}  // namespace engine

namespace Varnholt {

enum class TargetPos { Stadard = 0, Expand = 1 };
BOOST_DESCRIBE_ENUM(TargetPos, Stadard, Expand)

class BottomStandardAnchors : public engine::Component {
public:
    TargetPos CurrnetState = TargetPos::Stadard;

    /// Leaves the panel where its layout puts it, and the recorded state as it is.
    void SetBottomStadardAnchors(TargetPos /*targetpos*/) {}
    void ShowTestView() {}

    void Start() override;

private:
    engine::Ref<engine::UIRect> m_myRecttransform;

    BOOST_DESCRIBE_CLASS(BottomStandardAnchors, (), (CurrnetState), (), ())
};

class UIBottomUISizeControllerBtn : public engine::Component {
public:
    engine::Ref<BottomStandardAnchors> m_anchors;
    engine::Ref<engine::Button> m_controllerBtn;
    engine::Ref<engine::Image> m_ditectionUI;

    void OnClick_Controller();
    void Start() override;

private:
    BOOST_DESCRIBE_CLASS(UIBottomUISizeControllerBtn, (), (m_anchors, m_controllerBtn, m_ditectionUI), (), ())
};

}  // namespace Varnholt
