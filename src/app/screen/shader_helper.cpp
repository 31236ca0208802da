/*
 * Walks the sprite renderers below an object and works on what they draw with. SetupShader
 * compares each distinct material with the defaults of its look and mends the differences in the
 * shared material itself, so every user of that material gets the change. The emission calls write
 * to the renderers' property blocks instead and leave the materials alone.
 */
#include "app/screen/shader_helper.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

namespace {

/// Puts the look's values into the material where they are missing or of another kind.
int BindToLook(engine::Material& material) {
    int mended = 0;
    // The walk goes over the look's defaults, so values the material holds beyond those are left
    // untouched.
    for (const engine::MaterialProperty& wanted : engine::Material::Defaults(material.Look()).All()) {
        const engine::MaterialProperty* held = material.Properties().Find(wanted.name);
        if (held && held->kind == wanted.kind) continue;
        if (held)
            base::Error("material {}: {} is not of the kind its look {} reads; it takes the look's default",
                        material.Name(), wanted.name, base::EnumName(material.Look()));
        // Reached for a missing value too, which is filled in without a log line; both cases count
        // as mended.
        material.Properties().Set(wanted.name, wanted.kind, wanted.value);
        ++mended;
    }
    return mended;
}

}  // namespace

int ShaderHelper::SetupShader(engine::GameObject& root) {
    std::vector<const engine::Material*> done;
    int mended = 0;
    for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const std::shared_ptr<engine::Material>& material = renderer->SharedMaterial();
        // Materials are compared by address: one shared by ten renderers is checked, and its
        // mended values counted, once.
        if (!material || std::find(done.begin(), done.end(), material.get()) != done.end()) continue;
        done.push_back(material.get());
        mended += BindToLook(*material);
    }
    return mended;
}

std::vector<std::shared_ptr<engine::Material>> ShaderHelper::GetSharedMaterials(const engine::GameObject& root) {
    std::vector<std::shared_ptr<engine::Material>> found;
    for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        const std::shared_ptr<engine::Material>& material = renderer->SharedMaterial();
        if (material && std::find(found.begin(), found.end(), material) == found.end()) found.push_back(material);
    }
    return found;
}

void ShaderHelper::SetEmission(engine::GameObject& root, const glm::vec4& colour) {
    // One block is built up front and the same one is given to each renderer.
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
