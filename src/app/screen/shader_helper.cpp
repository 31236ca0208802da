#include "app/screen/shader_helper.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

std::vector<std::shared_ptr<engine::Material>> ShaderHelper::GetSharedMaterials(const engine::GameObject& root) {
    std::vector<std::shared_ptr<engine::Material>> found;
    for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        const std::shared_ptr<engine::Material>& material = renderer->SharedMaterial();
        if (material && std::find(found.begin(), found.end(), material) == found.end()) found.push_back(material);
    }
    return found;
}

void ShaderHelper::SetEmission(engine::GameObject& root, const glm::vec4& colour) {
    engine::MaterialProperties block;
    block.SetColour(kEmissionColour, colour);
    for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->SetPropertyBlock(block);
}

void ShaderHelper::ResetEmission(engine::GameObject& root) {
    for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->SetPropertyBlock({});
}

}  // namespace Varnholt
