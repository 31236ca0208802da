#pragma once
// The whole-screen fade, drawn under the popups and over every screen dialog.

#include <boost/describe.hpp>

#include "app/messages/global_ui_messages.h"
#include "ui/global/global_fade_base.h"

namespace Varnholt {

class GlobalFadeDialog : public GlobalFadeBase {
public:
    void DoFade(const Event::DoFadeMsg& message) { Fade(message.visible, message.duration); }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(GlobalFadeDialog, (GlobalFadeBase), (), (), ())
};

}  // namespace Varnholt
