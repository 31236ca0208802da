#pragma once
// The mailbox: two tabs, the normal box (items, skills and allies sent to the player) and the shop box
// (goods of purchases), each a list of unreceived mail with a receive button a row and one for the whole
// box. The lists, their refresh, expiry and the receives belong to MailManager; the dialog draws its
// boxes and redraws when it reports a change.

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "app/messages/live_messages.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {

class UIMailElement;

enum class MailBoxTapType : int { None = 0, Normal = 1, Shop = 2 };
BOOST_DESCRIBE_ENUM(MailBoxTapType, None, Normal, Shop)

/// One box tab of the layout: its button and label, the box it shows, and what covers it while another
/// tab is chosen.
struct MailTapData {
    engine::Ref<engine::Button> TapBtn;
    engine::Ref<engine::Label> TapLabel;
    engine::Ref<engine::GameObject> TapGroup;
    MailBoxTapType TapType = MailBoxTapType::None;
    engine::Ref<engine::GameObject> DisableObj;
    std::function<void(MailBoxTapType)> CallBack;

    /// Keeps the callback; the button is hooked to OnClick once.
    void SetCallBack(std::function<void(MailBoxTapType)> callback);
    void OnClick() const;
};
BOOST_DESCRIBE_STRUCT(MailTapData, (), (TapBtn, TapLabel, TapGroup, TapType, DisableObj))

class InGameMailBoxDialog : public IDialog {
public:
    engine::Ref<engine::Button> m_exitBtn;
    std::vector<MailTapData> m_mailTapDatas;
    engine::Ref<engine::GameObject> m_mailRoot;
    engine::ObjectTemplate uIMailElement_Obj;
    engine::Ref<engine::GameObject> m_emptyMail;
    engine::Ref<engine::Button> m_allRecvMail;
    /// The list's scroll view, brought back to the top when another box shows (optional).
    engine::Ref<engine::ScrollView> m_mailScroll;

    /// Clears the badge of the tab left, dresses the tabs and builds the chosen box when it changed.
    void OnClick_ChangeMailTap(MailBoxTapType mailBoxTapType);
    void OnClick_AllRecvMail();
    void RefreshMailUI(const Event::RefreshMailUIMsg& message);
    MailBoxTapType CurrentTab() const { return m_currentMailBoxTapType; }
    /// The rows made so far, shown or not.
    const std::vector<engine::Ref<UIMailElement>>& Rows() const { return m_uIMailElements_Pool; }

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void RefreshMailList(MailBoxTapType mailBoxTapType);
    /// Adds a row from the template; false when none could be made.
    bool AddMailBoxPool();
    void OnClick_Exit();

    MailBoxTapType m_currentMailBoxTapType = MailBoxTapType::None;
    std::vector<engine::Ref<UIMailElement>> m_uIMailElements_Pool;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(InGameMailBoxDialog, (IDialog),
                         (m_exitBtn, m_mailTapDatas, m_mailRoot, uIMailElement_Obj, m_emptyMail, m_allRecvMail,
                          m_mailScroll),
                         (), ())
};

}  // namespace Varnholt
