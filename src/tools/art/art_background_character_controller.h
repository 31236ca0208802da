#pragma once
// The hero of the art test scene: once the tables are loaded he is drawn by the game's own animation
// player and walks left and right with the arrow keys, standing idle otherwise.

#include "battle/actor/character_controller_base.h"
#include "engine/core/routine.h"

namespace engine {
class Input;
}

namespace Varnholt {
class BGManager;
class InGameCameraController;
}  // namespace Varnholt

namespace Varnholt::Tool {

class Art_BackGround_CharacterController : public CharacterControllerBase {
public:
    /// World units a second, and the animation speed while walking.
    float MoveSpeed = 1;
    bool InitComplete = false;

    void Start() override;
    engine::Routine InitChar();
    void ChangeState(CharacterState state);
    void PlayAnimation(CharacterState state);
    /// One frame's walking from an input state.
    void Walk(const engine::Input& input, double deltaTime);
    void Updated() override;

    void SetAniController(CharacterAniController& controller) { m_charAnicontroller = controller; }
    /// Draws the figure as the hero: his sword comes from the equipment he wears.
    void SetKnight() { m_myActorType = ActorType::Knight; }
};

/// Points the battle camera and the background's parallax at the hero when the scene starts.
class Art_BackGround_Controller : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_char;
    engine::Ref<InGameCameraController> m_inGameCamera;
    engine::Ref<BGManager> m_bgManager;

    void Start() override;
};

}  // namespace Varnholt::Tool

/// Lists the bones of a skinned figure for checking its art. The engine draws no skinned meshes, so the
/// list is always empty here. An art check of its own, it stands outside the game's namespace.
class ShowBones : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> bones;

    void ShowMyBones() { bones.clear(); }
};
