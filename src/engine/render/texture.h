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

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Source() const { return m_source; }
    /// Null when drawing is off. It may hold the white twin below the picture (see SilhouetteRow).
    SDL_Texture* Handle() const { return m_texture; }
    /// The texels of Handle(): the picture's size, twice as tall when the twin shares it.
    int HandleHeight() const { return m_silhouetteRow > 0 ? m_height * 2 : m_height; }
    /// Where the white twin starts below the picture in Handle(), in texels; 0 when it does not share it.
    /// Sharing one texture lets a flashing sprite join the plain ones of its atlas in one draw call.
    int SilhouetteRow() const { return m_silhouetteRow; }
    /// The white twin when it is a texture of its own (too tall to share); null otherwise, or when drawing
    /// is off or no twin was made.
    SDL_Texture* Silhouette() const { return m_silhouette; }
    bool HasSilhouette() const { return m_silhouetteRow > 0 || m_silhouette; }

private:
    Texture() = default;
    std::string m_source;
    int m_width = 0;
    int m_height = 0;
    int m_silhouetteRow = 0;
    SDL_Texture* m_texture = nullptr;
    SDL_Texture* m_silhouette = nullptr;
};

}  // namespace engine
