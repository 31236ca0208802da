#pragma once
// The red dot on a button, tab or card: lit while any badge kind it listens to is raised, and, when its
// object is a button, clearing its own tap kind when pressed.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/red_dot/content_detail_list.h"

namespace Varnholt {

class UIRedDotElement : public engine::Component {
public:
    /// The kinds this badge shows.
    std::vector<ContentDetailList> m_myRecvRedDotType;
    /// The one kind that a press of the button clears.
    ContentDetailList m_myRedDotKind = ContentDetailList::None;
    /// The dot, shown and hidden by its object.
    engine::Ref<engine::Image> m_myRedDotImage;
    /// Optional: shows how many listened kinds are raised once there are two or more.
    engine::Ref<engine::Label> m_redDotCountText;
    /// Raises seen minus clears seen; not clamped, so a surplus of clears can take it below 0.
    int m_visibleCount = 0;
    /// Off for a badge whose kinds are added in code, which then calls Init itself.
    bool m_isAutoSetting = true;

    /// Hooks the button, registers with the badge service and counts the kinds already raised. Every
    /// call registers and counts again.
    void Init();
    void VisibleRedDot(bool visible);
    void AddRecvRedDotType(ContentDetailList kind) { m_myRecvRedDotType.push_back(kind); }
    void OnClick_RedDot();

    void Awake() override;

    BOOST_DESCRIBE_CLASS(UIRedDotElement, (),
                         (m_myRecvRedDotType, m_myRedDotKind, m_myRedDotImage, m_redDotCountText, m_isAutoSetting), (),
                         ())

private:
    void ShowCount();
};

}  // namespace Varnholt
