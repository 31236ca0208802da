#pragma once
// A texture with its named sprites, loaded from an atlas description and its PNG.

#include "engine/render/sprite.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Atlas {
public:
    /// Parses `json` (format in docs/architecture.md) and decodes `png`. `name` names the atlas in
    /// errors. Makes the white twin for flat-colour drawing. On failure returns nullptr and sets `error`.
    static std::unique_ptr<Atlas> Load(SDL_Renderer* renderer, std::string_view name, std::string_view json,
                                       std::span<const std::byte> png, std::string& error);

    /// The sprite of that name, or null.
    const Sprite* Find(std::string_view sprite) const;
    /// The file name of the texture given by the description ("UI_Theme.png").
    const std::string& TextureFile() const { return m_textureFile; }
    const std::string& Name() const { return m_name; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    /// Sprite names in the description's order.
    const std::vector<std::string>& SpriteNames() const { return m_names; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string m_name;
    std::string m_textureFile;
    std::shared_ptr<Texture> m_texture;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> m_sprites;
};

}  // namespace engine
