#pragma once
// The notice banner: every notice gets a line of its own, so several show at once; notices that come
// before the banner is entered wait and show, as plain notices, once it is.

#include <deque>
#include <string>

#include <boost/describe.hpp>

#include "app/messages/global_ui_messages.h"
#include "app/pools/queue_object_pool.h"
#include "engine/templates/object_template.h"
#include "ui/framework/i_dialog.h"
#include "ui/global/ui_global_notice_element.h"

namespace Varnholt {

class GlobalNoticeDialog : public IDialog {
public:
    /// The line template.
    engine::ObjectTemplate m_uIGlobalNoticeElement;
    /// Where the lines are made; its layout stacks them.
    engine::Ref<engine::GameObject> m_uIGlobalNoticeRoot;

    void GlobalNotice(const Event::GlobalNoticeMsg& message);

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;

private:
    void ShowNotice(const std::string& text, bool isAdmin);
    UIGlobalNoticeElement* TakeLine();

    std::deque<std::string> m_reservationMsg;
    Common::QueueObjectPool<UIGlobalNoticeElement> m_uIGlobalNoticeElement_Pool;
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(GlobalNoticeDialog, (IDialog), (m_uIGlobalNoticeElement, m_uIGlobalNoticeRoot), (), ())
};

}  // namespace Varnholt
