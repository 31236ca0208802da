#pragma once
// What buttons, toggles, sliders, input fields and drop-downs share: an interactable flag and a
// target image that shows normal, pressed and disabled looks, by sprite or by tint. Looks go into the
// image's look tint and look sprite, never into its own colour or sprite.

#include <array>
#include <boost/describe/class.hpp>
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;

enum class SelectableLook : std::uint8_t { Normal, Pressed, Disabled };

class Selectable : public Component, public PointerHandler {
public:
    /// A template element of a widget makes its rectangle and image too.
    static constexpr std::array<std::string_view, 2> kTemplateCompanions = {"UIRect", "Image"};

    /// The image whose looks change; by default the Image on this object.
    Ref<Image> targetImage;
    /// Sprites for the looks; an empty one keeps the normal sprite.
    Sprite pressedSprite;
    Sprite disabledSprite;
    /// Tints multiplied with the colour of the target image, whatever it is set to.
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable here and in every CanvasGroup above, and active.
    bool IsInteractable() const;
    bool Pressed() const { return m_pressed; }
    SelectableLook Look() const;
    /// Shows the look for the current state on the target image.
    void ApplyLook();

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent&) override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Selectable, (), (targetImage, pressedSprite, disabledSprite, pressedTint, disabledTint), (),
                         (interactable))

protected:
    /// Called after the look changed; widgets with more parts update them here.
    virtual void LookChanged() {}

private:
    bool interactable = true;
    bool m_pressed = false;
    void ShowOn(Image& image, SelectableLook look) const;

    Ref<Image> m_looked;  ///< the image the look was last put on
};

}  // namespace engine
