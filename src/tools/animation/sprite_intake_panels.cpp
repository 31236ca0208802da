// The sprite intake test panels.

#include "tools/animation/sprite_intake_panels.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt::Tool {

// Makes copies of a template image, one for each picture. CloneImage builds a child object with
// the template's rectangle and look, and the two creating methods put such copies under their own
// roots and remember them. RecvSprite takes that path for a whole list and gives each copy the
// received sprite in place of the template's. Where the template or the root is gone, the result
// is null and the callers carry on without that image.
engine::Image* CloneImage(const engine::Ref<engine::Image>& templateImage,
                          const engine::Ref<engine::GameObject>& root) {
    const engine::Image* model = templateImage.GetIfAlive();
    engine::GameObject* parent = root.GetIfAlive();
    if (!model || !parent) return nullptr;
    engine::GameObject& object = parent->CreateChild(model->Owner().Name());
    auto& rect = object.AddComponent<engine::UIRect>();
    // A template without a rectangle leaves the copy with the defaults of a new UIRect.
    if (const auto* from = model->Owner().GetComponent<engine::UIRect>()) {
        rect.SetAnchors(from->AnchorMin(), from->AnchorMax());
        rect.SetPivot(from->Pivot());
        rect.SetOffsets(from->OffsetMin(), from->OffsetMax());
    }
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(model->sprite);
    image.SetColour(model->colour);
    image.type = model->type;
    image.preserveAspect = model->preserveAspect;
    image.raycastTarget = model->raycastTarget;
    // The template may be kept hidden in the scene; its copies show.
    object.SetActive(true);
    return &image;
}

void AnimationTool::Start() {
    if (engine::Button* button = m_getSprite.GetIfAlive()) button->onClick.Add(this, &AnimationTool::OnClick_GetSprite);
}

engine::Image* AnimationTool::CreatedRawImage() {
    engine::Image* image = CloneImage(m_TestViewImage, m_bodySpriteRoot);
    if (image) m_CreatedImage.emplace_back(*image);
    return image;
}

engine::Image* TestAnimationTool::CreatedSpriteImage() {
    engine::Image* image = CloneImage(m_TestViewSpriteImage, m_weaponSpriteRoot);
    if (image) m_CreatedSpriteImage.emplace_back(*image);
    return image;
}

void TestAnimationTool::RecvSprite(const std::vector<engine::Sprite>& sprites) {
    // These two lists describe the latest call only, while m_CreatedSpriteImage keeps growing:
    // after calls with two and then three sprites they hold three entries and it holds five, so an
    // index into one does not fit the other.
    m_GetedTexture2D.clear();
    m_GetedSprite.clear();
    for (const engine::Sprite& sprite : sprites) {
        m_GetedSprite.push_back(sprite);
        if (engine::Image* image = CreatedSpriteImage()) image->SetSprite(sprite);
        // Sprite and texture are stored even when no image could be made, which keeps both lists
        // equally long.
        m_GetedTexture2D.push_back(sprite.texture);
    }
}

}  // namespace Varnholt::Tool
