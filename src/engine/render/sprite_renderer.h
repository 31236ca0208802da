#pragma once
// A sprite in the world, drawn through its object's projected transform (a half turn about Y
// mirrors it) in the order of its sorting layer and order, with a material's look.

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/motion/animated_look.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/world_drawable.h"

namespace engine {

/// Simple draws the sprite at its natural size; Sliced stretches it to `size` by its nine-slice border.
enum class SpriteDrawMode : std::uint8_t { Simple, Sliced };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced)

class SpriteRenderer : public Component, public AnimatedLook, public WorldDrawable {
public:
    /// Finds a sprite by name for clips that change it.
    using SpriteLookup = std::function<std::optional<Sprite>(std::string_view name)>;

    SpriteRenderer();

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& s) { sprite = s; }
    glm::vec4 Colour() const { return colour; }
    void SetColour(const glm::vec4& c) { colour = c; }
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    void SetFlipX(bool flip) { flipX = flip; }
    void SetFlipY(bool flip) { flipY = flip; }

    /// The layer by name; an unknown name is added to the application's layers, in front.
    void SetSortingLayer(std::string_view name);
    const std::string& SortingLayerName() const { return sortingLayer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    SpriteDrawMode DrawMode() const { return drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode = mode; }
    /// The size a sliced sprite is drawn at, in world units.
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 s) { size = s; }
    /// The size drawn in the object's space: `size` when sliced, else the sprite's natural size.
    glm::vec2 DrawnSize() const;

    /// The material every renderer holding it shares; null draws the Default look with its defaults.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: a clone of the shared one made on first use (a fresh Default
    /// material when there is none), so changing it changes no other renderer.
    Material& InstanceMaterial();
    /// Values that override the material's for this renderer alone, without an instance.
    const MaterialProperties& PropertyBlock() const { return m_block; }
    void SetPropertyBlock(const MaterialProperties& block) { m_block = block; }
    MaterialProperties& EditPropertyBlock() { return m_block; }

    /// Where SetAnimatedSprite finds sprites (the figure's library).
    void SetSpriteLookup(SpriteLookup lookup) { m_lookup = std::move(lookup); }

    void SetAnimatedSprite(std::string_view spriteName) override;
    glm::vec4 AnimatedColour() const override { return colour; }
    void SetAnimatedColour(const glm::vec4& c) override { colour = c; }

    /// Whether the world pass draws the sprite; off for one that the UI draws in its own order (a
    /// figure below a UIFigure), which then stays out of the world's list.
    void SetDrawnInWorld(bool drawn);
    bool DrawnInWorld() const { return m_drawnInWorld; }

    int DrawLayer() const override { return m_layerId; }
    int DrawOrder() const override { return sortingOrder; }
    bool PrepareWorldDraw(const Rect& view) override;
    void DrawWorld(BatchRenderer& renderer) override;
    /// The world-space quad or nine-slice grid of the last PrepareWorldDraw.
    std::span<const Vertex> MeshVertices() const { return {m_vertices.data(), m_vertexCount}; }
    BlendMode MeshBlend() const { return m_blend; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float Property(std::string_view name, float fallback) const;
    glm::vec4 ColourProperty(std::string_view name) const;
    void BuildMesh();

    Sprite sprite;
    glm::vec4 colour{1.0f};
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (), (), (),
                         (sprite, colour, flipX, flipY, sortingLayer, sortingOrder, drawMode, size))

    std::shared_ptr<Material> m_material;
    bool m_ownMaterial = false;
    MaterialProperties m_block;
    SpriteLookup m_lookup;
    int m_layerId = 0;
    std::array<Vertex, 16> m_vertices{};
    std::size_t m_vertexCount = 0;
    std::size_t m_indexCount = 0;
    BlendMode m_blend = BlendMode::Alpha;
    bool m_drawnInWorld = true;
};

}  // namespace engine
