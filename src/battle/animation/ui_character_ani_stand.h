#pragma once
// The place in a screen's layout where the panel hero stands: when the screen shows, the figure of
// `UICharacterAniManager` moves under it and is drawn there, in the screen's own order.

#include <boost/describe/class.hpp>

#include "engine/core/component.h"

namespace Varnholt {

class UICharacterAniStand : public engine::Component {
public:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(UICharacterAniStand, (), (), (), ())
};

}  // namespace Varnholt
