#pragma once
// The three service dialogs of the notice content: plain objects shown by activating them, each with
// its buttons, bound once when the dialog is first shown.

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

/// A blocking notice: maintenance, a barred account, a sign-in error, the countdown of a forced quit.
class ProjectNoticeCheckDialog : public engine::Component {
public:
    void SetCheckTime(const std::string& text);
    /// Binds the buttons on the first call.
    void Bind();

    engine::Ref<engine::Label> m_checkTime;
    engine::Ref<engine::Button> m_gameExit;
    engine::Ref<engine::Button> m_goDiscode;

private:
    bool m_bound = false;
    BOOST_DESCRIBE_CLASS(ProjectNoticeCheckDialog, (), (m_checkTime, m_gameExit, m_goDiscode), (), ())
};

/// The game must be updated: quit, or open the store page.
class ProjectNoticeNeedUpdateDialog : public engine::Component {
public:
    void Bind();

    engine::Ref<engine::Button> m_gameExit;
    engine::Ref<engine::Button> m_goStore;

private:
    bool m_bound = false;
    BOOST_DESCRIBE_CLASS(ProjectNoticeNeedUpdateDialog, (), (m_gameExit, m_goStore), (), ())
};

/// Quit the game? Quit, or close the question.
class ProjectNoticeExitGameDialog : public engine::Component {
public:
    void Bind();

    engine::Ref<engine::Button> m_gameExit;
    engine::Ref<engine::Button> m_closePopup;

private:
    void OnClick_Close();
    bool m_bound = false;
    BOOST_DESCRIBE_CLASS(ProjectNoticeExitGameDialog, (), (m_gameExit, m_closePopup), (), ())
};

}  // namespace Varnholt
