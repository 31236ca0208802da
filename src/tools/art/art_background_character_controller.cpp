// The art test scene's hero and scene binder.

#include "tools/art/art_background_character_controller.h"

#include "app/define.h"
#include "battle/scenery/bg_manager.h"
#include "battle/scenery/in_game_camera_controller.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace Varnholt::Tool {

// Lets the arrow keys walk the hero once the tables are loaded. Start launches InitChar as a
// routine, which waits for the tables, sets the sprite key and variation, initialises the
// animation player and raises InitComplete last. Updated passes input and frame time to Walk,
// which returns at once until that flag is set. The scene binder at the end hands the hero to the
// camera and the background when it starts.
void Art_BackGround_CharacterController::Start() { StartRoutine(InitChar()); }

engine::Routine Art_BackGround_CharacterController::InitChar() {
    // isAlive is tested first, so the instance is not used before the manager exists.
    engine::Until loaded([] { return TableManager::isAlive() && TableManager::Instance()->LoadComplete(); });
    co_await loaded;
    m_aniResourceKey = std::string(Define::PlayerSpriteResourceName);
    m_aniVariationNum = Define::PlayerSpriteVariationNumber;
    if (CharacterAniController* player = m_charAnicontroller.GetIfAlive()) player->Init(GetTransform());
    InitComplete = true;
}

void Art_BackGround_CharacterController::PlayAnimation(CharacterState state) {
    if (CharacterAniController* player = m_charAnicontroller.GetIfAlive()) player->PlayAnimation(state, "");
}

void Art_BackGround_CharacterController::ChangeState(CharacterState state) {
    // Asking for the current state again does nothing, so a running animation is not started over.
    if (state == m_characterState) return;
    m_characterState = state;
    m_aniControllerSpeed = state == CharacterState::Run ? MoveSpeed : 1.0f;
    PlayAnimation(state);
}

void Art_BackGround_CharacterController::Walk(const engine::Input& input, double deltaTime) {
    if (!InitComplete) return;
    // Left wins when both keys are held.
    const bool left = input.KeyHeld(engine::Key::Left);
    if (left || input.KeyHeld(engine::Key::Right)) {
        // Only the change into Run starts the animation; doing so every frame would keep setting
        // it back to its beginning.
        if (m_characterState != CharacterState::Run) {
            m_characterState = CharacterState::Run;
            m_aniControllerSpeed = MoveSpeed;
            PlayAnimation(CharacterState::Run);
        }
        ChangeCharacterLookAtDirection(left ? StageGenerateDirections::Left : StageGenerateDirections::Right);
        glm::vec3 at = GetTransform().Position();
        // Scaling by the frame time keeps the pace independent of the frame rate: at a MoveSpeed
        // of 1, a frame of 0.02 seconds moves the hero 0.02 units, to the left as -0.02.
        at.x += (left ? -1.0f : 1.0f) * MoveSpeed * static_cast<float>(deltaTime);
        GetTransform().SetPosition(at);
    } else if (m_characterState != CharacterState::Idle) {
        m_characterState = CharacterState::Idle;
        m_aniControllerSpeed = 1;
        PlayAnimation(CharacterState::Idle);
    }
}

void Art_BackGround_CharacterController::Updated() {
    if (engine::UISystem* ui = engine::UISystem::Of(App())) Walk(ui->GetInput(), App().GetTime().deltaTime);
}

void Art_BackGround_Controller::Start() {
    if (InGameCameraController* camera = m_inGameCamera.GetIfAlive()) camera->SetFlowTarget(m_char);
    if (BGManager* background = m_bgManager.GetIfAlive()) background->SetFocusTransform(m_char);
}

}  // namespace Varnholt::Tool
