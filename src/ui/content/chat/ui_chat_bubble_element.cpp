// One chat bubble, and the folded chat's preview.

#include "ui/content/chat/ui_chat_bubble_element.h"

#include "base/log.h"
#include "base/utf8.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Fills a bubble's labels and fits its width to the message, up to a cap. SetBubble stores the
// sender's uid and the literal flag beside the texts, because a later tap and a later copy both
// read them. SetCloneBubble reads the shown labels back and passes them through SetBubble on the
// target, so a copy is measured like any other bubble.
VARNHOLT_COMPONENT(UIChatBubbleElement);

namespace {

constexpr std::size_t kRecentLength = 20;

}  // namespace

std::string UIChatBubbleElement::RecentText(const std::string& text) {
    // Length is counted in UTF-16 units, not bytes: 20 units pass unchanged, while 21 are cut to
    // 19 plus the dots.
    if (base::Utf16Length(text) <= kRecentLength) return text;
    return std::string(base::CutToUtf16(text, kRecentLength - 1)) + "...";
}

void UIChatBubbleElement::Awake() {
    if (engine::Button* button = m_showUserInfo.GetIfAlive())
        button->onClick.Add(this, &UIChatBubbleElement::OnClick_ShowUserInfo);
}

void UIChatBubbleElement::OnEnable() { ApplyWidth(); }

void UIChatBubbleElement::ApplyWidth() {
    engine::ContentSizeFitter* fitter = contentSizeFitter.GetIfAlive();
    engine::UIRect* rect = m_contentRectTrans.GetIfAlive();
    if (!fitter || !rect) return;
    // A reused bubble may still be Unconstrained from an earlier long text, so it goes back to
    // Preferred before measuring. With the default cap of 314, a measured 400 is fixed at 314 and
    // a measured 200 stays.
    fitter->horizontalFit = engine::FitMode::Preferred;
    fitter->Fit();
    if (rect->Size().x > m_maxWidthSize) {
        fitter->horizontalFit = engine::FitMode::Unconstrained;
        rect->SetWidth(m_maxWidthSize);
    }
}

void UIChatBubbleElement::SetBubble(const std::string& playerName, glm::vec4 playerNameColor,
                                    const std::string& contentText, glm::vec4 contentColor, int uid, bool literal) {
    m_myUserUid = uid;
    m_literal = literal;
    if (engine::Label* name = m_nameTitle.GetIfAlive()) {
        // A name is a player's own text: never markup.
        name->SetLiteral(true);
        name->SetText(playerName);
        name->SetColour(playerNameColor);
    }
    if (engine::Label* sizing = m_contentText.GetIfAlive()) {
        sizing->SetLiteral(literal);
        sizing->SetText(contentText);
        // The width is measured from the sizing label, so its text has to be set first.
        ApplyWidth();
    }
    if (engine::Label* view = m_viewText.GetIfAlive()) {
        view->SetLiteral(literal);
        view->SetText(contentText);
        view->SetColour(contentColor);
    }
}

void UIChatBubbleElement::SetCloneBubble(UIChatBubbleElement& target, bool isrecent) const {
    const engine::Label* name = m_nameTitle.GetIfAlive();
    const engine::Label* view = m_viewText.GetIfAlive();
    std::string content = view ? view->Text() : std::string();
    // Only literal text is cut; a system line may hold colour tags, which a cut could split.
    if (isrecent && m_literal) content = RecentText(content);
    target.SetBubble(name ? name->Text() : std::string(), name ? name->AnimatedColour() : glm::vec4(1.0f), content,
                     view ? view->AnimatedColour() : glm::vec4(1.0f), isrecent ? -1 : m_myUserUid, m_literal);
}

void UIChatBubbleElement::OnClick_ShowUserInfo() {
    try {
        GlobalContent::ShowOtherPlayerInfo(m_myUserUid);
    } catch (const std::exception& e) {
        base::Log("the profile of {} can't be shown: {}", m_myUserUid, e.what());
    }
}

}  // namespace Varnholt
