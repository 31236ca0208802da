#pragma once
// The colours a graphic of a control takes while the control is active and while it is not (a tab's
// icon, a toggle's caption).

#include <boost/describe/class.hpp>

#include <glm/vec4.hpp>

#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace Varnholt {

struct ActiveColorData {
    engine::Ref<engine::Image> TargetImage;
    glm::vec4 ActiveColor{1.0f};
    glm::vec4 InActiveColor{1.0f};

    /// Colours the target for the state; nothing when it is gone.
    void Apply(bool active) const {
        if (engine::Image* image = TargetImage.GetIfAlive()) image->SetColour(active ? ActiveColor : InActiveColor);
    }
};
BOOST_DESCRIBE_STRUCT(ActiveColorData, (), (TargetImage, ActiveColor, InActiveColor))

}  // namespace Varnholt
