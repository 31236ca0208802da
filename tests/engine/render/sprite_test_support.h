#pragma once
// Sprites on textures made with drawing off (only their sizes are kept), for tests of world meshes.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine::test {

/// A sprite of `w` by `h` texels at the texture's top-left corner, on a 128x128 texture.
inline Sprite MakeSprite(float w, float h, glm::vec2 pivot = {0.5f, 0.5f}, float ppu = 100,
                         glm::vec4 border = glm::vec4{0.0f}) {
    static const std::shared_ptr<Texture> texture = [] {
        std::string error;
        auto made = Texture::FromPng(nullptr, SolidPng(128, 128, {255, 255, 255, 255}), "test.png", false, error);
        EXPECT_TRUE(made) << error;
        return made;
    }();
    Sprite s;
    s.texture = texture;
    s.rect = {0, 0, w, h};
    s.pivot = pivot;
    s.ppu = ppu;
    s.border = border;
    return s;
}

}  // namespace engine::test
