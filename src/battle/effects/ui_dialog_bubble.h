/*
 * Declares a bubble whose background and text are separate graphics, each with its own size
 * fitter, and whose target is held by a reference that can go stale.
 */
#pragma once
// A speech bubble that follows its speaker and fades over its showing time.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UIDialogBubble : public engine::Component {
public:
    void ShowDialogBubble(const std::string& text, float duration, engine::Ref<engine::GameObject> flowtransform);
    // Stops both fades and hides the background; ShowDialogBubble switches the background on
    // again.
    void ResetVariance();
    void Update() override;

    engine::Ref<engine::Image> m_dialogBG;
    engine::Ref<engine::ContentSizeFitter> m_dialogBGSizeFitter;
    engine::Ref<engine::Label> m_dialogText;
    engine::Ref<engine::ContentSizeFitter> m_dialogTextSizeFitter;
    // Set by ShowDialogBubble at run time, so it is not among the described members below.
    engine::Ref<engine::GameObject> m_flowTarget;

    BOOST_DESCRIBE_CLASS(UIDialogBubble, (), (m_dialogBG, m_dialogBGSizeFitter, m_dialogText, m_dialogTextSizeFitter),
                         (), ())
};

}  // namespace Varnholt
