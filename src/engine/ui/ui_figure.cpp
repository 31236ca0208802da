// A figure of world sprites and particle systems, drawn by the UI in canvas order.

#include "engine/ui/ui_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_registry.h"

namespace engine {

VARNHOLT_COMPONENT(UIFigure);

namespace {

struct Part {
    std::int64_t rank;
    int order;
    std::uint64_t serial;
    SpriteRenderer* sprite;
    ParticleSystem* system;
};

/// Everything passes: the element's clip, not the camera, bounds what is seen.
constexpr float kHuge = std::numeric_limits<float>::max() / 4;
const Rect kEverywhere{-kHuge, -kHuge, 2 * kHuge, 2 * kHuge};

}  // namespace

void UIFigure::Claim() {
    // Hidden parts are claimed too, so that one shown later by a frame never reaches the world pass.
    std::vector<SpriteRenderer*> sprites = Owner().GetComponentsInChildren<SpriteRenderer>(true);
    std::vector<ParticleSystem*> systems = Owner().GetComponentsInChildren<ParticleSystem>(true);
    for (Ref<SpriteRenderer>& ref : m_sprites)
        if (SpriteRenderer* sprite = ref.GetIfAlive();
            sprite && std::find(sprites.begin(), sprites.end(), sprite) == sprites.end())
            sprite->SetDrawnInWorld(true);
    for (Ref<ParticleSystem>& ref : m_systems)
        if (ParticleSystem* system = ref.GetIfAlive();
            system && std::find(systems.begin(), systems.end(), system) == systems.end())
            system->SetDrawnInWorld(true);
    m_sprites.clear();
    m_systems.clear();
    for (SpriteRenderer* sprite : sprites) {
        sprite->SetDrawnInWorld(false);
        m_sprites.emplace_back(sprite);
    }
    for (ParticleSystem* system : systems) {
        system->SetDrawnInWorld(false);
        m_systems.emplace_back(system);
    }
}

void UIFigure::ReleaseAll() {
    // At shutdown nothing is drawn again, and the world's list is not made anew.
    if (App().ShuttingDown()) {
        m_sprites.clear();
        m_systems.clear();
        return;
    }
    for (Ref<SpriteRenderer>& ref : m_sprites)
        if (SpriteRenderer* sprite = ref.GetIfAlive()) sprite->SetDrawnInWorld(true);
    for (Ref<ParticleSystem>& ref : m_systems)
        if (ParticleSystem* system = ref.GetIfAlive()) system->SetDrawnInWorld(true);
    m_sprites.clear();
    m_systems.clear();
}

glm::mat3 UIFigure::FigureToLayout(const Rect& rect) const {
    const glm::vec2 at{rect.x + rect.w * origin.x, rect.y + rect.h * origin.y};
    glm::mat3 place(1.0f);
    place[0][0] = unitSize;
    place[1][1] = unitSize;
    place[2] = glm::vec3(at, 1.0f);
    return place;
}

void UIFigure::DrawUI(UIDrawContext& context, const Rect& rect) {
    Claim();
    // The parts are placed through their whole chain of transforms; taking away this object's own
    // leaves them in the figure's space, whatever the UI objects above carry.
    const glm::mat3 own = GetTransform().LocalToWorld2D();
    const float determinant = glm::determinant(own);
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return;  // squashed flat
    glm::mat3 toCanvas = FigureToLayout(rect) * glm::inverse(own);
    // The renderer works in canvas units: scale the layout placement, as the UI does for its shifts.
    const glm::mat3 layoutToCanvas{glm::vec3(context.scale, 0, 0), glm::vec3(0, context.scale, 0), glm::vec3(0, 0, 1)};
    toCanvas = layoutToCanvas * toCanvas;

    const SortingLayers* layers = App().FindService<SortingLayers>();
    auto rankOf = [&](int layer) -> std::int64_t { return layers ? layers->Rank(layer) : layer; };
    std::vector<Part> parts;
    parts.reserve(m_sprites.size() + m_systems.size());
    for (const Ref<SpriteRenderer>& ref : m_sprites)
        if (SpriteRenderer* sprite = ref.GetIfAlive(); sprite && sprite->IsActiveAndEnabled())
            parts.push_back({rankOf(sprite->DrawLayer()), sprite->DrawOrder(), sprite->DrawSerial(), sprite, nullptr});
    for (const Ref<ParticleSystem>& ref : m_systems)
        if (ParticleSystem* system = ref.GetIfAlive();
            system && system->IsActiveAndEnabled() && system->ParticleCount())
            parts.push_back({rankOf(system->DrawLayer()), system->DrawOrder(), system->DrawSerial(), nullptr, system});
    if (parts.empty()) return;
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });

    BatchRenderer& renderer = context.renderer;
    renderer.PushTransform(toCanvas);
    for (const Part& part : parts) {
        if (part.sprite && part.sprite->PrepareWorldDraw(kEverywhere)) part.sprite->DrawWorld(renderer);
        if (part.system) part.system->Draw(renderer);
    }
    renderer.PopTransform();
}

}  // namespace engine
