#pragma once
// The skip control of a cutscene (the intro, a dungeon's entry): its skip button and the back key both
// run the skip that the cutscene's player hands it, and either way its back-key entry leaves once.
//
//   view->SetSkipCallback([this] { m_skipped = true; });  // pushes one back-key entry
//   // a natural end: AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();

#include <boost/describe/class.hpp>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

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

    BOOST_DESCRIBE_CLASS(IntroDirectionView, (), (m_skipBtn), (), ())

private:
    void RunSkip();

    SkipCallback m_skipCallBack;
};

}  // namespace Varnholt
