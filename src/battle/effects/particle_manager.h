#pragma once
// Pools of particle effects by package and object name, made from their templates one at a time as
// they run out. Callers place, show and start what they get.
//
//   if (ParticlePoolElement* dust = ParticleManager::Instance()->GetParticle("FX_Resources", "FX_Dust"))

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "app/singletons/mono_singleton.h"
#include "battle/effects/particle_pool_element.h"
#include "data/charts/chart_enums.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class ParticleManager : public MonoSingleton<ParticleManager> {
public:
    static constexpr std::string_view BossAuraBundleTag = "FX_Resources";
    static constexpr std::string_view BossAuraName = "FX_BossAura_{0}";

    static std::string PoolKey(std::string_view bunblename, std::string_view objname);

    ParticlePoolElement* GetParticle(std::string_view bunblename, std::string_view objname) {
        return GetParticleElement(bunblename, objname);
    }
    ParticlePoolElement* GetBossElementParticle(ElementType elementType);
    void PoolPaticle(ParticlePoolElement& particlePoolElement);
    /// A copy of a particle object for the animation tool, destroyed (not pooled) when it stops.
    ParticlePoolElement* PlayParticle_JustPlayAniTool(const engine::GameObject& particleSystem);

    /// Puts a template under a pool key, as a load would (tools and tests).
    void ProvideTemplate(std::string key, engine::ObjectTemplate description);
    std::size_t IdleCount(std::string_view key) const;

private:
    ParticlePoolElement* GetParticleElement(std::string_view bunblename, std::string_view objname);

    std::map<std::string, engine::ObjectTemplate, std::less<>> m_particleKey;
    std::map<std::string, std::deque<engine::Ref<ParticlePoolElement>>, std::less<>> m_particleQueue;
};

}  // namespace Varnholt
