#pragma once
// The records that enter and leave contents and dialogs; each is sent under the target's type name.

namespace Varnholt {

namespace Contents::Event {

struct EnterContentMsg {};
struct ExitContentMsg {};

}  // namespace Contents::Event

namespace UI::Event {

struct ShowDialogMsg {
    explicit ShowDialogMsg(bool playAni) : PlayAni(playAni) {}
    /// Play the dialog's own in-animation.
    bool PlayAni = false;
};

struct HideDialogMsg {
    explicit HideDialogMsg(bool playAni) : PlayAni(playAni) {}
    /// Play the out-animations before closing.
    bool PlayAni = false;
};

}  // namespace UI::Event

}  // namespace Varnholt
