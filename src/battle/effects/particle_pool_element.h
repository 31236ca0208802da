#pragma once
// One pooled particle effect object: restarts its system on request, follows its owner's animation
// speed, and goes back to its pool when the system stops.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace Varnholt {

class ParticlePoolElement : public engine::Component {
public:
    void InitParticle(std::string key);
    void PlayParticle();
    void SetSimulationSpeed(float speed);
    void SetDefaultSimulationSpeed() { SetSimulationSpeed(m_defaultSimulationSpeed); }
    void StopParticle();
    /// The end of the effect: tells the listeners, then goes back to the pool.
    void OnParticleSystemStopped();

    const std::string& ParticleKey() const { return m_particleKey; }
    float LastSimulationSpeed() const { return m_lastChangeSimulationSpeed; }
    engine::ParticleSystem* System() const { return _particleSystem.GetIfAlive(); }

    /// Raised with the element when it stops.
    engine::Event<ParticlePoolElement&> ParticleStop;

private:
    std::string m_particleKey;
    float m_defaultSimulationSpeed = 1;
    float m_lastChangeSimulationSpeed = 1;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::ListenerId m_stopListener = 0;
};

}  // namespace Varnholt
