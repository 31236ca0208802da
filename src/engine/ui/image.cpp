// Images: a sprite, or a plain colour, drawn simple, sliced or filled.

#include "engine/ui/image.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// The part of a plain rectangle a straight fill shows.
Rect FilledPart(const Rect& r, FillMethod method, FillOrigin origin, float amount) {
    // Only the straight directions are handled here, and any origin but Top or Right fills from
    // the bottom or left. A width of 200 at 0.25 from the right gives the last 50 units.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::Vertical) {
        float h = r.h * amount;
        return origin == FillOrigin::Top ? Rect{r.x, r.Top() - h, r.w, h} : Rect{r.x, r.y, r.w, h};
    }
    float w = r.w * amount;
    return origin == FillOrigin::Right ? Rect{r.Right() - w, r.y, w, r.h} : Rect{r.x, r.y, w, r.h};
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rect = GetComponent<UIRect>()) rect->SetSize(sprite.CanvasSize());
}

void Image::SetAnimatedSprite(std::string_view spriteName) {
    // An empty sprite alone would draw as a solid rectangle; the flag tells "nothing to show"
    // apart from "plain colour".
    if (spriteName.empty()) {
        sprite = {};
        m_pictureHidden = true;
        return;
    }
    UISystem* ui = UISystem::Of(App());
    // findSprite is a hook that may be unset, which ends up the same as an unknown name.
    std::optional<Sprite> found = ui && ui->findSprite ? ui->findSprite(spriteName) : std::nullopt;
    if (!found) {
        base::Warn("{} shows the sprite \"{}\", which is not there", Owner().Path(), spriteName);
        // The picture shown so far stays, and so does the hidden flag.
        return;
    }
    // Goes through SetSprite because that also lifts the hidden flag.
    SetSprite(*found);
}

Rect Image::DrawnRect(const Rect& rect) const {
    const Sprite& shown = DrawnSprite();
    if (!preserveAspect || type != ImageType::Simple || !shown) return rect;
    glm::vec2 natural = shown.CanvasSize();
    // Keeps zero sizes out of the divisions below.
    if (natural.x <= 0 || natural.y <= 0 || rect.Empty()) return rect;
    // The tighter axis decides: a 200x100 sprite in a 100x100 rectangle scales by min(0.5, 1) =
    // 0.5 to 100x50.
    float scale = std::min(rect.w / natural.x, rect.h / natural.y);
    glm::vec2 size = natural * scale;
    glm::vec2 pivot{0.5f};
    if (auto* r = GetComponent<UIRect>()) pivot = r->Pivot();
    // The pivot shares out the space left over: 0 puts the picture at the left or bottom, 1 at the
    // right or top, 0.5 in the middle.
    return {rect.x + (rect.w - size.x) * pivot.x, rect.y + (rect.h - size.y) * pivot.y, size.x, size.y};
}

void Image::DrawUI(UIDrawContext& context, const Rect& rect) {
    const glm::vec4 colour = DrawnColour();
    // Hides the member of the same name: from here on `sprite` may be the widget's look, which
    // shows even while a clip hides the image's own picture.
    const Sprite& sprite = DrawnSprite();
    if (colour.a <= 0.0f || rect.Empty() || (!sprite && m_pictureHidden)) return;
    Rect r = context.ToCanvas(DrawnRect(rect));
    BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    BatchRenderer& renderer = context.renderer;
    if (!sprite) {
        // Without a sprite only straight fills are cut to size; a radial one draws the whole
        // rectangle as soon as its amount is above zero.
        if (type == ImageType::Filled && fillMethod != FillMethod::Radial360)
            renderer.DrawRect(FilledPart(r, fillMethod, fillOrigin, fillAmount), colour, blend);
        else if (type != ImageType::Filled || fillAmount > 0)
            renderer.DrawRect(r, colour, blend);
        return;
    }
    switch (type) {
        case ImageType::Simple: renderer.DrawSpriteRect(sprite, r, colour, blend); break;
        case ImageType::Sliced:
            // A sprite without slice borders is stretched like a simple one.
            if (sprite.Sliced())
                renderer.DrawNineSlice(sprite, r, colour, blend);
            else
                renderer.DrawSpriteRect(sprite, r, colour, blend);
            break;
        case ImageType::Filled:
            renderer.DrawFilled(sprite, r,
                                Fill{fillMethod, fillOrigin, std::clamp(fillAmount, 0.0f, 1.0f), fillClockwise}, colour,
                                blend);
            break;
    }
}

// Tests the full rectangle, not DrawnRect, so the margins left by preserveAspect take the pointer
// too.
bool Image::TakesRaycast(const Rect& rect, glm::vec2 point) const { return raycastTarget && rect.Contains(point); }

glm::vec2 Image::PreferredSize(float /*width*/) {
    // A plain colour has no natural size and asks for no room.
    const Sprite& shown = DrawnSprite();
    return shown ? shown.CanvasSize() : glm::vec2{0.0f};
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(Image, "Image");

}  // namespace engine
