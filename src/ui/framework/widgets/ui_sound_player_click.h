#pragma once
// Plays a sound of the sound table when the button on its object is clicked.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/core/component.h"

namespace Varnholt {

class UISoundPlayer_Click : public engine::Component {
public:
    std::string soundName = "Button 5";

    void Start() override;
    void OnClick();

    BOOST_DESCRIBE_CLASS(UISoundPlayer_Click, (), (soundName), (), ())
};

}  // namespace Varnholt
