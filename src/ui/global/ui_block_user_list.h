#pragma once
// The list of players this player blocked in chat, over the game: a row for each with an unblock button.
// It opens from the chat panel's blocked-players button and rebuilds whenever the block list changes.

#include <vector>

#include <boost/describe.hpp>

#include "app/messages/live_messages.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "ui/framework/back_key_hold.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

/// One row: the blocked player's name and the button that unblocks them.
class UIBlockUserElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Button> m_unBlockBtn;

    void Init();
    void SetBlockUser(int uid, const std::string& userName);
    void OnClick_UnBlockBtn();
    int BlockedUid() const { return m_isBlockUid; }

private:
    int m_isBlockUid = -1;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIBlockUserElement, (), (m_name, m_unBlockBtn), (), ())
};

/// Sits on an object that stays active, so that it hears the block list change while the panel is hidden.
class UIBlockUserList : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_blockPopup;
    engine::Ref<engine::GameObject> m_blockRoot;
    engine::ObjectTemplate m_blockElement;
    engine::Ref<engine::Button> m_exitBlockPopupBtn;
    /// Shown while nobody is blocked, in place of the list.
    engine::Ref<engine::GameObject> m_emptyNote;
    engine::Ref<engine::GameObject> m_blockListView;

    void RefreshBlockUser(const Event::RefreshBlockUserMsg& msg);
    void RefreshUnBlockUser(const Event::RefreshUnBlockUserMsg& msg);
    void VisibleBlockUserUI(const Event::VisibleBlockUserUIMsg& msg);
    void OnClick_Exit();
    bool IsShown() const;
    const std::vector<engine::Ref<UIBlockUserElement>>& Rows() const { return m_blockElement_Pool; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Rebuild();
    void Show(bool visible);

    std::vector<engine::Ref<UIBlockUserElement>> m_blockElement_Pool;
    BackKeyHold m_backKey;

    BOOST_DESCRIBE_CLASS(UIBlockUserList, (),
                         (m_blockPopup, m_blockRoot, m_blockElement, m_exitBlockPopupBtn, m_emptyNote, m_blockListView),
                         (), ())
};

}  // namespace Varnholt
