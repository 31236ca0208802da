#pragma once
// The settings dialog's language and account-link buttons: a button with its label, the value it stands
// for and the action that a press runs with that value. The records sit in the dialog's lists, which the
// layout fills once, so a hooked press may keep the record's address.

#include <boost/describe.hpp>
#include <functional>

#include "data/string_local_chart.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/platform/game_platform.h"

namespace Varnholt {

struct LanguageSelectBtn {
    LocalizeType LocalizeTypeEnum = LocalizeType::English;
    engine::Ref<engine::Button> LanguageSelect;
    engine::Ref<engine::Label> LanguageText;
    std::function<void(LocalizeType)> Action;
    bool hooked = false;

    /// Hooks the button to OnClick_Btn once and keeps the action.
    void ConnectCallBack(const engine::Object& owner, std::function<void(LocalizeType)> action);
    void OnClick_Btn() const {
        if (Action) Action(LocalizeTypeEnum);
    }
};
BOOST_DESCRIBE_STRUCT(LanguageSelectBtn, (), (LocalizeTypeEnum, LanguageSelect, LanguageText))

struct LinkAccountBtn {
    PlatformLoginType LinkingType = PlatformLoginType::None;
    engine::Ref<engine::Button> LanguageSelect;
    engine::Ref<engine::Label> LanguageText;
    std::function<void(PlatformLoginType)> Action;
    /// The provider is linked already: a press does nothing.
    bool IsConnect = false;
    bool hooked = false;

    void ConnectCallBack(const engine::Object& owner, std::function<void(PlatformLoginType)> action);
    void OnClick_Btn() const {
        if (!IsConnect && Action) Action(LinkingType);
    }
};
BOOST_DESCRIBE_STRUCT(LinkAccountBtn, (), (LinkingType, LanguageSelect, LanguageText))

}  // namespace Varnholt
