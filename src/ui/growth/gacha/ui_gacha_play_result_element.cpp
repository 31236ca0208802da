// A revealed draw card.

#include "ui/growth/gacha/ui_gacha_play_result_element.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

// Paints one card of a draw result from values the caller passes in. The setters don't depend on
// each other and may be called in any order; a widget whose reference is no longer alive is
// skipped.
VARNHOLT_COMPONENT(UIGachaPlayResultElement);

void UIGachaPlayResultElement::SetResultIcon(const engine::Sprite& icon) {
    if (engine::Image* image = m_gachaResultIcon.GetIfAlive()) image->SetSprite(icon);
}

void UIGachaPlayResultElement::SetResultElementKind(const engine::Sprite* sprite) {
    engine::Image* image = m_gachaResultElementKind.GetIfAlive();
    if (!image) return;
    // Without a sprite the image keeps its old picture and is only hidden.
    if (sprite) image->SetSprite(*sprite);
    image->Owner().SetActive(sprite != nullptr);
}

void UIGachaPlayResultElement::FrameColor(glm::vec4 color) {
    if (engine::Image* frame = m_gachaResultFrame.GetIfAlive()) frame->SetColour(color);
    if (engine::Label* grade = m_gachaResultGrade.GetIfAlive()) grade->SetColour(color);
}

void UIGachaPlayResultElement::GradeText(const std::string& text) {
    if (engine::Label* grade = m_gachaResultGrade.GetIfAlive()) grade->SetText(text);
}

// Effects of other rarities are switched off during the search and the match is switched on after
// it, so an object listed under two rarities still ends up visible.
void UIGachaPlayResultElement::SetRarityTween(RarityType rarityType) {
    const GachaPlayResult_Tween* match = nullptr;
    for (const GachaPlayResult_Tween& entry : m_gachaPlayResult_Tweens) {
        if (entry.MyRarityType == rarityType) {
            match = &entry;
            continue;
        }
        for (const engine::Ref<engine::GameObject>& effect : entry.MyTween)
            if (engine::GameObject* object = effect.GetIfAlive()) object->SetActive(false);
    }
    // A rarity without an entry leaves the listed effects hidden.
    if (!match) return;
    for (const engine::Ref<engine::GameObject>& effect : match->MyTween)
        if (engine::GameObject* object = effect.GetIfAlive()) object->SetActive(true);
}

}  // namespace Varnholt
