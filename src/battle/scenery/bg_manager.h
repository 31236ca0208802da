#pragma once
// The root of a battle map: it hands the focus's x movement to every parallax layer in the late step,
// after the figures have moved, and puts the layers back at their start on request.

#include <boost/describe/class.hpp>
#include <vector>

#include "battle/scenery/bg_layer_group.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Varnholt {

class BGManager : public engine::Component {
public:
    /// Follows `focustrans` from here on and lays out every layer afresh around where they stand.
    void SetFocusTransform(engine::Ref<engine::GameObject> focustrans);
    /// Every layer back to its start; the focus's current x becomes the point movement counts from,
    /// so that the next step does not carry the layers off by the distance the focus had gone.
    void ResetAllGroupPos();

    engine::Ref<engine::GameObject> FocusTransform() const { return m_focusTransform; }
    const std::vector<engine::Ref<BGLayerGroup>>& LayerGroups() const { return m_bgLayerGroupList; }
    float PrevCharPos() const { return m_prevCharPos; }

    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<engine::Ref<BGLayerGroup>> m_bgLayerGroupList;
    engine::Ref<engine::GameObject> m_focusTransform;
    float m_prevCharPos = 0.0f;

    BOOST_DESCRIBE_CLASS(BGManager, (), (), (), ())
};

}  // namespace Varnholt
