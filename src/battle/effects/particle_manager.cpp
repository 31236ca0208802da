/*
 * Lends out particle objects from one queue per pool key and takes them back when their run ends.
 * GetParticleElement reuses an idle element or builds one from the key's template, and PoolPaticle
 * files it under the key that InitParticle stored in it. m_particleKey holds the templates and
 * m_particleQueue the idle elements, both under the PoolKey text.
 */
#include "battle/effects/particle_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "base/enum_names.h"
#include "base/format_pattern.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

std::string ParticleManager::PoolKey(std::string_view bunblename, std::string_view objname) {
    // "FX_Resources" and "FX_Dust" give "FX_Resources,FX_Dust"; ProvideTemplate must be given keys
    // of this form to be found.
    return base::FormatPattern("{0},{1}", std::string(bunblename), std::string(objname));
}

void ParticleManager::ProvideTemplate(std::string key, engine::ObjectTemplate description) {
    m_particleKey[std::move(key)] = std::move(description);
}

std::size_t ParticleManager::IdleCount(std::string_view key) const {
    // Uses find so that asking about an unknown key does not create a queue for it.
    auto found = m_particleQueue.find(key);
    return found == m_particleQueue.end() ? 0 : found->second.size();
}

ParticlePoolElement* ParticleManager::GetParticleElement(std::string_view bunblename, std::string_view objname) {
    const std::string key = PoolKey(bunblename, objname);
    // Creates the queue on first use; PoolPaticle destroys elements whose key has no queue.
    std::deque<engine::Ref<ParticlePoolElement>>& queue = m_particleQueue[key];
    // Elements destroyed with a figure they were attached to drop out here.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) {
        // A load that brings no template leaves the key absent, so the next request tries again.
        if (!m_particleKey.contains(key))
            AssetBundleLoader::Instance()->Load<engine::ObjectTemplate>(
                bunblename, objname,
                [&](const engine::ObjectTemplate& description) { m_particleKey[key] = description; });
        auto description = m_particleKey.find(key);
        engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
        if (description == m_particleKey.end() || !loader) return nullptr;
        engine::GameObject* made = loader->Instantiate(description->second, &Owner());
        if (!made) return nullptr;
        ParticlePoolElement* element = made->GetComponent<ParticlePoolElement>();
        if (!element) element = &made->AddComponent<ParticlePoolElement>();
        element->InitParticle(key);
        queue.emplace_back(*element);
        // Elements leave here inactive, whether new or reused, so the caller has to activate them.
        made->SetActive(false);
    }
    ParticlePoolElement* element = queue.front().GetIfAlive();
    queue.pop_front();
    return element;
}

ParticlePoolElement* ParticleManager::GetBossElementParticle(ElementType elementType) {
    return GetParticleElement(BossAuraBundleTag,
                              base::FormatPattern(BossAuraName, std::string(base::EnumName(elementType))));
}

void ParticleManager::PoolPaticle(ParticlePoolElement& particlePoolElement) {
    engine::GameObject& object = particlePoolElement.Owner();
    auto queue = m_particleQueue.find(particlePoolElement.ParticleKey());
    if (particlePoolElement.ParticleKey().empty() || queue == m_particleQueue.end()) {
        object.Destroy();
        return;
    }
    for (const engine::Ref<ParticlePoolElement>& held : queue->second)
        if (held.GetIfAlive() == &particlePoolElement) return;  // already home
    queue->second.emplace_back(particlePoolElement);
    // The element may have been attached to a figure; moving it back under the manager keeps it
    // from being destroyed along with that figure.
    object.SetParent(&Owner());
    object.SetActive(false);
}

ParticlePoolElement* ParticleManager::PlayParticle_JustPlayAniTool(const engine::GameObject& particleSystem) {
    engine::ParticleSystem* source = particleSystem.GetComponent<engine::ParticleSystem>();
    if (!source) return nullptr;
    engine::GameObject& copy = App().CreateObject(particleSystem.Name(), &Owner());
    auto& system = copy.AddComponent<engine::ParticleSystem>();
    system.settings = source->settings;
    auto& element = copy.AddComponent<ParticlePoolElement>();
    // The empty key makes PoolPaticle destroy this copy when it stops. Only the settings of the
    // object's own system were copied, not its children.
    element.InitParticle({});
    element.PlayParticle();
    return &element;
}

}  // namespace Varnholt
