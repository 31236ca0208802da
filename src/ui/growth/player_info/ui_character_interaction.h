#pragma once
// The hero figure shown in the UI: a tap plays one of its attacks.

#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace Varnholt {

class UICharacterInteraction : public engine::Component {
public:
    void Awake() override;
    void OnClick_Interaction();

    BOOST_DESCRIBE_CLASS(UICharacterInteraction, (), (), (), ())
};

}  // namespace Varnholt
