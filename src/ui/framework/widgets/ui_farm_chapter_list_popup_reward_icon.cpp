// The icon of one reward in a reward list.

#include "ui/framework/widgets/ui_farm_chapter_list_popup_reward_icon.h"

#include "base/format_pattern.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIFarmChapterListPopupRewardIcon);

namespace {

void Show(engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

// For a part held by its component: it switches the component's whole object on or off, and skips
// a part that is gone.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* live = part.GetIfAlive()) live->Owner().SetActive(shown);
}

void Say(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* live = label.GetIfAlive()) live->SetText(text);
}

}  // namespace

// Call this before the other setters, as it hides what they show. An icon from a pool may still
// carry the tint, rarity, chance or mark of its last reward, and this clears them.
void UIFarmChapterListPopupRewardIcon::SetIcon(const engine::Sprite& sprite, std::string_view amount) {
    if (engine::Image* background = m_backGround.GetIfAlive()) background->SetColour(m_backGroundDefaultColor);
    if (engine::Image* icon = m_rewardIconImage.GetIfAlive()) icon->SetSprite(sprite);
    Say(m_rewardAmountText, amount);
    Show(m_rewardRarityText, false);
    Show(m_percentGroup.GetIfAlive(), false);
    Show(m_amountInBG, false);
    Show(m_completeGroup.GetIfAlive(), false);
}

// The background is tinted even when there is no rarity label.
void UIFarmChapterListPopupRewardIcon::SetRarityIcon(const glm::vec4& colour, std::string_view text) {
    if (engine::Image* background = m_backGround.GetIfAlive()) background->SetColour(colour);
    if (engine::Label* rarity = m_rewardRarityText.GetIfAlive()) {
        rarity->SetText(text);
        rarity->SetColour(colour);
        rarity->Owner().SetActive(true);
    }
}

void UIFarmChapterListPopupRewardIcon::SetPercent(float percent) {
    Show(m_percentGroup.GetIfAlive(), true);
    // The value is already in percent and is not scaled: 0.5 reads "0.50%", not "50.00%".
    Say(m_rewardPercentText, base::FormatPattern("{0:0.00}%", percent));
}

void UIFarmChapterListPopupRewardIcon::HideAmountAndPercent() {
    Show(m_rewardAmountText, false);
    Show(m_percentGroup.GetIfAlive(), false);
}

void UIFarmChapterListPopupRewardIcon::SetBGInAmount(std::string_view text) {
    Say(m_amountInBG, text);
    Show(m_amountInBG, true);
}

// The mark stays until the next SetIcon hides it.
void UIFarmChapterListPopupRewardIcon::SetComplete() { Show(m_completeGroup.GetIfAlive(), true); }

}  // namespace Varnholt
