// Collects textured triangles and draws each run of equal texture, blend and clip in one call.
#include "engine/render/batch_renderer.h"

#include "base/log.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// Pending draws of one texture and blend mode, with the pixel boxes they cover.
struct Run {
    // Texture and blend together are the key by which JoinRun matches draws; a null texture means
    // plain colour and matches only other plain draws.
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Rect> boxes;
};

// Enough open runs for panels, text, icons and glows to interleave; beyond them the oldest is drawn.
constexpr std::size_t kMaxRuns = 8;
// Boxes kept exactly a run; later ones widen the last, which only ever makes the test stricter.
constexpr std::size_t kMaxBoxes = 512;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

}  // namespace

/// A draw goes to the newest run of its texture and blend when nothing drawn since into a later run
/// overlaps it, so that it may move ahead of those without changing what is seen; labels and images
/// that interleave but do not cover each other then cost one call each.
struct BatchRenderer::Buffers {
    // Empty between draws. OpenNewestRun counts on that when it swaps these two with a run's
    // storage, and JoinRun restores it.
    std::vector<SDL_Vertex> vertices;  // the draw being emitted, before it joins a run
    std::vector<int> indices;
    std::array<Run, kMaxRuns> runs;
    // Runs 0 to openRuns - 1 are open, oldest first; the others are empty but keep their storage
    // for reuse.
    std::size_t openRuns = 0;
    std::vector<Rect> clips;  // canvas rectangles, each already intersected with the one below
    std::vector<float> alphas;
    std::vector<glm::mat3> transforms;  // each already composed with the one below
    // Set while the current clip covers no pixel. SDL's clip is not updated then; Emit drops the
    // draws instead.
    bool clipEmpty = false;
    // Shared by both index checks in Emit and not reset by BeginFrame, so a faulty caller logs
    // once and not every frame.
    bool warnedIndices = false;
};

namespace {

// Flat uses ordinary blending because its look comes from the white texture picked in
// DrawTriangles. Flat and Alpha draws from one SDL texture can therefore share a run.
SDL_BlendMode ToSdl(BlendMode blend) { return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

/// 0..1 to 0..255; anything out of range saturates, and NaN is 0.
Uint8 Channel(float v) {
    // NaN fails the comparison and so takes the zero branch. As an example of the rounding below,
    // 0.5 gives 127.5 and then 128.
    v = v > 0 ? std::min(v, 1.0f) : 0.0f;
    // Rounds half up, as lround does for these non-negative values, without the library call.
    return Uint8(double(v * 255.0f) + 0.5);
}

// Two triangles split along the diagonal from corner 0 to corner 2, so the four corners must be
// listed in order around the outline.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

BatchRenderer::BatchRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_buffers(std::make_unique<Buffers>()) {
    m_buffers->vertices.reserve(64);
    m_buffers->indices.reserve(96);
    for (Run& run : m_buffers->runs) {
        run.vertices.reserve(4096);
        run.indices.reserve(6144);
        // AddBox never stores more than this, so the box list does not reallocate while drawing.
        run.boxes.reserve(kMaxBoxes);
    }
    m_buffers->clips.reserve(16);
    m_buffers->alphas.reserve(16);
}

// Defined here because Buffers is only declared in the header, and unique_ptr needs the complete
// type to delete it.
BatchRenderer::~BatchRenderer() = default;

// State is reset even when drawing is off, so pushes left over from one frame cannot affect the
// next. Anything still pending is dropped, not drawn.
void BatchRenderer::BeginFrame(const Viewport& viewport, glm::vec4 clear) {
    m_viewport = viewport;
    m_stats = {};
    m_buffers->clips.clear();
    m_buffers->alphas.clear();
    m_buffers->transforms.clear();
    m_buffers->clipEmpty = false;
    m_buffers->vertices.clear();
    m_buffers->indices.clear();
    for (Run& run : m_buffers->runs) {
        run.vertices.clear();
        run.indices.clear();
        run.boxes.clear();
    }
    m_buffers->openRuns = 0;
    // Must follow the assignment of m_viewport, from which the origin and scale are taken.
    SetCanvasSpace();
    if (!m_renderer) return;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(m_renderer);
}

void BatchRenderer::EndFrame() {
    if (!m_renderer) return;
    // Without this the runs still open would be thrown away by the next BeginFrame.
    Flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// Places the origin at the bottom-left of the picture and turns y upward. With 1080 pixel rows and
// scale 2, canvas (10, 20) lands at pixel (20, 1040). Nothing is flushed, because pending vertices
// are already in pixels.
void BatchRenderer::SetCanvasSpace() {
    m_world = false;
    m_unitPerCanvas = 1;
    m_origin = {0.0f, float(m_viewport.pixels.y)};
    m_axis = {m_viewport.scale, -m_viewport.scale};
}

// The camera is read once, here; if it moves later, this must be called again for draws to follow.
// The world origin goes through canvas space to pixels, and ToPixels then needs only an offset and
// a scale.
void BatchRenderer::SetWorldSpace(const Camera& camera) {
    m_world = true;
    m_unitPerCanvas = 1.0f / Camera::kCanvasPerUnit;
    glm::vec2 originCanvas = camera.WorldToCanvas(m_viewport, {0.0f, 0.0f});
    m_origin = m_viewport.CanvasToPixels(originCanvas);
    float pixelsPerUnit = Camera::kCanvasPerUnit * m_viewport.scale;
    m_axis = {pixelsPerUnit, -pixelsPerUnit};
}

void BatchRenderer::PushClip(const Rect& canvasRect) {
    Buffers& b = *m_buffers;
    Rect clip = b.clips.empty() ? canvasRect : b.clips.back().Intersect(canvasRect);
    // Pushed even when drawing is off, so that the matching PopClip finds its entry.
    b.clips.push_back(clip);
    if (!m_renderer) return;
    // Pending runs were emitted under the previous clip and must be drawn before SDL's clip
    // changes.
    Flush();
    b.clipEmpty = clip.Empty();
    if (b.clipEmpty) return;
    Rect px = m_viewport.CanvasRectToPixels(clip);
    SDL_Rect r{int(std::lround(px.x)), int(std::lround(px.y)), 0, 0};
    // The far edges are rounded, not the size, so clips that share an edge meet exactly. With x
    // 10.4 and width 10.4 the clip spans 10 to 21, where a neighbour starting at 20.8 also begins;
    // rounding the width alone would end it at 20.
    r.w = int(std::lround(px.x + px.w)) - r.x;
    r.h = int(std::lround(px.y + px.h)) - r.y;
    b.clipEmpty = r.w <= 0 || r.h <= 0;
    if (!b.clipEmpty) SDL_RenderSetClipRect(m_renderer, &r);
}

void BatchRenderer::PopClip() {
    Buffers& b = *m_buffers;
    if (b.clips.empty()) {
        base::Warn("BatchRenderer: clip popped with none pushed");
        return;
    }
    b.clips.pop_back();
    if (!m_renderer) return;
    // Drawn while SDL still holds the clip being popped, since these runs belong to it.
    Flush();
    b.clipEmpty = false;
    if (b.clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // Re-apply the one below without pushing it twice.
    Rect below = b.clips.back();
    // The stored rectangle already lies within the one beneath it, so the intersection in PushClip
    // gives the same rectangle again, and the Flush there finds no open run.
    b.clips.pop_back();
    PushClip(below);
}

void BatchRenderer::PushAlpha(float alpha) {
    float below = m_buffers->alphas.empty() ? 1.0f : m_buffers->alphas.back();
    m_buffers->alphas.push_back(below * std::clamp(alpha, 0.0f, 1.0f));
}

void BatchRenderer::PopAlpha() {
    if (m_buffers->alphas.empty()) {
        base::Warn("BatchRenderer: alpha popped with none pushed");
        return;
    }
    m_buffers->alphas.pop_back();
}

void BatchRenderer::PushTransform(const glm::mat3& matrix) {
    auto& transforms = m_buffers->transforms;
    // The new matrix stands on the right, so a vertex passes through it first and then through
    // those pushed earlier. After a move by 100 and then a scale of 2, x = 5 becomes 10 and then
    // 110.
    transforms.push_back(transforms.empty() ? matrix : transforms.back() * matrix);
}

void BatchRenderer::PopTransform() {
    if (m_buffers->transforms.empty()) {
        base::Warn("BatchRenderer: transform popped with none pushed");
        return;
    }
    m_buffers->transforms.pop_back();
}

void BatchRenderer::Flush() {
    Buffers& b = *m_buffers;
    // Oldest first, because a later run may cover what an earlier one draws.
    for (std::size_t k = 0; k < b.openRuns; ++k) DrawRun(k);
    b.openRuns = 0;
}

// Draws and empties one run but leaves openRuns alone: Flush resets the count, and JoinRun shifts
// the array and lowers it.
void BatchRenderer::DrawRun(std::size_t index) {
    Run& run = m_buffers->runs[index];
    if (!run.indices.empty()) {
        // SDL_RenderGeometry takes its blend mode from the texture, or from the renderer's draw
        // state when there is none.
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, run.blend);
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, run.blend);
        }
        // The pointers lead into the run's own buffers, which are cleared below, so an observer
        // that wants the data later must copy it.
        if (m_observer)
            m_observer({run.texture, int(run.blend), run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                        int(run.indices.size())});
        if (SDL_RenderGeometry(m_renderer, run.texture, run.vertices.data(), int(run.vertices.size()),
                               run.indices.data(), int(run.indices.size())) != 0)
            base::Warn("Drawing {} triangles failed: {}", run.indices.size() / 3, SDL_GetError());
        ++m_stats.drawCalls;
    }
    run.vertices.clear();
    run.indices.clear();
    run.boxes.clear();
}

// Swapping lends the run's whole contents to the staging buffers without copying a vertex. After a
// true result, every way out of Emit must go through JoinRun with a non-negative directFrom, which
// swaps them back. A false result changes nothing.
bool BatchRenderer::OpenNewestRun(SDL_Texture* texture, int blend) {
    Buffers& b = *m_buffers;
    if (b.openRuns == 0) return false;
    Run& run = b.runs[b.openRuns - 1];
    if (run.texture != texture || run.blend != SDL_BlendMode(blend)) return false;
    // A draw that matches the newest run can go nowhere else, so it is written there directly.
    std::swap(run.vertices, b.vertices);
    std::swap(run.indices, b.indices);
    return true;
}

namespace {

// Needs at least one vertex, since the first one seeds both corners.
Rect Bounds(std::span<const SDL_Vertex> vertices) {
    glm::vec2 lo{vertices[0].position.x, vertices[0].position.y}, hi = lo;
    for (const SDL_Vertex& v : vertices) {
        lo = glm::min(lo, glm::vec2{v.position.x, v.position.y});
        hi = glm::max(hi, glm::vec2{v.position.x, v.position.y});
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void AddBox(Run& run, const Rect& box) {
    if (run.boxes.size() < kMaxBoxes) {
        run.boxes.push_back(box);
        return;
    }
    Rect& last = run.boxes.back();
    const float left = std::min(last.x, box.x), bottom = std::min(last.y, box.y);
    // The merged box spans both and the gap between them: {0, 0, 10, 10} and {20, 5, 10, 10}
    // become {0, 0, 30, 15}. A false overlap can cost an extra call but never a wrong order.
    last = {left, bottom, std::max(last.Right(), box.Right()) - left, std::max(last.Top(), box.Top()) - bottom};
}

}  // namespace

void BatchRenderer::JoinRun(SDL_Texture* texture, int blend, int directFrom) {
    Buffers& b = *m_buffers;
    if (directFrom >= 0) {
        Run& run = b.runs[b.openRuns - 1];
        std::swap(run.vertices, b.vertices);
        std::swap(run.indices, b.indices);
        // Only the newly added vertices need a box. When Emit has cut them off again as clipped,
        // directFrom equals the size and no box is added.
        if (size_t(directFrom) < run.vertices.size())
            AddBox(run, Bounds(std::span<const SDL_Vertex>(run.vertices).subspan(size_t(directFrom))));
        return;
    }
    // Reached with nothing staged when Emit dropped a clipped draw that had not borrowed a run.
    if (b.vertices.empty()) return;
    const Rect box = Bounds(b.vertices);
    const auto mode = SDL_BlendMode(blend);
    // Standing at openRuns means no run was found and a new one is needed.
    std::size_t target = b.openRuns;
    // Walks from newest to oldest. The key is tested before the overlap because joining a run puts
    // the draw after that run's own contents. An overlap with a different run ends the search, as
    // the draw must stay above it. With text in run 0 and icons in run 1, new text joins run 0 if
    // it touches no icon; otherwise it opens run 2.
    for (std::size_t k = b.openRuns; k-- > 0;) {
        const Run& run = b.runs[k];
        if (run.texture == texture && run.blend == mode) {
            target = k;
            break;
        }
        if (std::any_of(run.boxes.begin(), run.boxes.end(), [&](const Rect& r) { return Overlaps(r, box); })) break;
    }
    if (target == b.openRuns) {
        if (b.openRuns == kMaxRuns) {
            // The oldest run is drawn first anyway; drawing it now keeps the order.
            DrawRun(0);
            // Moves the emptied run to the last slot, where its storage is reused for the new run,
            // and keeps the others in age order.
            std::rotate(b.runs.begin(), b.runs.begin() + 1, b.runs.end());
            --b.openRuns;
        }
        target = b.openRuns++;
        b.runs[target].texture = texture;
        b.runs[target].blend = mode;
    }
    Run& run = b.runs[target];
    const int base = int(run.vertices.size());
    run.vertices.insert(run.vertices.end(), b.vertices.begin(), b.vertices.end());
    // Indices count from the draw's own first vertex. After 4 vertices already in the run, a
    // quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    for (int i : b.indices) run.indices.push_back(base + i);
    AddBox(run, box);
    b.vertices.clear();
    b.indices.clear();
}

// Both DrawTriangles overloads end here. Transform, space and group alpha are applied to each
// vertex at once, so runs hold finished pixels and a change of any of the three needs no flush.
void BatchRenderer::Emit(SDL_Texture* texture, glm::vec2 textureSize, BlendMode blend, std::span<const Vertex> vertices,
                         std::span<const int> indices, float texelRow) {
    Buffers& b = *m_buffers;
    if (b.clipEmpty || vertices.empty() || indices.empty()) return;
    if (indices.size() % 3 != 0 || vertices.size() > size_t(INT32_MAX / 2)) {
        if (!b.warnedIndices) base::Warn("BatchRenderer: {} indices do not make whole triangles", indices.size());
        b.warnedIndices = true;
        return;
    }
    // All indices are checked before any buffer is touched or lent, so a rejected draw leaves no
    // trace in the batch.
    for (int i : indices) {
        if (i < 0 || size_t(i) >= vertices.size()) {
            if (!b.warnedIndices) base::Warn("BatchRenderer: index {} outside {} vertices", i, vertices.size());
            b.warnedIndices = true;
            return;
        }
    }
    const bool direct = OpenNewestRun(texture, int(ToSdl(blend)));
    const float alpha = b.alphas.empty() ? 1.0f : b.alphas.back();
    // Turns texels into SDL's 0..1 coordinates, so texel 32 of 128 becomes 0.25. The lower bound
    // of 1 prevents a division by zero.
    const glm::vec2 toUv = texture ? 1.0f / glm::max(textureSize, glm::vec2(1.0f)) : glm::vec2(0.0f);
    // Not zero when a run's storage was lent: the new vertices then follow those already in it.
    const int base = int(b.vertices.size());
    const glm::mat3* transform = b.transforms.empty() ? nullptr : &b.transforms.back();
    for (const Vertex& v : vertices) {
        glm::vec2 p = ToPixels(transform ? glm::vec2(*transform * glm::vec3(v.position, 1.0f)) : v.position);
        glm::vec2 uv = (v.texel + glm::vec2(0.0f, texelRow)) * toUv;
        // Group alpha scales only the alpha channel. Both SDL blend modes used here weigh the
        // colour by it, so additive light fades as well.
        b.vertices.push_back(
            SDL_Vertex{{p.x, p.y},
                       {Channel(v.colour.r), Channel(v.colour.g), Channel(v.colour.b), Channel(v.colour.a * alpha)},
                       {uv.x, uv.y}});
    }
    if (!b.clips.empty() && !Overlaps(Bounds(std::span<const SDL_Vertex>(b.vertices).subspan(size_t(base))),
                                      m_viewport.CanvasRectToPixels(b.clips.back()))) {
        // Wholly outside the clip, as a card scrolled out of its list is: it would only cost a call.
        b.vertices.resize(size_t(base));
        // Still needed though nothing was added, because it returns storage borrowed from the
        // newest run.
        JoinRun(texture, int(ToSdl(blend)), direct ? base : -1);
        return;
    }
    for (int i : indices) b.indices.push_back(base + i);
    JoinRun(texture, int(ToSdl(blend)), direct ? base : -1);
    // Clipped draws have returned by now, so these counters cover only what joined a run.
    m_stats.vertices += int(vertices.size());
    m_stats.indices += int(indices.size());
}

void BatchRenderer::DrawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    if (!m_renderer) return;
    SDL_Texture* handle = nullptr;
    glm::vec2 size{1.0f};
    float twinRow = 0.0f;
    if (texture) {
        // A texture without a white twin draws its own colours in the flat look.
        const bool flat = blend == BlendMode::Flat;
        // The white twin may be a separate SDL texture or lie in the same one as the picture. When
        // shared, coordinates are divided by the full handle height and flat draws move down to
        // the twin's row. With a handle 128 high and the twin at row 64, texel row 16 becomes 80,
        // or 0.625.
        handle = flat && texture->Silhouette() ? texture->Silhouette() : texture->Handle();
        const bool shared = handle == texture->Handle();
        size = {float(texture->Width()), float(shared ? texture->HandleHeight() : texture->Height())};
        if (flat && shared) twinRow = float(texture->SilhouetteRow());
        // Passing a null handle on would paint plain coloured triangles instead of nothing.
        if (!handle) return;
    }
    Emit(handle, size, blend, vertices, indices, twinRow);
}

void BatchRenderer::DrawTriangles(SDL_Texture* texture, glm::vec2 textureSize, BlendMode blend,
                                  std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!m_renderer) return;
    Emit(texture, textureSize, blend, vertices, indices);
}

void BatchRenderer::DrawRect(const Rect& rect, glm::vec4 colour, BlendMode blend) {
    if (!m_renderer) return;
    const Vertex quad[4] = {{{rect.x, rect.y}, colour},
                            {{rect.x, rect.Top()}, colour},
                            {{rect.Right(), rect.Top()}, colour},
                            {{rect.Right(), rect.y}, colour}};
    Emit(nullptr, {1.0f, 1.0f}, blend, quad, kQuad);
}

void BatchRenderer::DrawSprite(const Sprite& sprite, const SpritePlacement& at) {
    if (!m_renderer || !sprite) return;
    const glm::vec2 size = m_world ? sprite.WorldSize() : sprite.CanvasSize();
    // Corners relative to the pivot: a size of 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to
    // (50, 40).
    const glm::vec2 low = -sprite.pivot * size, high = (1.0f - sprite.pivot) * size;
    const glm::vec2 flip{at.mirrorX ? -1.0f : 1.0f, at.mirrorY ? -1.0f : 1.0f};
    const float c = std::cos(at.rotation), s = std::sin(at.rotation);
    auto place = [&](glm::vec2 local) {
        // Scale and mirroring come before the rotation, so they act along the sprite's own axes,
        // and the pivot stays on the position.
        glm::vec2 p = local * at.scale * flip;
        return at.position + glm::vec2{p.x * c - p.y * s, p.x * s + p.y * c};
    };
    const Rect& r = sprite.rect;
    // Texel rows grow downward while positions grow upward, so the low corners take r.Top(), the
    // larger row.
    const Vertex quad[4] = {{place({low.x, low.y}), at.tint, {r.x, r.Top()}},
                            {place({low.x, high.y}), at.tint, {r.x, r.y}},
                            {place({high.x, high.y}), at.tint, {r.Right(), r.y}},
                            {place({high.x, low.y}), at.tint, {r.Right(), r.Top()}}};
    DrawTriangles(sprite.texture.get(), at.blend, quad, kQuad);
}

void BatchRenderer::DrawSpriteRect(const Sprite& sprite, const Rect& rect, glm::vec4 tint, BlendMode blend) {
    if (!m_renderer || !sprite) return;
    const Rect& r = sprite.rect;
    const Vertex quad[4] = {{{rect.x, rect.y}, tint, {r.x, r.Top()}},
                            {{rect.x, rect.Top()}, tint, {r.x, r.y}},
                            {{rect.Right(), rect.Top()}, tint, {r.Right(), r.y}},
                            {{rect.Right(), rect.y}, tint, {r.Right(), r.Top()}}};
    DrawTriangles(sprite.texture.get(), blend, quad, kQuad);
}

void BatchRenderer::DrawNineSlice(const Sprite& sprite, const Rect& rect, glm::vec4 tint, BlendMode blend) {
    if (!m_renderer || !sprite) return;
    // Texels per unit are `ppu` in world space and `scale` in canvas space: at scale 2 a border of
    // 20 texels is 10 canvas units wide.
    const float unitPerTexel = m_world ? 1.0f / sprite.ppu : 1.0f / sprite.scale;
    // Borders in this space: left, bottom, right, top; shrunk together when the rectangle is too small.
    glm::vec4 b = sprite.border * unitPerTexel;
    // Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15 and 5. The second test
    // prevents a division by zero when a negative width meets empty borders.
    if (b.x + b.z > rect.w && b.x + b.z > 0) {
        float k = std::max(rect.w, 0.0f) / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > rect.h && b.y + b.w > 0) {
        float k = std::max(rect.h, 0.0f) / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    const Rect& r = sprite.rect;
    const float xs[4] = {rect.x, rect.x + b.x, rect.Right() - b.z, rect.Right()};
    const float ys[4] = {rect.y, rect.y + b.y, rect.Top() - b.w, rect.Top()};
    // Texture cuts use the unshrunk borders, so squeezed corners still show their whole artwork.
    const float us[4] = {r.x, r.x + sprite.border.x, r.Right() - sprite.border.z, r.Right()};
    const float vs[4] = {r.Top(), r.Top() - sprite.border.y, r.y + sprite.border.w, r.y};
    Vertex grid[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) grid[row * 4 + col] = {{xs[col], ys[row]}, tint, {us[col], vs[row]}};
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The cell's bottom-left vertex in the grid of 16: v + 4 is the one above it and v + 1
            // the one to its right. Nine cells of six indices fill the 54.
            int v = row * 4 + col;
            for (int k : {v, v + 4, v + 5, v, v + 5, v + 1}) indices[n++] = k;
        }
    }
    DrawTriangles(sprite.texture.get(), blend, grid, indices);
}

void BatchRenderer::DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, glm::vec4 tint,
                               BlendMode blend) {
    if (!m_renderer || !sprite) return;
    // NaN and infinities count as 0, so nothing is drawn for them.
    const float amount = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0) return;
    const Rect& r = sprite.rect;
    // Maps a point of the unit square (0..1 from the bottom-left) onto the rectangle and the texture.
    auto at = [&](glm::vec2 f) {
        // Position and texel come from the same fraction, so a partial fill cuts the picture off
        // instead of squeezing it.
        return Vertex{{rect.x + f.x * rect.w, rect.y + f.y * rect.h}, tint, {r.x + f.x * r.w, r.Top() - f.y * r.h}};
    };
    // A full radial fill is just the whole rectangle, which leaves the fan below with sweeps of
    // less than a full turn. For a straight fill of 0.25 from the right, lo.x becomes 0.75.
    if (fill.method != FillMethod::Radial360 || amount >= 1) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        if (fill.method == FillMethod::Horizontal) {
            if (fill.origin == FillOrigin::Right)
                lo.x = 1 - amount;
            else
                hi.x = amount;
        } else if (fill.method == FillMethod::Vertical) {
            if (fill.origin == FillOrigin::Top)
                lo.y = 1 - amount;
            else
                hi.y = amount;
        }
        const Vertex quad[4] = {at(lo), at({lo.x, hi.y}), at(hi), at({hi.x, lo.y})};
        DrawTriangles(sprite.texture.get(), blend, quad, kQuad);
        return;
    }
    // A fan from the centre over the part of the square's outline the sweep passes.
    constexpr float kTau = 6.28318530718f;
    // Angles run counter-clockwise from the right, in quarter turns; Bottom is the remaining case,
    // at three quarters.
    const float start = fill.origin == FillOrigin::Right  ? 0.0f
                        : fill.origin == FillOrigin::Top  ? kTau * 0.25f
                        : fill.origin == FillOrigin::Left ? kTau * 0.5f
                                                          : kTau * 0.75f;
    const float sign = fill.clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTau;
    // Stretches the direction until its larger component is 1, which puts it on the square's
    // outline, then maps -1..1 to 0..1. Straight up gives (0.5, 1) and 45 degrees gives (1, 1).
    auto edge = [](float angle) {
        glm::vec2 d{std::cos(angle), std::sin(angle)};
        d /= std::max(std::abs(d.x), std::abs(d.y));
        return d * 0.5f + 0.5f;
    };
    float corners[4];
    int cornerCount = 0;
    for (int k = 0; k < 4; ++k) {
        float angle = kTau * (0.125f + 0.25f * float(k));
        // How far the sweep travels before reaching this corner. fmod keeps the sign of its
        // operand, so two turns are added to make it positive. Clockwise from the top, the
        // top-right corner gives -(0.125 - 0.25) + 2 = 2.125 turns, hence 0.125.
        float travel = std::fmod(sign * (angle - start) + 2 * kTau, kTau);
        // Corners outside the sweep are left out; one exactly at its end is already supplied by
        // the closing point.
        if (!(travel > 0 && travel < sweep)) continue;
        // Insertion in order; std::sort on four floats trips a false bounds warning in GCC 12 at -O2.
        int slot = cornerCount++;
        for (; slot > 0 && corners[slot - 1] > travel; --slot) corners[slot] = corners[slot - 1];
        corners[slot] = travel;
    }
    // Room for the centre, the start, up to four corners and the end.
    Vertex fan[7];
    int n = 0;
    fan[n++] = at({0.5f, 0.5f});
    fan[n++] = at(edge(start));
    for (int k = 0; k < cornerCount; ++k) fan[n++] = at(edge(start + sign * corners[k]));
    fan[n++] = at(edge(start + sign * sweep));
    int indices[18];
    int m = 0;
    // Joins the centre to each pair of neighbouring outline points. A quarter from the top has
    // start, one corner and end, so two triangles.
    for (int k = 1; k + 1 < n; ++k) {
        indices[m++] = 0;
        indices[m++] = k;
        indices[m++] = k + 1;
    }
    DrawTriangles(sprite.texture.get(), blend, std::span<const Vertex>(fan, size_t(n)),
                  std::span<const int>(indices, size_t(m)));
}

}  // namespace engine
