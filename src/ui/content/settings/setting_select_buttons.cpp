// Hooking the language and account-link buttons.

#include "ui/content/settings/setting_select_buttons.h"

namespace Varnholt {

// Keeps the newest action on each call but hooks a button once per record, so a repeated call
// swaps the action without making one press run it twice.
void LanguageSelectBtn::ConnectCallBack(const engine::Object& owner, std::function<void(LocalizeType)> action) {
    Action = std::move(action);
    if (hooked) return;
    if (engine::Button* button = LanguageSelect.GetIfAlive()) {
        button->onClick.Add(owner, [this] { OnClick_Btn(); });
        hooked = true;
    }
}

void LinkAccountBtn::ConnectCallBack(const engine::Object& owner, std::function<void(PlatformLoginType)> action) {
    Action = std::move(action);
    if (hooked) return;
    // A button that is not alive leaves the flag false, so a later call can still hook it.
    if (engine::Button* button = LanguageSelect.GetIfAlive()) {
        button->onClick.Add(owner, [this] { OnClick_Btn(); });
        hooked = true;
    }
}

}  // namespace Varnholt
