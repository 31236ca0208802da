#pragma once
// One floating number: waits, rises and fades, then goes back to its pool.

#include <boost/describe/class.hpp>

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UIHpMpVarianceText : public engine::Component {
public:
    void ShowVarianceText(const std::string& text, glm::vec4 color, float upposvalue, float duration, float delay);
    void ResetVariance();

    engine::Ref<engine::Label> m_varianceText;

    BOOST_DESCRIBE_CLASS(UIHpMpVarianceText, (), (m_varianceText), (), ())
};

}  // namespace Varnholt
