// The chat panel of the battle screen.

#include "ui/content/chat/chat_view_dialog.h"

#include <algorithm>
#include <vector>

#include "app/assets/asset_bundle_loader.h"
#include "app/define.h"
#include "base/format_pattern.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "live/chat/game_chat_manager.h"

namespace Varnholt {

// Turns chat messages from the bus into bubbles in a scrolling list, and repeats the latest one on
// a separate recent line. Bubbles come from a pool ordered from oldest to newest, which grows to
// m_limitChatCount and then recycles its front. The list follows new lines only if it was already
// at the bottom, through a routine that scrolls one frame later. Blocking a user hides his bubbles
// and moves them to the front of the pool. The bubble template is loaded by callback, and no
// bubble can be made before it arrives.
VARNHOLT_COMPONENT(ChatViewDialog);

namespace {

constexpr std::string_view kPackage = "ContentResources/InGameContent";
constexpr std::string_view kBubble = "UIChatBubbleElement";

/// A player's name inside a line that honours colour tags: its '<' can't open one.
std::string Inert(const std::string& name) {
    // Going byte by byte is sound for UTF-8, because the byte of '<' never occurs inside a
    // multi-byte character. The name a<b grows from 3 bytes to 5.
    std::string out;
    for (char c : name) {
        if (c == '<')
            out += "\xEF\xBC\x9C";  // the full-width '<'
        else
            out += c;
    }
    return out;
}

}  // namespace

void ChatViewDialog::OnLoad() {
    // Stops a repeated OnLoad from listening twice, which would show each line twice. OnUnload
    // clears this flag but not m_bound, so the handlers below are added once for the panel's
    // lifetime.
    if (!m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.AddListener<Event::ShowChatMessageMsg>(this, &ChatViewDialog::ShowChatMessage);
        bus.AddListener<Event::ShowSystemMessageMsg>(this, &ChatViewDialog::ShowSystemMessage);
        bus.AddListener<Event::RefreshBlockUserMsg>(this, &ChatViewDialog::RefreshBlockUser);
        m_listening = true;
    }
    if (!m_bound) {
        m_bound = true;
        if (engine::Button* button = m_showMinimumContnetn.GetIfAlive())
            button->onClick.Add(this, &ChatViewDialog::OnClick_ShowMinimum);
        if (engine::Button* button = m_showMaximumContnetn.GetIfAlive())
            button->onClick.Add(this, &ChatViewDialog::OnClick_ShowMaximum);
        if (engine::Button* button = m_showBlockListBtn.GetIfAlive())
            button->onClick.Add(this, &ChatViewDialog::OnClick_m_showBlockListBtn);
        if (engine::Button* button = m_sendChat.GetIfAlive())
            button->onClick.Add(this, &ChatViewDialog::OnClick_SendChat);
        if (engine::InputField* field = m_InputChatString.GetIfAlive()) {
            field->characterLimit = m_limitChar;
            // Submitting takes the same path as the send button. The submitted text is ignored
            // because OnClick_SendChat reads the field itself.
            field->onSubmit.Add(*this, [this](const std::string&) { OnClick_SendChat(); });
        }
        // The load may finish after the panel is gone, so the callback holds a Ref and checks it.
        engine::Ref<ChatViewDialog> self(this);
        if (engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance())
            loader->Load<engine::ObjectTemplate>(kPackage, kBubble, [self](const engine::ObjectTemplate& description) {
                if (self) self->m_chatBubbleElement = description;
            });
    }
    // Comes after the listeners are in place, so that lines sent over the bus in response can
    // reach this panel.
    if (GameChatManager::isAlive()) GameChatManager::Instance()->SetDefaultChat();
}

void ChatViewDialog::OnUnload() {
    // Makes an unload without a matching load harmless.
    if (!m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::ShowChatMessageMsg>(this, &ChatViewDialog::ShowChatMessage);
    bus.RemoveListener<Event::ShowSystemMessageMsg>(this, &ChatViewDialog::ShowSystemMessage);
    bus.RemoveListener<Event::RefreshBlockUserMsg>(this, &ChatViewDialog::RefreshBlockUser);
    m_listening = false;
}

// Exactly one of the two groups is meant to be visible, so both are set from one flag.
void ChatViewDialog::ShowGroups(bool opened) {
    if (engine::GameObject* group = m_maxiMumGroup.GetIfAlive()) group->SetActive(opened);
    if (engine::GameObject* group = m_miniMumGroup.GetIfAlive()) group->SetActive(!opened);
}

void ChatViewDialog::OnClick_ShowMaximum() {
    ShowGroups(true);
    // Lines that came while folded were laid out hidden: open on the newest.
    FollowNewest();
    engine::Ref<ChatViewDialog> self(this);
    // Held by ticket: folding takes back this panel's action, not whichever lies on top.
    m_backKey.Hold([self] {
        if (self) self->ShowGroups(false);
    });
}

void ChatViewDialog::OnClick_ShowMinimum() {
    ShowGroups(false);
    m_backKey.Release();
}

void ChatViewDialog::OnClick_SendChat() {
    engine::InputField* field = m_InputChatString.GetIfAlive();
    // Empty text is never sent; text made only of spaces is, as nothing here trims it.
    if (!field || field->Text().empty()) return;
    if (GameChatManager::isAlive()) GameChatManager::Instance()->SendChatMessage(field->Text());
    field->SetText("");
}

void ChatViewDialog::OnClick_m_showBlockListBtn() {
    m_visibleBlockUserUIMsg.Visible = true;
    App().GetBus().Send(m_visibleBlockUserUIMsg);
}

// Climbs from the parent of the bubble root to the nearest scroll view. One on the root itself
// isn't considered, and null means that the panel can't scroll.
engine::ScrollView* ChatViewDialog::List() const {
    engine::GameObject* root = m_uIChatBubbleElementRoot.GetIfAlive();
    for (engine::GameObject* at = root ? root->Parent() : nullptr; at; at = at->Parent())
        if (engine::ScrollView* list = at->GetComponent<engine::ScrollView>()) return list;
    return nullptr;
}

// True when the newest line is in view. Content no taller than the viewport counts whatever the
// position says: 300 high in a view of 400 is at the newest. Otherwise the vertical position
// decides, where 0 is the bottom and 0.001 allows for rounding, so 0.2 means that the player has
// scrolled up.
bool ChatViewDialog::AtNewest() const {
    engine::ScrollView* list = List();
    if (!list) return false;
    engine::UIRect* view = list->viewport.GetIfAlive();
    engine::UIRect* content = list->content.GetIfAlive();
    if (view && content && content->CanvasRect().Size().y <= view->CanvasRect().Size().y) return true;
    return list->ScrollPosition().y <= 0.001f;
}

void ChatViewDialog::FollowNewest() {
    // A routine that is still waiting will cover the lines added meanwhile, so a second one isn't
    // started.
    if (m_following.Running() || !List()) return;
    m_following = StartRoutine(ScrollToNewest());
}

// Waits a frame so that a burst of lines (the history) scrolls once, then lays the list out with its new
// bubbles, whose height only layout knows, before going to its bottom.
engine::Routine ChatViewDialog::ScrollToNewest() {
    co_await engine::NextFrame();
    if (engine::UISystem* ui = engine::UISystem::Of(App())) ui->RunLayout();
    if (engine::ScrollView* list = List()) {
        // Leftover scroll movement would otherwise carry the list away from the bottom again.
        list->StopMovement();
        list->SetVerticalPosition(0);
    }
}

// Returns the bubble for a new line, or null if none can be had. The position is tested before the
// bubble is added, as the new content would change the answer. With a limit of 3 and a pool of A,
// B, C, the next line reuses A and the order becomes B, C, A.
UIChatBubbleElement* ChatViewDialog::GetUIChatBubbleElement() {
    // A player reading older lines keeps his place; one at the bottom sees the new line arrive.
    if (AtNewest()) FollowNewest();
    engine::Ref<UIChatBubbleElement> bubble;
    if (static_cast<int>(m_uIChatBubbleElementPool.size()) < m_limitChatCount) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
        engine::GameObject* root = m_uIChatBubbleElementRoot.GetIfAlive();
        // The template is missing until its load completes, so a line that comes earlier ends here
        // without a bubble.
        if (!templates || !root || !m_chatBubbleElement) {
            base::Warn("a chat bubble can't be made: its template or list is missing");
            return nullptr;
        }
        engine::GameObject* made = templates->Instantiate(*m_chatBubbleElement, root);
        bubble = made ? made->GetComponent<UIChatBubbleElement>() : nullptr;
        if (!bubble) return nullptr;
    } else {
        bubble = m_uIChatBubbleElementPool.front();
        m_uIChatBubbleElementPool.pop_front();
    }
    UIChatBubbleElement* live = bubble.GetIfAlive();
    // A recycled bubble that no longer exists has already left the pool, which is now below its
    // limit, so the next call makes a new one.
    if (!live) return nullptr;
    // A bubble hidden by RefreshBlockUser is inactive when it is reused.
    live->Owner().SetActive(true);
    if (engine::GameObject* parent = live->Owner().Parent())
        live->Owner().SetSiblingIndex(parent->Children().size() - 1);
    // Pushed to the back just as it was moved last among its siblings, which keeps the pool and
    // the list on screen in the same order.
    m_uIChatBubbleElementPool.push_back(bubble);
    return live;
}

// The list bubble carries the sender's UID so that RefreshBlockUser can find it, while the recent
// line gets a shortened text and -1. The recent line is updated even when no list bubble could be
// made.
void ChatViewDialog::ShowChatMessage(const Event::ShowChatMessageMsg& msg) {
    glm::vec4 name = msg.IsMyMessage ? m_myNameColor : m_orderNameColor;
    glm::vec4 content = msg.IsMyMessage ? m_myContentColor : m_orderContentColor;
    if (UIChatBubbleElement* bubble = GetUIChatBubbleElement())
        bubble->SetBubble(msg.NickName, name, msg.ChatMessage, content, msg.UID);
    if (UIChatBubbleElement* recent = m_recentChatBubble.GetIfAlive())
        recent->SetBubble(msg.NickName, name, UIChatBubbleElement::RecentText(msg.ChatMessage), content, -1);
}

// Shown under the fixed system name with the id -1, so a system line isn't tied to the player it
// mentions.
void ChatViewDialog::ShowSystemMessage(const Event::ShowSystemMessageMsg& msg) {
    // A system line honours its colour tags; the player's name inside it stays text.
    std::string line = base::FormatPattern("{0} {1}", Inert(msg.NickName), msg.ChatMessage);
    std::string name(Define::SystemChatName);
    if (UIChatBubbleElement* bubble = GetUIChatBubbleElement())
        bubble->SetBubble(name, m_systemNameColor, line, m_systemContentColor, -1, false);
    if (UIChatBubbleElement* recent = m_recentChatBubble.GetIfAlive())
        recent->SetBubble(name, m_systemNameColor, line, m_systemContentColor, -1, false);
}

void ChatViewDialog::RefreshBlockUser(const Event::RefreshBlockUserMsg& msg) {
    // Besides saving work, this keeps the back() below valid: the loop puts back every bubble it
    // takes out, so a pool that starts non-empty stays so.
    if (m_uIChatBubbleElementPool.empty()) return;
    for (int uid : msg.RefreshBlockUser) {
        // Collected first and put back after the walk, because pushing to the front during it
        // would disturb the iteration.
        std::vector<engine::Ref<UIChatBubbleElement>> hidden;
        for (auto it = m_uIChatBubbleElementPool.begin(); it != m_uIChatBubbleElementPool.end();) {
            UIChatBubbleElement* bubble = it->GetIfAlive();
            if (bubble && bubble->GetUserID() == uid) {
                hidden.push_back(*it);
                it = m_uIChatBubbleElementPool.erase(it);
            } else {
                ++it;
            }
        }
        // Hidden bubbles go first in line to be reused.
        for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) {
            (*it)->SetReset();
            (*it)->Owner().SetActive(false);
            // Walking backwards while pushing to the front keeps the hidden bubbles in their
            // order: with A and C hidden from A, B, C, D, the pool becomes A, C, B, D.
            m_uIChatBubbleElementPool.push_front(*it);
        }
    }
    UIChatBubbleElement* recent = m_recentChatBubble.GetIfAlive();
    if (!recent) return;
    // Hidden bubbles went to the front, so the back is the newest line that remains, unless every
    // bubble was hidden. It replaces the recent line, which may have shown the blocked user.
    UIChatBubbleElement* last = m_uIChatBubbleElementPool.back().GetIfAlive();
    if (last && last->GetUserID() != -1)
        last->SetCloneBubble(*recent, true);
    else
        recent->SetBubble("", m_orderNameColor, "", m_orderContentColor, -1);
}

}  // namespace Varnholt
