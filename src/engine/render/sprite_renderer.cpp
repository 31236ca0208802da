// A sprite in the world, drawn through its object's projected transform with a material's look.
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/world_draw_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

// Turns a sprite, its colour, flips, size and material into triangles in world space.
// PrepareWorldDraw rebuilds the mesh through BuildMesh and tests its bounds against the view;
// DrawWorld then submits what that call left in the vertex array, so it must come after it. A
// vertex count of zero means there is nothing to draw. Enabling and SetDrawnInWorld decide whether
// the sprite sits in the world's draw list at all.
VARNHOLT_COMPONENT(SpriteRenderer);

namespace {

/// Cells of an n by n grid of vertices (row by row from the bottom), two triangles each.
template <int N>
constexpr std::array<int, (N - 1) * (N - 1) * 6> GridIndices() {
    std::array<int, (N - 1) * (N - 1) * 6> indices{};
    int k = 0;
    for (int row = 0; row + 1 < N; ++row) {
        for (int col = 0; col + 1 < N; ++col) {
            const int v = row * N + col;
            // For N = 2 the one cell gives 0, 2, 3 and 0, 3, 1: both triangles share the diagonal
            // from bottom left to top right.
            for (int i : {v, v + N, v + N + 1, v, v + N + 1, v + 1}) indices[size_t(k++)] = i;
        }
    }
    return indices;
}

constexpr auto kQuadIndices = GridIndices<2>();
constexpr auto kSlicedIndices = GridIndices<4>();

/// Lowers every row above `cut` onto it, moving its texture row along, so the part above is not drawn.
void CutRows(float* ys, float* vs, int n, float cut) {
    // Row 0 stays where it is. With ys 0 and 1, vs 100 and 0 and a cut of 0.75, t is 0.75 and the
    // top row moves to y 0.75, v 25. Rows above the cut collapse onto the same line, so the index
    // count needs no change.
    for (int k = 1; k < n; ++k) {
        if (ys[k] <= cut) continue;
        const float below = ys[k - 1];
        const float t = ys[k] > below ? (cut - below) / (ys[k] - below) : 0.0f;
        const float v = vs[k - 1] + (vs[k] - vs[k - 1]) * std::clamp(t, 0.0f, 1.0f);
        for (int j = k; j < n; ++j) {
            ys[j] = std::max(cut, below);
            vs[j] = v;
        }
        return;
    }
}

}  // namespace

SpriteRenderer::SpriteRenderer() = default;

void SpriteRenderer::Awake() { SetSortingLayer(sortingLayer); }

void SpriteRenderer::OnEnable() {
    if (m_drawnInWorld) JoinDrawList(WorldDrawList::Of(App()));
}

void SpriteRenderer::SetDrawnInWorld(bool drawn) {
    if (drawn == m_drawnInWorld) return;
    m_drawnInWorld = drawn;
    if (!drawn)
        LeaveDrawList();
    else if (IsActiveAndEnabled())
        JoinDrawList(WorldDrawList::Of(App()));
}

void SpriteRenderer::OnDisable() { LeaveDrawList(); }

void SpriteRenderer::SetSortingLayer(std::string_view name) {
    if (name.empty()) name = "Default";
    sortingLayer = std::string(name);
    m_layerId = SortingLayers::Of(App()).Add(name);
}

glm::vec2 SpriteRenderer::DrawnSize() const {
    if (drawMode == SpriteDrawMode::Sliced) return size;
    return sprite ? sprite.WorldSize() : glm::vec2{0.0f};
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    // The next InstanceMaterial call then clones this material instead of handing out the shared
    // one for editing.
    m_ownMaterial = false;
}

Material& SpriteRenderer::InstanceMaterial() {
    if (!m_ownMaterial) {
        m_material = m_material ? m_material->Clone() : std::make_shared<Material>("Default", MaterialLook::Default);
        m_ownMaterial = true;
    }
    return *m_material;
}

void SpriteRenderer::SetAnimatedSprite(std::string_view spriteName) {
    if (spriteName.empty()) {
        sprite = Sprite{};
        return;
    }
    std::optional<Sprite> found = m_lookup ? m_lookup(spriteName) : std::nullopt;
    // A failed lookup keeps the sprite already shown; the empty name above is the way to clear it.
    if (!found) {
        base::Warn("{}: no sprite '{}' to show", Owner().Path(), spriteName);
        return;
    }
    sprite = std::move(*found);
}

float SpriteRenderer::Property(std::string_view name, float fallback) const {
    // The renderer's own block is asked first, so it wins over the material; the Default look's
    // values count only when there is no material.
    if (std::optional<float> v = m_block.Float(name)) return *v;
    if (m_material) return m_material->GetFloat(name, fallback);
    return Material::Defaults(MaterialLook::Default).Float(name).value_or(fallback);
}

glm::vec4 SpriteRenderer::ColourProperty(std::string_view name) const {
    if (std::optional<glm::vec4> v = m_block.Colour(name)) return *v;
    if (m_material) return m_material->GetColour(name);
    return glm::vec4{1.0f};
}

bool SpriteRenderer::PrepareWorldDraw(const Rect& view) {
    BuildMesh();
    if (m_vertexCount == 0) return false;
    glm::vec2 lo = m_vertices[0].position, hi = lo;
    for (std::size_t i = 1; i < m_vertexCount; ++i) {
        lo = glm::min(lo, m_vertices[i].position);
        hi = glm::max(hi, m_vertices[i].position);
    }
    // All vertices count because rotation can bring any of them to the edge. Bounds that just
    // touch the view pass.
    return hi.x >= view.x && lo.x <= view.Right() && hi.y >= view.y && lo.y <= view.Top();
}

void SpriteRenderer::DrawWorld(BatchRenderer& renderer) {
    if (m_vertexCount == 0) return;
    const std::span<const int> indices =
        m_vertexCount == 4 ? std::span<const int>(kQuadIndices) : std::span<const int>(kSlicedIndices);
    renderer.DrawTriangles(sprite.texture.get(), m_blend, MeshVertices(), indices.first(m_indexCount));
}

void SpriteRenderer::BuildMesh() {
    // Cleared first, so each early return below leaves an empty mesh.
    m_vertexCount = 0;
    m_indexCount = 0;
    if (!sprite) return;
    const glm::vec4 tint = colour * ColourProperty(material::kColour);
    // Written as a negation so that a NaN alpha is rejected too.
    if (!(tint.a > 0.0f)) return;
    const MaterialLook look = m_material ? m_material->Look() : MaterialLook::Default;
    m_blend = m_material ? m_material->Blend() : BlendMode::Alpha;

    const glm::vec2 drawn = DrawnSize();
    // Puts the pivot at the object's origin: size 2 by 1 with pivot (0.5, 0) spans x -1 to 1 and y
    // 0 to 1.
    const glm::vec2 low = -sprite.pivot * drawn, high = (1.0f - sprite.pivot) * drawn;
    const Rect& r = sprite.rect;
    const bool sliced = drawMode == SpriteDrawMode::Sliced && sprite.Sliced();
    const int n = sliced ? 4 : 2;
    float xs[4] = {low.x, high.x}, ys[4] = {low.y, high.y};
    // Texture rows count downward while ys go up, so the bottom vertices take r.Top().
    float us[4] = {r.x, r.Right()}, vs[4] = {r.Top(), r.y};
    if (sliced) {
        // Borders in world units, shrunk together when the size is smaller than they are.
        glm::vec4 b = sprite.border / sprite.ppu;
        const glm::vec2 extent = glm::abs(drawn);
        if (b.x + b.z > extent.x && b.x + b.z > 0) {
            // Left and right borders of 0.5 each in a width of 0.6 give k = 0.6 and 0.3 each, so
            // the middle column closes to nothing instead of the corners crossing.
            const float k = extent.x / (b.x + b.z);
            b.x *= k;
            b.z *= k;
        }
        if (b.y + b.w > extent.y && b.y + b.w > 0) {
            const float k = extent.y / (b.y + b.w);
            b.y *= k;
            b.w *= k;
        }
        const float x[4] = {low.x, low.x + b.x, high.x - b.z, high.x};
        const float y[4] = {low.y, low.y + b.y, high.y - b.w, high.y};
        const float u[4] = {r.x, r.x + sprite.border.x, r.Right() - sprite.border.z, r.Right()};
        const float v[4] = {r.Top(), r.Top() - sprite.border.y, r.y + sprite.border.w, r.y};
        std::copy(x, x + 4, xs);
        std::copy(y, y + 4, ys);
        std::copy(u, u + 4, us);
        std::copy(v, v + 4, vs);
    }
    if (look == MaterialLook::Slice) {
        const float cut = std::clamp(Property(material::kSliceRange, 0.0f), 0.0f, 1.0f);
        // Fully cut: the counts are still zero, so nothing is drawn. A cut of 0.25 lowers the top
        // to three quarters of the height.
        if (cut >= 1.0f) return;
        if (cut > 0.0f) CutRows(ys, vs, n, low.y + (high.y - low.y) * (1.0f - cut));
    }

    const glm::mat3 toWorld = GetTransform().LocalToWorld2D();
    const glm::vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            // Flipping happens before the transform, so the sprite mirrors about its pivot.
            const glm::vec3 world = toWorld * glm::vec3(glm::vec2{xs[col], ys[row]} * flip, 1.0f);
            m_vertices[size_t(row * n + col)] = {{world.x, world.y}, tint, {us[col], vs[row]}};
        }
    }
    m_vertexCount = std::size_t(n * n);
    m_indexCount = sliced ? kSlicedIndices.size() : kQuadIndices.size();
}

}  // namespace engine
