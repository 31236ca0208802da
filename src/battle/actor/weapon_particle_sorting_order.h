#pragma once
// Keeps a sword's particle effect drawn just above the sword sprite, whatever depth a frame gives it.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class WeaponParticleSortingOrder : public engine::Component {
public:
    void Init(const engine::SpriteRenderer& renderer);
    void SetOrderInLayer(int order);
    int CurrentOrderInLayer() const { return m_currentOrderInLayer; }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::int32_t m_currentOrderInLayer = -99999;
};

}  // namespace Varnholt
