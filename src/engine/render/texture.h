#pragma once
// A picture decoded from PNG bytes, on the GPU when there is a renderer.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture {
public:
    /// Decodes PNG bytes. With a null renderer (drawing off) only the size is kept. `silhouette` also
    /// makes a white twin with the same alpha, for the flat-colour look. On failure returns nullptr and
    /// sets `error` to a message that names `source`.
    static std::shared_ptr<Texture> FromPng(SDL_Renderer* renderer, std::span<const std::byte> png,
                                            std::string_view source, bool silhouette, std::string& error);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Source() const { return source_; }
    /// Null when drawing is off.
    SDL_Texture* Handle() const { return texture_; }
    /// The white twin; null when not made or drawing is off.
    SDL_Texture* Silhouette() const { return silhouette_; }

private:
    Texture() = default;
    std::string source_;
    int width_ = 0;
    int height_ = 0;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* silhouette_ = nullptr;
};

}  // namespace engine
