#pragma once
// The base of everything drawn in UI order: images, labels, and other components such as
// particles or a sprite figure that want to appear between widgets.

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/rect.h"

namespace engine {

class BatchRenderer;
class GlyphAtlas;
class Font;
class UIRect;

/// What a drawable needs: the renderer in canvas space, the canvas's scale and the group alpha in force.
struct UIDrawContext {
    BatchRenderer& renderer;
    GlyphAtlas* glyphs = nullptr;
    Font* font = nullptr;
    float scale = 1;       ///< canvas units per layout unit of the tree being drawn
    float pixelScale = 1;  ///< physical pixels per layout unit (for text)
    float alpha = 1;       ///< the product of the CanvasGroups above (the renderer applies it too)
    /// Layout space of the object being drawn to its canvas's, through the transforms above and on it
    /// (the renderer applies it too, so drawables draw their unscaled layout rectangle).
    glm::mat3 transform{1.0f};

    /// A layout rectangle in the renderer's canvas units.
    Rect ToCanvas(const Rect& r) const { return {r.x * scale, r.y * scale, r.w * scale, r.h * scale}; }
};

class UIDrawable {
public:
    virtual ~UIDrawable() = default;
    /// Draws at this object's place in tree order; `rect` is its UIRect's rectangle (layout units).
    virtual void DrawUI(UIDrawContext& context, const Rect& rect) = 0;
    /// True when the pointer at `point` (layout units) stops here; the default is no.
    virtual bool TakesRaycast(const Rect& /*rect*/, glm::vec2 /*point*/) const { return false; }
    /// The colour's alpha, for deciding whether something is fully transparent.
    virtual float DrawnAlpha() const { return 1; }
};

/// Anything that offers a preferred size to layout groups and size fitters.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// The size it would like, in layout units; `width` is the width it will get (for wrapping text),
    /// or negative when unknown.
    virtual glm::vec2 PreferredSize(float width) = 0;
};

}  // namespace engine
