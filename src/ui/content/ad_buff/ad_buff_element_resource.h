#pragma once
// The colours of one stat type's buff in the ad-buff panel: layout data of the dialog, one entry a stat
// type that the ad-buff chart uses.

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/chart_enums.h"

namespace Varnholt {

struct AdBuffElementResource {
    StatType TargetStat = StatType::Max;
    glm::vec4 PopupElementColor{1.0f};
    glm::vec4 PopupElementColor_Additive{1.0f};
    glm::vec4 PopupElementValueBGLightColor{1.0f};
    glm::vec4 PopupElementValueBGColor{1.0f};
    glm::vec4 PopupElementValueBGColor_Additive{1.0f};
    glm::vec4 BackGroundIconColor{1.0f};
    /// The glow of a running buff, which stands in for a particle's colour over its life.
    glm::vec4 BackGroundIcon_BGLightColor{1.0f};
    glm::vec4 PopupElementEnableParticleColor{1.0f};
};
BOOST_DESCRIBE_STRUCT(AdBuffElementResource, (),
                      (TargetStat, PopupElementColor, PopupElementColor_Additive, PopupElementValueBGLightColor,
                       PopupElementValueBGColor, PopupElementValueBGColor_Additive, BackGroundIconColor,
                       BackGroundIcon_BGLightColor, PopupElementEnableParticleColor))

}  // namespace Varnholt
