// The list of blocked chat players.

#include "ui/global/ui_block_user_list.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "live/chat/chat_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIBlockUserElement);
VARNHOLT_COMPONENT(UIBlockUserList);

void UIBlockUserElement::Init() {
    // A second call would otherwise bind the button twice and send two requests for each click.
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_unBlockBtn.GetIfAlive())
        button->onClick.Add(this, &UIBlockUserElement::OnClick_UnBlockBtn);
}

void UIBlockUserElement::SetBlockUser(int uid, const std::string& userName) {
    m_isBlockUid = uid;
    if (engine::Label* name = m_name.GetIfAlive()) {
        name->SetLiteral(true);  // a player's name is never markup
        name->SetText(userName);
    }
}

void UIBlockUserElement::OnClick_UnBlockBtn() {
    // A uid of -1 marks a row that was never given a player. The click only sends the request; the
    // row stays until a refresh message leads to Rebuild.
    if (m_isBlockUid == -1 || !ChatDataManager::isAlive()) return;
    ChatDataManager::Instance()->API_Player_Chat_UnBlockRequest(m_isBlockUid);
}

void UIBlockUserList::Awake() {
    // Each listener added here has its removal in OnDestroy, so a new one belongs in both places.
    engine::Bus& bus = App().GetBus();
    bus.AddListener<Event::RefreshBlockUserMsg>(this, &UIBlockUserList::RefreshBlockUser);
    bus.AddListener<Event::RefreshUnBlockUserMsg>(this, &UIBlockUserList::RefreshUnBlockUser);
    bus.AddListener<Event::VisibleBlockUserUIMsg>(this, &UIBlockUserList::VisibleBlockUserUI);
    if (engine::Button* button = m_exitBlockPopupBtn.GetIfAlive())
        button->onClick.Add(this, &UIBlockUserList::OnClick_Exit);
    if (engine::GameObject* popup = m_blockPopup.GetIfAlive()) popup->SetActive(false);
    Rebuild();
}

void UIBlockUserList::OnDestroy() {
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::RefreshBlockUserMsg>(this, &UIBlockUserList::RefreshBlockUser);
    bus.RemoveListener<Event::RefreshUnBlockUserMsg>(this, &UIBlockUserList::RefreshUnBlockUser);
    bus.RemoveListener<Event::VisibleBlockUserUIMsg>(this, &UIBlockUserList::VisibleBlockUserUI);
    m_backKey.Release();
}

void UIBlockUserList::RefreshBlockUser(const Event::RefreshBlockUserMsg&) { Rebuild(); }
void UIBlockUserList::RefreshUnBlockUser(const Event::RefreshUnBlockUserMsg&) { Rebuild(); }

// Refills the rows from the start of the chat manager's block list and reuses those already made.
// With five rows in the pool and three blocked players, rows 0 to 2 are filled and rows 3 and 4
// are hidden. Without a chat manager no row is used, so the empty note shows.
void UIBlockUserList::Rebuild() {
    std::size_t used = 0;
    if (ChatDataManager::isAlive()) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
        engine::GameObject* root = m_blockRoot.GetIfAlive();
        for (const auto& [uid, name] : ChatDataManager::Instance()->BlockList()) {
            // The pool grows only when all its rows are taken, one row at a time.
            if (used == m_blockElement_Pool.size()) {
                engine::GameObject* made = templates && root ? templates->Instantiate(m_blockElement, root) : nullptr;
                auto* row = made ? made->GetComponent<UIBlockUserElement>() : nullptr;
                if (!row) {
                    base::Warn("a blocked player's row can't be made");
                    break;
                }
                // Needed once per row, since a pooled row keeps its button binding; SetBlockUser
                // alone gives it a new player.
                row->Init();
                m_blockElement_Pool.emplace_back(row);
            }
            if (UIBlockUserElement* row = m_blockElement_Pool[used].GetIfAlive()) {
                row->SetBlockUser(uid, name);
                row->Owner().SetActive(true);
            }
            ++used;
        }
    }
    // Rows beyond the used ones still carry players of an earlier fill, so they are hidden, not
    // destroyed.
    for (std::size_t k = used; k < m_blockElement_Pool.size(); ++k)
        if (UIBlockUserElement* row = m_blockElement_Pool[k].GetIfAlive()) row->Owner().SetActive(false);
    if (engine::GameObject* note = m_emptyNote.GetIfAlive()) note->SetActive(used == 0);
    if (engine::GameObject* list = m_blockListView.GetIfAlive()) list->SetActive(used > 0);
}

// Leaves the back key alone, so a caller that hides the panel also releases the hold.
void UIBlockUserList::Show(bool visible) {
    if (engine::GameObject* popup = m_blockPopup.GetIfAlive()) popup->SetActive(visible);
}

void UIBlockUserList::VisibleBlockUserUI(const Event::VisibleBlockUserUIMsg& msg) {
    if (!msg.Visible) {
        Show(false);
        m_backKey.Release();
        return;
    }
    // Filled before it is shown, so the panel opens with the present list.
    Rebuild();
    Show(true);
    // The callback holds a reference that it tests, not a bare `this`, so it does nothing once the
    // component is gone.
    engine::Ref<UIBlockUserList> self(this);
    m_backKey.Hold([self] {
        if (self) self->Show(false);
    });
}

void UIBlockUserList::OnClick_Exit() {
    Show(false);
    m_backKey.Release();
}

bool UIBlockUserList::IsShown() const {
    const engine::GameObject* popup = m_blockPopup.GetIfAlive();
    // Also false when the popup itself is on but an object above it is off.
    return popup && popup->ActiveInHierarchy();
}

}  // namespace Varnholt
