/*
 * Ties a particle system's end to the return of its object to ParticleManager. InitParticle must
 * run first, since it stores the pool key, finds the system and listens for its stop.
 */
#include "battle/effects/particle_pool_element.h"

#include "battle/effects/particle_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(ParticlePoolElement);

void ParticlePoolElement::InitParticle(std::string key) {
    m_particleKey = std::move(key);
    engine::ParticleSystem* system = Owner().GetComponent<engine::ParticleSystem>();
    if (!system) system = Owner().GetComponentInChildren<engine::ParticleSystem>(true);
    _particleSystem = system;
    if (!system) return;
    // The engine reports the end of the run; the element then goes home by itself.
    if (m_stopListener) system->onStopped.Remove(m_stopListener);
    m_stopListener = system->onStopped.Add(*this, [this] { OnParticleSystemStopped(); });
    m_defaultSimulationSpeed = system->SimulationSpeed();
}

void ParticlePoolElement::PlayParticle() {
    engine::ParticleSystem* system = _particleSystem.GetIfAlive();
    // With no system there will be no stop event, so the element goes back at once and
    // ParticleStop is not raised.
    if (!system) {
        ParticleManager::Instance()->PoolPaticle(*this);
        return;
    }
    system->Stop(engine::StopBehaviour::StopEmittingAndClear);
    system->Restart();
}

void ParticlePoolElement::SetSimulationSpeed(float speed) {
    // Skips the walk over the child systems when the speed is the one set last.
    if (speed == m_lastChangeSimulationSpeed) return;
    for (engine::ParticleSystem* system : Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
        system->SetSimulationSpeed(speed);
    m_lastChangeSimulationSpeed = speed;
}

void ParticlePoolElement::StopParticle() {
    if (engine::ParticleSystem* system = _particleSystem.GetIfAlive())
        system->Stop(engine::StopBehaviour::StopEmittingAndClear);
    // Called directly so that an element without a live system goes home too; PoolPaticle ignores
    // an element that is already queued.
    OnParticleSystemStopped();
}

void ParticlePoolElement::OnParticleSystemStopped() {
    // Listeners run before pooling, while the element is not yet free for reuse or destroyed.
    ParticleStop.Invoke(*this);
    if (ParticleManager::isAlive()) ParticleManager::Instance()->PoolPaticle(*this);
}

}  // namespace Varnholt
