#pragma once
// The fade of the dungeon area, drawn above the dungeon and farming dialogs and below every other screen dialog.

#include <boost/describe.hpp>

#include "app/messages/global_ui_messages.h"
#include "ui/global/global_fade_base.h"

namespace Varnholt {

class GlobalDungeonFadeDialog : public GlobalFadeBase {
public:
    void DoDungeonFade(const Event::DoDungeonFadeMsg& message) { Fade(message.visible, message.duration); }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(GlobalDungeonFadeDialog, (GlobalFadeBase), (), (), ())
};

}  // namespace Varnholt
