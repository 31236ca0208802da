#pragma once
// Material chores over an object and everything below it: the distinct shared materials of its sprite
// renderers, and an emission colour laid on all of them through their property blocks.

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Varnholt {

class ShaderHelper {
public:
    /// The property that carries the emission colour.
    static constexpr const char* kEmissionColour = "_EmissionColor";

    /// The distinct shared materials of the sprite renderers on shown objects of the subtree, in the
    /// order first met, without renderers that hold none.
    static std::vector<std::shared_ptr<engine::Material>> GetSharedMaterials(const engine::GameObject& root);
    /// Gives every sprite renderer of the subtree, hidden ones too, a property block holding only the colour.
    static void SetEmission(engine::GameObject& root, const glm::vec4& colour);
    /// Gives the same renderers an empty property block.
    static void ResetEmission(engine::GameObject& root);
};

}  // namespace Varnholt
