#pragma once
// A fresh application with the game's packages, a UI with drawing off and the boot scene's UI root,
// for tests of dialogs and the back key.

#include "app/app_fixture.h"
#include "engine/render/batch_renderer.h"
#include "engine/ui/ui_system.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::test {

class UIFrameworkFixture : public AppFixture {
protected:
    UIFrameworkFixture() : manager(BuildUIRoot(*app)) {}

    /// Frames until `done` holds, at most `limit`.
    template <class Condition>
    bool FramesUntil(Condition done, int limit = 30) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    engine::BatchRenderer renderer{nullptr};
    engine::UISystem ui{*app, renderer};
    UIManager& manager;
};

}  // namespace Varnholt::test
