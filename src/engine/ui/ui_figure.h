#pragma once
// A figure made of world sprites and particle systems, drawn by the UI at this element's place in the
// canvas order instead of by the world pass: over the widgets before it, under those after it, with
// the canvas's transforms, clips and group alpha. The figure is every sprite and particle system below
// the element's object; its units are world units, scaled to the canvas by `unitSize`.

#include <boost/describe/class.hpp>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_drawable.h"

namespace engine {

class ParticleSystem;
class SpriteRenderer;

class UIFigure : public Component, public UIDrawable {
public:
    /// Layout units one figure unit spans (the world's 150 draws it at the battle's size).
    float unitSize = 150;
    /// Where in the element's rectangle the figure's origin stands (0..1): the bottom centre by default.
    glm::vec2 origin{0.5f, 0.0f};

    BOOST_DESCRIBE_CLASS(UIFigure, (), (unitSize, origin), (), ())

    void DrawUI(UIDrawContext& context, const Rect& rect) override;

    /// Takes every sprite and particle system below out of the world pass, and gives back those that
    /// have left (a pooled effect gone home). Done at wake, before each draw and in the late step, so a
    /// part added by code is never drawn by the world.
    void Claim();
    /// The figure's space to the element's layout space (the origin at `origin` of `rect`).
    glm::mat3 FigureToLayout(const Rect& rect) const;

    void Awake() override { Claim(); }
    void OnEnable() override { Claim(); }
    void LateUpdate() override { Claim(); }
    /// A hidden figure lends nothing: whatever leaves it while hidden must draw in the world again.
    void OnDisable() override { ReleaseAll(); }
    void OnDestroy() override { ReleaseAll(); }

private:
    void ReleaseAll();

    std::vector<Ref<SpriteRenderer>> m_sprites;  ///< claimed, in no order
    std::vector<Ref<ParticleSystem>> m_systems;  ///< claimed, in no order
};

}  // namespace engine
