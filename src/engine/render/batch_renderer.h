#pragma once
// Collects textured triangles and draws each run of equal texture, blend and clip in one call.

#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"

#include <boost/describe/enum.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

enum class BlendMode : std::uint8_t {
    Alpha,     // ordinary transparency
    Additive,  // light: colours add up
    Flat,      // the sprite's silhouette in its tint colour (hit flashes)
};
BOOST_DESCRIBE_ENUM(BlendMode, Alpha, Additive, Flat)

/// A position in the current space, a colour (0..1, multiplied with the texture) and texture pixels.
struct Vertex {
    glm::vec2 position;
    glm::vec4 colour{1.0f};
    glm::vec2 texel{0.0f};
};

/// How a sprite is placed: its pivot lands on `position` in the current space.
struct SpritePlacement {
    glm::vec2 position{0.0f};
    float rotation = 0;  // radians, counter-clockwise
    glm::vec2 scale{1.0f};
    bool mirrorX = false;
    bool mirrorY = false;
    glm::vec4 tint{1.0f};
    BlendMode blend = BlendMode::Alpha;
};

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)
/// Where a fill starts: Horizontal uses Left or Right, Vertical Bottom or Top, Radial360 any (the edge
/// whose middle the sweep starts from).
enum class FillOrigin : std::uint8_t { Left, Bottom, Right, Top };
BOOST_DESCRIBE_ENUM(FillOrigin, Left, Bottom, Right, Top)

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;       // 0..1
    bool clockwise = true;  // radial only
};

/// What one frame cost.
struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    int indices = 0;
};

/// One batch as it goes to SDL: vertices in pixels, indices three a triangle.
struct DrawnBatch {
    SDL_Texture* texture = nullptr;
    int sdlBlendMode = 0;
    const SDL_Vertex* vertices = nullptr;
    int vertexCount = 0;
    const int* indices = nullptr;
    int indexCount = 0;
};

class BatchRenderer {
public:
    /// A null renderer means drawing is off: every call is accepted and dropped at once.
    explicit BatchRenderer(SDL_Renderer* renderer);
    ~BatchRenderer();
    BatchRenderer(const BatchRenderer&) = delete;
    BatchRenderer& operator=(const BatchRenderer&) = delete;

    bool Drawing() const { return m_renderer != nullptr; }
    const Viewport& GetViewport() const { return m_viewport; }

    /// Starts a frame: clears to `clear`, resets the counters, the clip stack and the alpha stack,
    /// and selects canvas space.
    void BeginFrame(const Viewport& viewport, glm::vec4 clear = {0, 0, 0, 1});
    /// Draws what is pending. Call before a screenshot and before Window::Present.
    void EndFrame();
    /// The counters of the frame in progress (after EndFrame, of the whole frame).
    const RenderStats& Stats() const { return m_stats; }
    /// Sees each batch just before it is drawn, to replay or inspect a frame; empty by default.
    void SetBatchObserver(std::function<void(const DrawnBatch&)> observer) { m_observer = std::move(observer); }

    /// Positions are canvas units (y up) until SetWorldSpace; world units through the camera after.
    void SetCanvasSpace();
    void SetWorldSpace(const Camera& camera);

    /// Restricts drawing to a canvas rectangle, intersected with the clip already in force.
    void PushClip(const Rect& canvasRect);
    void PopClip();
    /// Multiplies the alpha of everything drawn until the matching pop (group alpha).
    void PushAlpha(float alpha);
    void PopAlpha();
    /// Moves every vertex drawn until the matching pop through `matrix` (in the current space, after
    /// the transforms already pushed): the UI's scaled and turned objects. Clips stay axis-aligned.
    void PushTransform(const glm::mat3& matrix);
    void PopTransform();

    /// Triangles from `vertices` by `indices` (three per triangle). A null texture draws plain colour.
    void DrawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    /// The same with an SDL texture and its size (for the glyph atlas).
    void DrawTriangles(SDL_Texture* texture, glm::vec2 textureSize, BlendMode blend, std::span<const Vertex> vertices,
                       std::span<const int> indices);

    /// A solid rectangle.
    void DrawRect(const Rect& rect, glm::vec4 colour, BlendMode blend = BlendMode::Alpha);
    /// A sprite at its natural size (CanvasSize or WorldSize, by the space) times the placement's scale.
    void DrawSprite(const Sprite& sprite, const SpritePlacement& placement);
    /// A sprite stretched over `rect` (no pivot, no rotation).
    void DrawSpriteRect(const Sprite& sprite, const Rect& rect, glm::vec4 tint = glm::vec4{1.0f},
                        BlendMode blend = BlendMode::Alpha);
    /// Nine slices: corners keep their size, edges and centre stretch. Borders shrink in proportion
    /// when the rectangle is smaller than them.
    void DrawNineSlice(const Sprite& sprite, const Rect& rect, glm::vec4 tint = glm::vec4{1.0f},
                       BlendMode blend = BlendMode::Alpha);
    /// The part of a sprite stretched over `rect` that `fill` shows (gauges, cooldowns).
    void DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, glm::vec4 tint = glm::vec4{1.0f},
                    BlendMode blend = BlendMode::Alpha);

private:
    struct Buffers;
    /// Draws every open run in order.
    void Flush();
    void DrawRun(std::size_t index);
    /// Lends the newest run's storage to the draw being emitted when the draw can only join it.
    bool OpenNewestRun(SDL_Texture* texture, int blend);
    /// Moves the draw just emitted into the run it may join, or a new one; `directFrom` is its first
    /// vertex when it was written into the newest run, else -1.
    void JoinRun(SDL_Texture* texture, int blend, int directFrom);
    /// `texelRow` moves every texel down by that many rows (the white twin below a picture).
    void Emit(SDL_Texture* texture, glm::vec2 textureSize, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const int> indices, float texelRow = 0.0f);
    glm::vec2 ToPixels(glm::vec2 p) const { return m_origin + p * m_axis; }

    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<Buffers> m_buffers;
    std::function<void(const DrawnBatch&)> m_observer;
    Viewport m_viewport;
    RenderStats m_stats;
    glm::vec2 m_origin{0.0f};   // pixel position of the space's origin
    glm::vec2 m_axis{1.0f};     // pixels per unit along x and y (y negative: up on screen)
    float m_unitPerCanvas = 1;  // space units per canvas unit, for sprite natural sizes
    bool m_world = false;
};

}  // namespace engine
