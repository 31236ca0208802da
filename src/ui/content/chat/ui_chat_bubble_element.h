#pragma once
// One chat bubble: the sender's name over the message, its text area no wider than a set width. It also
// serves as the one-line preview of the folded chat. Tapping it opens the sender's profile.

#include <string>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class ContentSizeFitter;
class Label;
class UIRect;
}  // namespace engine

namespace Varnholt {

class UIChatBubbleElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_nameTitle;
    /// Sizes the bubble; `m_viewText` shows the message in its colour.
    engine::Ref<engine::Label> m_contentText;
    engine::Ref<engine::UIRect> m_contentRectTrans;
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    engine::Ref<engine::Label> m_viewText;
    engine::Ref<engine::Button> m_showUserInfo;
    float m_maxWidthSize = 314;

    /// `literal`: the texts are a player's and show as written; a system line honours its colour tags.
    void SetBubble(const std::string& playerName, glm::vec4 playerNameColor, const std::string& contentText,
                   glm::vec4 contentColor, int uid, bool literal = true);
    /// Copies this bubble into `target`; `isrecent` makes the preview's form (no sender, a long text cut).
    void SetCloneBubble(UIChatBubbleElement& target, bool isrecent) const;
    int GetUserID() const { return m_myUserUid; }
    void SetReset() { m_myUserUid = -1; }
    void OnClick_ShowUserInfo();

    /// The preview's cut: a text over 20 characters keeps its first 19 and "...", never half a character.
    static std::string RecentText(const std::string& text);

    void Awake() override;
    void OnEnable() override;

private:
    void ApplyWidth();

    int m_myUserUid = -1;
    bool m_literal = true;

    BOOST_DESCRIBE_CLASS(UIChatBubbleElement, (),
                         (m_nameTitle, m_contentText, m_contentRectTrans, contentSizeFitter, m_viewText, m_showUserInfo,
                          m_maxWidthSize),
                         (), ())
};

}  // namespace Varnholt
