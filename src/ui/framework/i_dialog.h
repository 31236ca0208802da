#pragma once
// The base of every dialog: its name (the class name), its place on a canvas layer, a view that is
// shown and hidden, the two messages that open and close it, and the in and out animations of the
// whole dialog and of single elements.
//
//   IDialog::RequestDialogEnter<GachaDialog>(false);  // ShowDialogMsg under "GachaDialog"
//   IDialog::RequestDialogExit<GachaDialog>(false);

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "app/messages/content_messages.h"
#include "app/scenes/class_name.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "ui/framework/i_dialog_animation.h"

namespace engine {
class UIRect;
}

namespace Varnholt {

class IDialog : public engine::Component {
public:
    /// The view root that is shown while the dialog is entered; the template must set it.
    engine::Ref<engine::GameObject> dialogView;
    /// Element animations played on every entry.
    std::vector<engine::Ref<IDialogAnimation>> _uiInAnimations;
    /// Element animations played, and waited for, on an animated exit.
    std::vector<engine::Ref<IDialogAnimation>> _uiOutAnimations;

    /// The game passes false throughout: dialogs open and close without their own animations.
    template <class T>
    static void RequestDialogEnter(bool playAni) {
        engine::Application::Current().GetBus().Send(ClassName<T>(), UI::Event::ShowDialogMsg(playAni));
    }
    template <class T>
    static void RequestDialogExit(bool playAni) {
        engine::Application::Current().GetBus().Send(ClassName<T>(), UI::Event::HideDialogMsg(playAni));
    }

    /// Takes the dialog's name, listens under it, takes its place on its layer, hides the view and
    /// runs OnLoad. False, with the reason logged, when the dialog has no view or no layer.
    bool Load();
    /// Load without taking a place in the drawing order.
    bool TestLoad();
    /// Stops listening, then runs OnExit and OnUnload; it runs again when the object is destroyed.
    void Unload();
    void Enter(const UI::Event::ShowDialogMsg& message);
    void Exit(const UI::Event::HideDialogMsg& message);
    /// Enter and Exit directly, without the bus.
    void EnterDialog(bool playAni) { Enter(UI::Event::ShowDialogMsg(playAni)); }
    void ExitDialog(bool playAni) { Exit(UI::Event::HideDialogMsg(playAni)); }

    bool isEnter() const { return _isEnter; }
    /// True while an animated exit waits for its animations.
    bool IsClosing() const { return m_endDialogAnimation || m_endUIAnimations; }
    const std::string& DialogName() const { return _name; }

    void Awake() override;
    void OnDestroy() final;

protected:
    // The hooks, in the order the base declares them.
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnEnterAniStart() {}
    virtual void OnEnterAniFinish() {}
    virtual void OnExitAniStart() {}
    /// Completes an animated exit once nothing of it runs any more.
    virtual void OnExitAniFinish();

private:
    bool Prepare(bool place);
    void OnEndUIAnimation();

    engine::Ref<engine::UIRect> _rt;
    std::string _name;
    bool _isEnter = false;
    engine::Ref<IDialogAnimation> _dialogAnimation;
    bool m_endDialogAnimation = false;
    bool m_endUIAnimations = false;
    int m_doingUIAnimationCount = 0;
    bool m_listening = false;
    bool m_loaded = false;

    BOOST_DESCRIBE_CLASS(IDialog, (), (dialogView, _uiInAnimations, _uiOutAnimations), (), ())
};

}  // namespace Varnholt
