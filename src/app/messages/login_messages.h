#pragma once
// Records of the login phase and of the nickname change.

#include <string>

namespace Varnholt::Event {

/// Progress text for the login screen.
struct SetNoticeMsg {
    std::string NoticeStr;
};

/// The signed-in player has no name yet.
struct CreateNickNameMsg {};

struct LoginResultMsg {
    bool IsSuccess = false;
};

struct CreateNickNameResultMsg {
    bool IsSuccess = false;
    std::string ErrorMessage;
};

/// Outcome of a paid nickname change.
struct SetLoginStateMsg {
    bool IsSuccess = false;
    std::string ShowNoticeMsg;
};

}  // namespace Varnholt::Event
