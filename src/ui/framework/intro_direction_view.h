#pragma once
// The skip control of a cutscene (the intro, a dungeon's entry): its skip button and the back key both
// run the skip that the cutscene's player hands it, and either way its back-key entry leaves once.
//
//   view->SetSkipCallback([this] { m_skipped = true; });  // pushes one back-key entry
//   view->ReleaseBackKey();                               // a natural end takes it back

#include <boost/describe/class.hpp>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "ui/framework/back_key_hold.h"

namespace Varnholt {

class IntroDirectionView : public engine::Component {
public:
    using SkipCallback = std::function<void()>;

    /// Optional: a cutscene may offer the back key alone.
    engine::Ref<engine::Button> m_skipBtn;

    /// Keeps the skip, makes the skip button run it and pushes a back-key entry that runs it.
    void SetSkipCallback(SkipCallback action);
    /// The skip button: takes the back-key entry off unrun, then skips.
    void OnClick_SkipBtn();
    /// Takes the view's own back-key entry off, if it is still there (the cutscene ended by itself).
    void ReleaseBackKey() { m_backKey.Release(); }

    void OnDestroy() override { m_backKey.Release(); }

    BOOST_DESCRIBE_CLASS(IntroDirectionView, (), (m_skipBtn), (), ())

private:
    void RunSkip();

    SkipCallback m_skipCallBack;
    BackKeyHold m_backKey;  ///< one entry, and only ever this view's own
};

}  // namespace Varnholt
