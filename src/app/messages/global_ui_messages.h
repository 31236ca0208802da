#pragma once
// Records of the global fades, notices and popups.

#include <functional>
#include <string>

#include "engine/render/sprite.h"

namespace Varnholt::Event {

struct DoFadeMsg {
    float duration = 0;
    /// True uncovers the screen, false covers it.
    bool visible = false;
};

struct DoDungeonFadeMsg {
    float duration = 0;
    bool visible = false;
};

struct GlobalNoticeMsg {
    /// An operator's notice.
    bool IsAdmin = false;
    std::string NoticeString;
};

struct ShowPopup_OkMsg {
    std::string titletext;
    std::string contenttext;
    std::function<void()> okAction;
};

struct ShowPopup_OkCancelMsg {
    std::string titletext;
    std::string contenttext;
    /// The OK button shows the custom title, icon and content below.
    bool useCustomOKBtn = false;
    std::string OKBtnTitle;
    engine::Sprite OKBtnIcon;
    std::string OKBtnContent;
    std::function<void()> okAction;
    std::function<void()> cancelAction;
};

struct ShowPopup_InputMsg {
    std::string titletext;
    std::string defaultstr;
    std::string placeholder;
    /// Receives the entered text.
    std::function<void(const std::string&)> okAction;
    std::function<void()> cancelAction;
};

}  // namespace Varnholt::Event
