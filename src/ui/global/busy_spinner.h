#pragma once
// Turns its object steadily, on real time, so that a busy sign moves while the game waits.

#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace Varnholt {

class BusySpinner : public engine::Component {
public:
    /// Degrees a second; negative turns clockwise.
    float degreesPerSecond = -300;

    void Update() override;

    BOOST_DESCRIBE_CLASS(BusySpinner, (), (degreesPerSecond), (), ())
};

}  // namespace Varnholt
