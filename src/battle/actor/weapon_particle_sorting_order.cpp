/*
 * Puts an effect's particle systems on the weapon sprite's layers once, in Init, and afterwards
 * moves them in depth with each new order passed to SetOrderInLayer.
 */
#include "battle/actor/weapon_particle_sorting_order.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"

namespace Varnholt {

void WeaponParticleSortingOrder::Init(const engine::SpriteRenderer& renderer) {
    // Lets Init run again without listing a system twice.
    particleSystems.clear();
    const int layer = renderer.Owner().Layer();
    const int sortingLayer = renderer.DrawLayer();
    for (engine::ParticleSystem* system : Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Owner().SetLayer(layer);
        system->settings.sortingLayer = sortingLayer;
        particleSystems.emplace_back(*system);
    }
}

void WeaponParticleSortingOrder::SetOrderInLayer(int order) {
    // With no systems the order is not stored, so the same order still takes effect once Init has
    // found some.
    if (order == m_currentOrderInLayer || particleSystems.empty()) return;
    m_currentOrderInLayer = order;
    // Just above the sword, so the glow is never hidden behind the blade.
    for (const engine::Ref<engine::ParticleSystem>& held : particleSystems)
        if (engine::ParticleSystem* system = held.GetIfAlive()) system->settings.sortingOrder = order + 1;
}

}  // namespace Varnholt
