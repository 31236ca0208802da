// The mailbox dialog: its tabs, the box lists and the receive buttons.

#include "ui/content/mail/in_game_mail_box_dialog.h"

#include "app/define.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/mail/mail_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "ui/content/mail/ui_mail_element.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

// Shows one mail box at a time as a list of pooled rows. Loading the dialog selects the normal
// tab, and a tab click or a refresh message redraws the list through RefreshMailList, which reads
// the box from MailManager. The current tab is the shared state: it decides which badge is
// cleared, which refresh messages matter and which box the receive-all button empties. Rows are
// made when a box needs more than the pool holds and are hidden, not destroyed, when it needs
// fewer.
VARNHOLT_COMPONENT(InGameMailBoxDialog);

namespace {

// None matches neither test, so the first tab change after construction, which leaves None, clears
// no badge.
void HideBadge(MailBoxTapType tab) {
    if (!RedDotManager::isAlive()) return;
    if (tab == MailBoxTapType::Normal) RedDotManager::Instance()->HideRedDot(ContentDetailList::PostNormal);
    if (tab == MailBoxTapType::Shop) RedDotManager::Instance()->HideRedDot(ContentDetailList::PostShop);
}

}  // namespace

void MailTapData::SetCallBack(std::function<void(MailBoxTapType)> callback) {
    // Read before the move below fills CallBack. A later call only replaces the callback: the
    // hooked OnClick looks up CallBack at click time, so the button needs no second handler.
    const bool first = !CallBack;
    CallBack = std::move(callback);
    engine::Button* button = TapBtn.GetIfAlive();
    if (!button || !first) return;
    // The record lives in its dialog's list, which is neither resized nor moved after load.
    button->onClick.Add(button->Owner(), [this] { OnClick(); });
}

void MailTapData::OnClick() const {
    if (CallBack) CallBack(TapType);
}

void InGameMailBoxDialog::OnLoad() {
    // Outside the m_bound guard because OnUnload removes the listener, so each load has to add it
    // again.
    App().GetBus().AddListener(this, &InGameMailBoxDialog::RefreshMailUI);
    if (!m_bound) {  // a dialog loaded again keeps its handlers
        m_bound = true;
        if (engine::Button* exit = m_exitBtn.GetIfAlive()) exit->onClick.Add(this, &InGameMailBoxDialog::OnClick_Exit);
        for (MailTapData& tab : m_mailTapDatas)
            tab.SetCallBack([this](MailBoxTapType type) { OnClick_ChangeMailTap(type); });
        if (engine::Button* all = m_allRecvMail.GetIfAlive())
            all->onClick.Add(this, &InGameMailBoxDialog::OnClick_AllRecvMail);
    }
    // On the first load the current tab is still None, so Normal counts as a change and the list
    // gets its first build.
    OnClick_ChangeMailTap(MailBoxTapType::Normal);
}

void InGameMailBoxDialog::OnUnload() { App().GetBus().RemoveListener(this, &InGameMailBoxDialog::RefreshMailUI); }

void InGameMailBoxDialog::OnEnter() {
    // Passing the current tab clears its badge and dresses the tabs again but rebuilds no list.
    // New contents arrive through RefreshMailUI.
    OnClick_ChangeMailTap(m_currentMailBoxTapType);
    if (MailManager::isAlive()) MailManager::Instance()->CheckNeedRefreshMailList();
}

// A tab change clears the badge of the tab left; the tab still open at closing is cleared here.
void InGameMailBoxDialog::OnExit() { HideBadge(m_currentMailBoxTapType); }

void InGameMailBoxDialog::OnClick_Exit() {
    RequestDialogExit<InGameMailBoxDialog>(false);
    // The menu pushes a closing action for the back key when it opens a screen, so closing by the
    // button takes an action off as well.
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

void InGameMailBoxDialog::OnClick_ChangeMailTap(MailBoxTapType mailBoxTapType) {
    // Has to run before the member is updated at the end: going from Normal to Shop clears the
    // normal badge, and the shop badge stays until that tab is left or the dialog closes.
    HideBadge(m_currentMailBoxTapType);
    for (const MailTapData& tab : m_mailTapDatas) {
        const bool chosen = tab.TapType == mailBoxTapType;
        if (engine::GameObject* cover = tab.DisableObj.GetIfAlive()) cover->SetActive(!chosen);
        TabGroup::Dress(tab.TapBtn, tab.TapLabel, {}, chosen);
    }
    if (mailBoxTapType != m_currentMailBoxTapType) {
        RefreshMailList(mailBoxTapType);
        if (engine::ScrollView* scroll = m_mailScroll.GetIfAlive()) scroll->SetVerticalPosition(1);
    }
    m_currentMailBoxTapType = mailBoxTapType;
}

void InGameMailBoxDialog::OnClick_AllRecvMail() {
    if (MailManager::isAlive()) MailManager::Instance()->RecvAllMail(m_currentMailBoxTapType == MailBoxTapType::Shop);
}

// A change to the box not on show is ignored, since choosing its tab reads that box afresh.
void InGameMailBoxDialog::RefreshMailUI(const Event::RefreshMailUIMsg& message) {
    if (m_currentMailBoxTapType == MailBoxTapType::Shop && message.m_refreshShopMailBox)
        RefreshMailList(MailBoxTapType::Shop);
    else if (m_currentMailBoxTapType == MailBoxTapType::Normal && message.m_refreshNormalMailBox)
        RefreshMailList(MailBoxTapType::Normal);
}

bool InGameMailBoxDialog::AddMailBoxPool() {
    engine::GameObject* root = m_mailRoot.GetIfAlive();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!root || !templates || !uIMailElement_Obj) return false;
    UIMailElement* row = templates->InstantiateAs<UIMailElement>(uIMailElement_Obj, root);
    // The size is taken before the row joins the pool, so the first row is Mail_1.
    if (!row) return false;
    // Named by place, so that a played test can tell the rows apart.
    row->Owner().SetName(base::FormatPattern("Mail_{0}", m_uIMailElements_Pool.size() + 1));
    row->Owner().SetActive(false);
    row->Init();
    m_uIMailElements_Pool.emplace_back(row);
    return true;
}

void InGameMailBoxDialog::RefreshMailList(MailBoxTapType mailBoxTapType) {
    // Static, so that the reference below stays valid when there is no manager. The empty list
    // then shows the empty sign and hides the rows.
    static const std::vector<MailBoxInfo_ServerData> kNone;
    engine::Ref<MailManager> mail = MailManager::isAlive() ? MailManager::Instance() : engine::Ref<MailManager>();
    const std::vector<MailBoxInfo_ServerData>& box = !mail ? kNone
                                                     : mailBoxTapType == MailBoxTapType::Normal
                                                         ? mail->GetNormalMailBox()
                                                         : mail->GetShopMailBox();
    if (engine::GameObject* empty = m_emptyMail.GetIfAlive()) empty->SetActive(box.empty());
    std::size_t shown = 0;
    // With 5 pooled rows and 3 mails, rows 0 to 2 are filled and 3 and 4 hidden below; with 7
    // mails, two rows are added first. A row that can't be made or is gone ends the filling, and
    // shown then counts the rows filled so far.
    for (; shown < box.size(); ++shown) {
        if (shown >= m_uIMailElements_Pool.size() && !AddMailBoxPool()) break;
        UIMailElement* row = m_uIMailElements_Pool[shown].GetIfAlive();
        if (!row) break;
        row->Owner().SetActive(true);
        row->SetMailElement(box[shown]);
    }
    for (std::size_t i = shown; i < m_uIMailElements_Pool.size(); ++i)
        if (UIMailElement* row = m_uIMailElements_Pool[i].GetIfAlive()) row->Owner().SetActive(false);
}

}  // namespace Varnholt
