#pragma once
// Two bare panels for trying out sprites that an outside picker hands over: each picture gets an image
// of its own, made after a template image of the scene. The picker itself is not part of the editor;
// these panels only offer its button and its entry point.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Varnholt::Tool {

/// Makes an image after `templateImage` under `root`: same rectangle, look and picture. Null when
/// either is missing.
engine::Image* CloneImage(const engine::Ref<engine::Image>& templateImage, const engine::Ref<engine::GameObject>& root);

class AnimationTool : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_bodySpriteRoot;
    engine::Ref<engine::Button> m_getSprite;
    std::vector<std::shared_ptr<const engine::Texture>> m_GetedTexture2D;
    std::vector<engine::Sprite> m_GetedSprite;
    engine::Ref<engine::Image> m_TestViewImage;
    std::vector<engine::Ref<engine::Image>> m_CreatedImage;

    void Start() override;
    /// The outside sprite picker answers this button; inside the editor it does nothing.
    void OnClick_GetSprite() {}
    /// A new image after the template, under the body root, kept in the created list.
    engine::Image* CreatedRawImage();
};

class TestAnimationTool : public AnimationTool {
public:
    engine::Ref<engine::GameObject> m_weaponSpriteRoot;
    engine::Ref<engine::Image> m_TestViewSpriteImage;
    std::vector<engine::Ref<engine::Image>> m_CreatedSpriteImage;

    /// Takes the sprites a picker chose: the two lists start over, while the images made earlier stay
    /// on screen beside the new ones.
    void RecvSprite(const std::vector<engine::Sprite>& sprites);
    engine::Image* CreatedSpriteImage();
};

}  // namespace Varnholt::Tool
