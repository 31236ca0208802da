// The frame-event steps that the knight and his phantom twin share: both cast skills and keep one state
// in reserve while an attack or a skill plays.
#pragma once

#include "data/animation/animation_records.h"

namespace Varnholt {

class SkillController;

/// During an attack or a skill a frame event belongs to the skills; in any other state but death it
/// starts the reserved state. Returns the state to change to, or None; the reservation is taken.
CharacterState RouteCasterFrameEvent(CharacterState current, CharacterState& reserved, SkillController* skills,
                                     AnimationAction action);

/// After a skill: the reserved state, or Run when none is reserved; the reservation is taken.
CharacterState TakeReservedOrRun(CharacterState& reserved);

}  // namespace Varnholt
