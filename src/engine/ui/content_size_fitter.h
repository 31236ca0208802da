#pragma once
// Sizes its rectangle to the preferred size of a label, an image or a layout group on the same
// object, along either axis.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

enum class FitMode : std::uint8_t { Unconstrained, Preferred };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, Preferred)

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Preferred;

    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (), (horizontalFit, verticalFit), (), ())

    /// Sets the size now; the layout phase calls this when something below changed.
    void Fit();
    void MarkDirty();
    void OnEnable() override;
};

}  // namespace engine
