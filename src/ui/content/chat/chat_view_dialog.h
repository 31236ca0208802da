#pragma once
// The chat panel of the battle screen. Folded, one line shows the newest message; opened, the last 50 chat
// and system lines stand as bubbles over an input field and a send button, beside the blocked-players
// button. Bubbles are pooled: the 51st line reuses the oldest bubble.

#include <list>
#include <optional>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/live_messages.h"
#include "engine/core/routine.h"
#include "engine/templates/object_template.h"
#include "ui/content/chat/ui_chat_bubble_element.h"
#include "ui/framework/back_key_hold.h"
#include "ui/framework/i_dialog.h"

namespace engine {
class Button;
class InputField;
class ScrollView;
}  // namespace engine

namespace Varnholt {

class ChatViewDialog : public IDialog {
public:
    glm::vec4 m_myNameColor{1.0f};
    glm::vec4 m_myContentColor{1.0f};
    glm::vec4 m_orderNameColor{1.0f};
    glm::vec4 m_orderContentColor{1.0f};
    glm::vec4 m_systemNameColor{1.0f};
    glm::vec4 m_systemContentColor{1.0f};
    engine::Ref<engine::GameObject> m_miniMumGroup;
    engine::Ref<engine::Button> m_showMinimumContnetn;
    engine::Ref<UIChatBubbleElement> m_recentChatBubble;
    engine::Ref<engine::GameObject> m_maxiMumGroup;
    engine::Ref<engine::Button> m_showMaximumContnetn;
    engine::Ref<engine::GameObject> m_uIChatBubbleElementRoot;
    engine::Ref<engine::InputField> m_InputChatString;
    engine::Ref<engine::Button> m_sendChat;
    engine::Ref<engine::Button> m_showBlockListBtn;
    int m_limitChar = 50;
    int m_limitChatCount = 50;

    void ShowChatMessage(const Event::ShowChatMessageMsg& msg);
    void ShowSystemMessage(const Event::ShowSystemMessageMsg& msg);
    void RefreshBlockUser(const Event::RefreshBlockUserMsg& msg);
    void OnClick_ShowMaximum();
    void OnClick_ShowMinimum();
    void OnClick_SendChat();
    void OnClick_m_showBlockListBtn();

    /// The bubbles, oldest first.
    const std::list<engine::Ref<UIChatBubbleElement>>& Bubbles() const { return m_uIChatBubbleElementPool; }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    UIChatBubbleElement* GetUIChatBubbleElement();
    void ShowGroups(bool opened);
    /// The list that holds the bubbles, found above their parent.
    engine::ScrollView* List() const;
    /// True while the list shows its bottom, or has nothing to scroll.
    bool AtNewest() const;
    /// Scrolls to the newest line once the list has been laid out anew.
    void FollowNewest();
    engine::Routine ScrollToNewest();

    std::optional<engine::ObjectTemplate> m_chatBubbleElement;
    std::list<engine::Ref<UIChatBubbleElement>> m_uIChatBubbleElementPool;
    Event::VisibleBlockUserUIMsg m_visibleBlockUserUIMsg;
    BackKeyHold m_backKey;
    bool m_listening = false;
    bool m_bound = false;
    /// The pending scroll to the newest line; it ends with the dialog if that is hidden first.
    engine::RoutineHandle m_following;

    BOOST_DESCRIBE_CLASS(ChatViewDialog, (IDialog),
                         (m_myNameColor, m_myContentColor, m_orderNameColor, m_orderContentColor, m_systemNameColor,
                          m_systemContentColor, m_miniMumGroup, m_showMinimumContnetn, m_recentChatBubble,
                          m_maxiMumGroup, m_showMaximumContnetn, m_uIChatBubbleElementRoot, m_InputChatString,
                          m_sendChat, m_showBlockListBtn, m_limitChar, m_limitChatCount),
                         (), ())
};

}  // namespace Varnholt
