#pragma once
// A full-screen background inside the screen layer: the layer is inset for the safe area, but the
// background still covers the whole canvas.

#include "engine/core/component.h"

namespace Varnholt {

class UIBGIgnoreSafeArea : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Varnholt
