/*
 * Decides which state a caster enters next, handing out the reserved state at most once by
 * clearing it as it is read.
 */
#include "battle/actor/skill_caster_steps.h"

#include "battle/skill/skill_controller.h"

namespace Varnholt {

CharacterState RouteCasterFrameEvent(CharacterState current, CharacterState& reserved, SkillController* skills,
                                     AnimationAction action) {
    switch (current) {
        case CharacterState::Attack:
        case CharacterState::Skill:
            // The reservation is left untouched here, and in death too; only the default branch
            // consumes it.
            if (skills) skills->AniActionCallBack(action);
            return CharacterState::None;
        case CharacterState::Dead: return CharacterState::None;
        default: {
            // Copied before the clearing below, since `reserved` is the caller's own variable.
            const CharacterState next = reserved;
            reserved = CharacterState::None;
            return next;
        }
    }
}

CharacterState TakeReservedOrRun(CharacterState& reserved) {
    const CharacterState next = reserved;
    reserved = CharacterState::None;
    return next != CharacterState::None ? next : CharacterState::Run;
}

}  // namespace Varnholt
