/*
 * Passes clip events on to a figure's controller and plays clips by name; both do nothing once the
 * referenced object has gone.
 */
#include "battle/animation/ani_call_back_recv.h"

#include "battle/actor/character_controller_base.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(AniCallBackRecv);
VARNHOLT_COMPONENT(DirectionSpineController);

void AniCallBackRecv::AniBack(const std::string& str) {
    if (CharacterControllerBase* controller = m_controller.GetIfAlive()) controller->AniCallBackRecv(str);
}

void DirectionSpineController::PlayAnimation(std::string_view aniname) {
    engine::ClipPlayer* clips = m_skeletonAnimation.GetIfAlive();
    if (!clips) return;
    // Without the reset, values the new clip doesn't key could linger from the last one.
    clips->ResetToSetupPose();
    clips->Play(aniname, false);
}

}  // namespace Varnholt
