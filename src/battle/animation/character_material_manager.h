#pragma once
// Pools of material instances that tint figures (a hit flash, a fade-out), so a busy battle makes no
// material per hit. The pools never shrink.

#include <deque>
#include <memory>

#include "app/singletons/mono_singleton.h"
#include "engine/render/material.h"

namespace Varnholt {

class CharacterMaterialManager : public MonoSingleton<CharacterMaterialManager> {
public:
    std::shared_ptr<engine::Material> GetColorMaterial();
    void ColorMaterial_Pool(std::shared_ptr<engine::Material> poolMaterial);
    std::shared_ptr<engine::Material> GetSliceMaterial();
    void SliceMaterial_Pool(std::shared_ptr<engine::Material> poolMaterial);

protected:
    void Init() override;

private:
    static std::shared_ptr<engine::Material> Take(std::deque<std::shared_ptr<engine::Material>>& pool,
                                                  const std::shared_ptr<engine::Material>& material,
                                                  engine::MaterialLook fallback);

    std::deque<std::shared_ptr<engine::Material>> m_instancedColorMaterial_Pool;
    std::shared_ptr<engine::Material> m_colorMaterial;
    std::deque<std::shared_ptr<engine::Material>> m_instancedSliceMaterial_Pool;
    std::shared_ptr<engine::Material> m_sliceMaterial;
};

}  // namespace Varnholt
