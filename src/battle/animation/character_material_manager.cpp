/*
 * Hands out character materials from two queues, one for the flat look and one for the slice look.
 * Init loads a template for each; the Get methods take from the front of a queue and make a new
 * material when it is empty. The caller gives a material back through the matching _Pool method.
 */
#include "battle/animation/character_material_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "engine/assets/material_loader.h"

namespace Varnholt {

namespace {

constexpr std::string_view kPackage = "ContentResources/GlobalContent";

// Null when parsing fails. The callback writes to a local by reference, so it has to run before
// Load returns.
std::shared_ptr<engine::Material> LoadMaterial(std::string_view name) {
    std::shared_ptr<engine::Material> material;
    AssetBundleLoader::Instance()->Load<engine::AssetBytes>(kPackage, name, [&](const engine::AssetBytes& bytes) {
        std::string error;
        std::string_view json(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        material = engine::MaterialLoader::Parse(name, json, name, error);
        if (!material) base::Warn("{}", error);
    });
    return material;
}

}  // namespace

void CharacterMaterialManager::Init() {
    m_colorMaterial = LoadMaterial("CharacterJustColorMaterial");
    m_sliceMaterial = LoadMaterial("CharacterSliceMaterial");
}

// Works without a template too, then using the fallback look. A reused material comes back with
// whatever values its last user left, since nothing is reset here.
std::shared_ptr<engine::Material> CharacterMaterialManager::Take(std::deque<std::shared_ptr<engine::Material>>& pool,
                                                                 const std::shared_ptr<engine::Material>& material,
                                                                 engine::MaterialLook fallback) {
    if (pool.empty()) {
        // A fresh material of the template's look with that look's defaults, not a copy of its values.
        pool.push_back(material ? material->Fresh() : std::make_shared<engine::Material>("Character", fallback));
    }
    std::shared_ptr<engine::Material> taken = std::move(pool.front());
    pool.pop_front();
    return taken;
}

std::shared_ptr<engine::Material> CharacterMaterialManager::GetColorMaterial() {
    return Take(m_instancedColorMaterial_Pool, m_colorMaterial, engine::MaterialLook::Flat);
}

// Null is dropped, so Take need not check what it finds in the queue.
void CharacterMaterialManager::ColorMaterial_Pool(std::shared_ptr<engine::Material> poolMaterial) {
    if (poolMaterial) m_instancedColorMaterial_Pool.push_back(std::move(poolMaterial));
}

std::shared_ptr<engine::Material> CharacterMaterialManager::GetSliceMaterial() {
    return Take(m_instancedSliceMaterial_Pool, m_sliceMaterial, engine::MaterialLook::Slice);
}

void CharacterMaterialManager::SliceMaterial_Pool(std::shared_ptr<engine::Material> poolMaterial) {
    if (poolMaterial) m_instancedSliceMaterial_Pool.push_back(std::move(poolMaterial));
}

}  // namespace Varnholt
