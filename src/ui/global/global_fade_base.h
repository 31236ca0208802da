#pragma once
// What the screen fade and the dungeon fade share: one full-area image whose alpha is tweened. A
// reveal runs it from opaque to clear and then hides it; a cover runs it from clear to opaque and
// leaves it up. A new fade does not stop one still running; both run to their ends.

#include <boost/describe.hpp>

#include "ui/framework/i_dialog.h"

namespace engine {
class Image;
}

namespace Varnholt {

class GlobalFadeBase : public IDialog {
public:
    engine::Ref<engine::Image> m_fade;

    /// `visible` names the view after the fade: true reveals it, false covers it.
    void Fade(bool visible, float duration);

    BOOST_DESCRIBE_CLASS(GlobalFadeBase, (IDialog), (m_fade), (), ())
};

}  // namespace Varnholt
