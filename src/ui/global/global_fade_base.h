#pragma once
// What the screen fade and the dungeon fade share: one full-area image whose alpha is tweened. A
// reveal runs it from opaque to clear and then hides it; a cover runs it from clear to opaque and
// leaves it up. A new fade takes over from one still running, so the last one asked for decides how the
// view ends up (a reveal still running would otherwise hide a cover asked for after it).

#include <boost/describe.hpp>

#include "engine/motion/tween.h"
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

private:
    engine::Tween m_tween;

    BOOST_DESCRIBE_CLASS(GlobalFadeBase, (IDialog), (m_fade), (), ())
};

}  // namespace Varnholt
