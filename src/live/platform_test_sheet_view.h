#pragma once
// The sheet on which the test platform shows its sign-in and its web pages, over every screen: a
// title, a line of plain text and up to three buttons. It is plainly a test screen, and says so. The back
// key presses its last button (cancel, or close).

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "sdk/platform/local_game_platform.h"
#include "ui/framework/back_key_hold.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class PlatformTestSheetView : public engine::Component {
public:
    /// Builds the sheet from the built-in resource over the global layer and shows it; the sheet goes
    /// away when one of its buttons is pressed, which then runs that button's action.
    static void Show(PlatformTestSheet sheet);

    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Label> m_body;
    engine::Ref<engine::Button> m_firstBtn;
    engine::Ref<engine::Label> m_firstText;
    engine::Ref<engine::Button> m_secondBtn;
    engine::Ref<engine::Label> m_secondText;
    engine::Ref<engine::Button> m_thirdBtn;
    engine::Ref<engine::Label> m_thirdText;

    static constexpr const char* kResource = "Platform/PlatformTestSheet";

private:
    void Fill(PlatformTestSheet sheet);
    void Press(std::size_t index);

    std::vector<PlatformTestSheet::Button> m_buttons;
    BackKeyHold m_backKey;
    bool m_pressed = false;

    BOOST_DESCRIBE_CLASS(PlatformTestSheetView, (),
                         (m_title, m_body, m_firstBtn, m_firstText, m_secondBtn, m_secondText, m_thirdBtn, m_thirdText),
                         (), ())
};

}  // namespace Varnholt
