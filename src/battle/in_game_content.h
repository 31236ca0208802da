#pragma once
// The battle screen's content: the scene of play and its HUD dialogs, entered when the in-game scene
// has loaded.

#include <boost/describe.hpp>

#include "app/scenes/i_content.h"

namespace Varnholt {

class InGameContent : public IContent {
protected:
    /// From here on the dialogs use the back-key stack.
    void OnEnter() override;

    BOOST_DESCRIBE_CLASS(InGameContent, (IContent), (), (), ())
};

}  // namespace Varnholt
