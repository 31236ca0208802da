/*
 * Keeps a running count of raised badge kinds and lights a dot from it. Init registers the element
 * with the badge manager and counts the kinds raised by then; after that each VisibleRedDot call
 * moves the count by one and redraws the count text. A press only asks the manager to hide the tap
 * kind and leaves the count alone.
 */
#include "ui/framework/widgets/ui_red_dot_element.h"

#include <fmt/format.h>

#include "engine/templates/field_parser.h"
#include "engine/ui/button.h"
#include "live/red_dot/red_dot_manager.h"

// Templates name badge kinds as the game does ("PassLogin"), or by number.
template <>
struct engine::FieldParser<Varnholt::ContentDetailList> {
    static bool Parse(std::string_view text, Varnholt::ContentDetailList& out, FieldContext& /*context*/,
                      std::string& error) {
        if (std::optional<Varnholt::ContentDetailList> kind = Varnholt::ParseContentDetailList(text)) {
            out = *kind;
            return true;
        }
        // A failed parse leaves the field as it was and reports the text through the error.
        error = fmt::format("'{}' is not a badge kind", text);
        return false;
    }
};

#include "engine/templates/component_registry.h"

namespace Varnholt {

// An explicit specialisation must be declared before any use that would instantiate it, so the
// parser stands ahead of the registry include and this line.
VARNHOLT_COMPONENT(UIRedDotElement);

void UIRedDotElement::Awake() {
    if (m_isAutoSetting) Init();
}

void UIRedDotElement::Init() {
    if (engine::Button* button = Owner().GetComponent<engine::Button>()) {
        // Bound afresh: a second Init must not refuse the handler, and one clear per press is enough.
        button->onClick.Remove(this, &UIRedDotElement::OnClick_RedDot);
        button->onClick.Add(this, &UIRedDotElement::OnClick_RedDot);
    }
    engine::Ref<RedDotManager> manager = RedDotManager::Instance();
    if (!manager) return;
    manager->AddRedDotElement(this);
    for (ContentDetailList kind : m_myRecvRedDotType)
        if (manager->GetMyRedDotState(kind)) VisibleRedDot(true);
}

void UIRedDotElement::VisibleRedDot(bool visible) {
    engine::Image* image = m_myRedDotImage.GetIfAlive();
    if (visible) {
        ++m_visibleCount;
        if (image) image->Owner().SetActive(true);
    } else {
        --m_visibleCount;
        // With two kinds raised, the first clear takes the count from 2 to 1: the dot stays and
        // the text empties. The second takes it to 0 and hides the dot.
        if (m_visibleCount <= 0 && image) image->Owner().SetActive(false);
    }
    ShowCount();
}

void UIRedDotElement::OnClick_RedDot() {
    if (engine::Ref<RedDotManager> manager = RedDotManager::Instance()) manager->HideRedDot(m_myRedDotKind);
}

void UIRedDotElement::ShowCount() {
    engine::Label* label = m_redDotCountText.GetIfAlive();
    if (!label) return;
    label->SetText(m_visibleCount >= 2 ? fmt::format("{}", m_visibleCount) : std::string());
}

}  // namespace Varnholt
