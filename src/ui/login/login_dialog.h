#pragma once
// The backdrop of the main scene while the game data loads: the title art and one status line, which
// says what is being loaded and, when the load stops, that it failed.

#include <string>

#include <boost/describe.hpp>

#include "ui/framework/i_dialog.h"

namespace engine {
class Label;
}

namespace Varnholt {

class LoginDialog : public IDialog {
public:
    /// An empty text hides the line.
    void SetStatus(const std::string& text, bool failed);

    engine::Ref<engine::Label> m_statusText;
    /// Shown only after a failure.
    engine::Ref<engine::GameObject> m_failGroup;

    BOOST_DESCRIBE_CLASS(LoginDialog, (IDialog), (m_statusText, m_failGroup), (), ())
};

}  // namespace Varnholt
