#pragma once
// Destroys its object once it has no children left, checking once a second while enabled.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Varnholt {

class AutoDestroyEmptyObject : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Check();

    engine::RoutineHandle _checker;
};

}  // namespace Varnholt
