/*
 * Runs one stored skip action, reached either by a click on the skip button or by the back key.
 * SetSkipCallback arms both routes, and both end in RunSkip.
 */
#include "ui/framework/intro_direction_view.h"

#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(IntroDirectionView);

void IntroDirectionView::SetSkipCallback(SkipCallback action) {
    if (engine::Button* button = m_skipBtn.GetIfAlive()) {
        // Bound afresh, so that a second call does not make one click skip twice.
        button->onClick.Remove(this, &IntroDirectionView::OnClick_SkipBtn);
        button->onClick.Add(this, &IntroDirectionView::OnClick_SkipBtn);
    }
    m_skipCallBack = std::move(action);
    // The back key's handler holds the view weakly, so it does nothing once the view is gone.
    engine::Ref<IntroDirectionView> self(this);
    m_backKey.Hold([self] {
        if (IntroDirectionView* view = self.GetIfAlive()) view->RunSkip();
    });
}

void IntroDirectionView::OnClick_SkipBtn() {
    // Released before the skip runs: a skip that calls SetSkipCallback takes a new hold, which a
    // later release would drop.
    m_backKey.Release();
    RunSkip();
}

void IntroDirectionView::RunSkip() {
    if (!m_skipCallBack) {
        base::Warn("IntroDirectionView on {} was skipped before it was given a skip", Owner().Path());
        return;
    }
    SkipCallback skip = m_skipCallBack;  // the skip may set another
    skip();
}

}  // namespace Varnholt
