// The notice banner.

#include "ui/global/global_notice_dialog.h"

#include "base/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

// Shows each notice on a line taken from a pool, or made from the template when none is idle.
// Messages are heard from load to unload; those that arrive before the dialog is entered are
// queued and replayed by OnEnter. A finished line hides itself and returns to the pool.
VARNHOLT_COMPONENT(GlobalNoticeDialog);

void GlobalNoticeDialog::OnLoad() {
    if (m_listening) return;
    App().GetBus().AddListener<Event::GlobalNoticeMsg>(this, &GlobalNoticeDialog::GlobalNotice);
    m_listening = true;
}

void GlobalNoticeDialog::OnUnload() {
    if (!m_listening) return;
    App().GetBus().RemoveListener<Event::GlobalNoticeMsg>(this, &GlobalNoticeDialog::GlobalNotice);
    m_listening = false;
}

void GlobalNoticeDialog::OnEnter() {
    // The queue is moved to a local and emptied before the replay, so the loop walks a list that
    // nothing else can change.
    std::deque<std::string> waiting = std::move(m_reservationMsg);
    m_reservationMsg.clear();
    for (const std::string& text : waiting) ShowNotice(text, false);
}

void GlobalNoticeDialog::GlobalNotice(const Event::GlobalNoticeMsg& message) {
    if (isEnter())
        ShowNotice(message.NoticeString, message.IsAdmin);
    else
        m_reservationMsg.push_back(message.NoticeString);
}

// Returns null when there is no template, root or loader, or when the line cannot be made;
// ShowNotice then drops the notice.
UIGlobalNoticeElement* GlobalNoticeDialog::TakeLine() {
    if (UIGlobalNoticeElement* idle = m_uIGlobalNoticeElement_Pool.GetObject()) return idle;
    engine::GameObject* root = m_uIGlobalNoticeRoot.GetIfAlive();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (m_uIGlobalNoticeElement.Empty() || !root || !templates) {
        base::Error("{} has no line template or root to show a notice on", DialogName());
        return nullptr;
    }
    UIGlobalNoticeElement* line = templates->InstantiateAs<UIGlobalNoticeElement>(m_uIGlobalNoticeElement, root);
    if (!line) return nullptr;
    // Set once, when the line is made, and kept through reuse. If the dialog is gone by the time a
    // line finishes, the line is still hidden but not pooled.
    line->Init([self = engine::Ref<GlobalNoticeDialog>(this)](UIGlobalNoticeElement& done) {
        done.Owner().SetActive(false);
        if (self) self->m_uIGlobalNoticeElement_Pool.PoolObject(done);
    });
    return line;
}

void GlobalNoticeDialog::ShowNotice(const std::string& text, bool isAdmin) {
    if (UIGlobalNoticeElement* line = TakeLine()) {
        // Newest at the bottom of the stack.
        if (engine::GameObject* root = line->Owner().Parent())
            line->Owner().SetSiblingIndex(root->Children().size() - 1);
        // Comes after the move, since a reused line still has its old place: among four children
        // it goes to index 3.
        line->ShowNoticeElement(text, isAdmin);
    }
}

}  // namespace Varnholt
