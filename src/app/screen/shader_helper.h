#pragma once
// Material chores over an object and everything below it: the set-up that makes a loaded object's
// materials draw as the running game's looks do, the distinct shared materials of its sprite renderers,
// and an emission colour laid on all of them through their property blocks.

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

    /// Binds every material of the subtree's sprite renderers, hidden ones too, to its look as this game
    /// draws it: a value the look reads that the material lacks gets the look's default, and one held
    /// as another kind (a colour written as a number, which would draw the sprite black and clear) is
    /// logged, naming the material, and put back to the default. Renderers without a material are
    /// skipped, and a material shared by several is set up once. Runs on every dialog as it is made,
    /// since a material that came with a package was written for whatever looks it was made against.
    /// Returns how many values were mended.
    static int SetupShader(engine::GameObject& root);
    /// The distinct shared materials of the sprite renderers on shown objects of the subtree, in the
    /// order first met, without renderers that hold none.
    static std::vector<std::shared_ptr<engine::Material>> GetSharedMaterials(const engine::GameObject& root);
    /// Gives every sprite renderer of the subtree, hidden ones too, a property block holding only the colour.
    static void SetEmission(engine::GameObject& root, const glm::vec4& colour);
    /// Gives the same renderers an empty property block.
    static void ResetEmission(engine::GameObject& root);
};

}  // namespace Varnholt
