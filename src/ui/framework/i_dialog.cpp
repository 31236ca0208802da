// The base of every dialog: loading, entering and leaving, and the animated exit.

#include "ui/framework/i_dialog.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/i_dialog_animation.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_sibling.h"

namespace Varnholt {

using UI::Event::HideDialogMsg;
using UI::Event::ShowDialogMsg;

void IDialog::Awake() {
    if (!dialogView) base::Error("{} dialogView Null", Owner().Name());
}

bool IDialog::Load() { return Prepare(true); }
bool IDialog::TestLoad() { return Prepare(false); }

bool IDialog::Prepare(bool place) {
    // typeid sees the derived class, so this is the same name that RequestDialogEnter<T> and
    // RequestDialogExit<T> send under.
    _name = ClassName(typeid(*this));
    if (!dialogView) {
        base::Error("dialog {} has no view; it is not loaded", _name);
        return false;
    }
    // A repeated load stops here, before the listeners below could be added a second time.
    if (m_loaded) return true;
    int sibling = 0;
    if (place) {
        // The class name doubles as the UISibling entry, whose number picks both layer and drawing
        // place. A name without an entry counts as 0 and goes through the same layer check. A
        // refusal leaves m_loaded false, so OnDestroy skips Unload.
        std::optional<UISibling> value = base::ParseEnum<UISibling>(_name, true);
        sibling = value ? static_cast<int>(*value) : 0;
        if (LayerOfSibling(sibling) == UILayer::None) {
            base::Error("dialog {} has no canvas layer; it is not loaded", _name);
            return false;
        }
    }
    m_loaded = true;
    _rt = GetComponent<engine::UIRect>();
    _dialogAnimation = GetComponent<IDialogAnimation>();
    if (IDialogAnimation* animation = _dialogAnimation.GetIfAlive()) {
        animation->OnInAnimationsStart.Add(this, &IDialog::OnEnterAniStart);
        animation->OnInAnimationsFinish.Add(this, &IDialog::OnEnterAniFinish);
        animation->OnOutAnimationsStart.Add(this, &IDialog::OnExitAniStart);
        animation->OnOutAnimationsFinish.Add(this, &IDialog::OnExitAniFinish);
    }
    for (const engine::Ref<IDialogAnimation>& element : _uiOutAnimations)
        if (IDialogAnimation* live = element.GetIfAlive())
            live->OnOutAnimationsFinish.Add(this, &IDialog::OnEndUIAnimation);
    engine::Bus& bus = App().GetBus();
    bus.AddListener<ShowDialogMsg>(_name, this, &IDialog::Enter);
    bus.AddListener<HideDialogMsg>(_name, this, &IDialog::Exit);
    m_listening = true;
    if (place && _rt && UIManager::isAlive()) UIManager::Instance()->SetSibling(*_rt, sibling);
    // Enter ignores a dialog whose view is active, so the view must start hidden for the first
    // entry to work.
    dialogView->SetActive(false);
    OnLoad();
    return true;
}

void IDialog::Unload() {
    if (m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.RemoveListener<ShowDialogMsg>(_name, this, &IDialog::Enter);
        bus.RemoveListener<HideDialogMsg>(_name, this, &IDialog::Exit);
        m_listening = false;
    }
    OnExit();
    OnUnload();
}

void IDialog::OnDestroy() {
    // A dialog that never loaded has nothing to let go of.
    if (m_loaded) Unload();
}

void IDialog::Enter(const ShowDialogMsg& message) {
    engine::GameObject* view = dialogView.GetIfAlive();
    if (!view || view->ActiveSelf()) return;  // already open, closing included
    // The view goes active before any animation plays, because an animation on an inactive object
    // starts none of its parts.
    view->SetActive(true);
    if (IDialogAnimation* animation = _dialogAnimation.GetIfAlive(); animation && message.PlayAni)
        animation->PlayInAnimation();
    for (const engine::Ref<IDialogAnimation>& element : _uiInAnimations)
        if (IDialogAnimation* live = element.GetIfAlive()) live->PlayInAnimation();
    // The in animations have already reported their start by now, so OnEnterAniStart runs before
    // OnEnter, while isEnter() is still false.
    _isEnter = true;
    OnEnter();
}

void IDialog::Exit(const HideDialogMsg& message) {
    // Only live elements are gathered, since the count below must match the number of finish
    // reports to come; a dead one would never report.
    std::vector<IDialogAnimation*> elements;
    for (const engine::Ref<IDialogAnimation>& element : _uiOutAnimations)
        if (IDialogAnimation* live = element.GetIfAlive()) elements.push_back(live);
    IDialogAnimation* animation = _dialogAnimation.GetIfAlive();
    // An animated exit returns with the view still shown and _isEnter still true. OnExitAniFinish
    // later calls Exit again without animation, and that call takes the lower path.
    if (message.PlayAni && (animation || !elements.empty())) {
        // The waits are set before anything plays, since a set of no length reports its end at once.
        m_endDialogAnimation = animation && !elements.empty();
        m_endUIAnimations = !elements.empty();
        m_doingUIAnimationCount = static_cast<int>(elements.size());
        if (animation) animation->PlayOutAnimation();
        for (IDialogAnimation* element : elements) element->PlayOutAnimation();
        return;
    }
    if (engine::GameObject* view = dialogView.GetIfAlive()) view->SetActive(false);
    _isEnter = false;
    OnExit();
}

void IDialog::OnEndUIAnimation() {
    // With two elements the first report takes the count from 2 to 1 and returns; the second
    // reaches 0 and ends the wait. Whichever of the elements and the dialog's own animation ends
    // last closes the dialog.
    if (--m_doingUIAnimationCount > 0) return;
    m_endUIAnimations = false;
    if (!m_endDialogAnimation) OnExitAniFinish();
}

// An override has to call this base version, or the view stays shown and OnExit is not reached
// after an animated exit.
void IDialog::OnExitAniFinish() {
    m_endDialogAnimation = false;
    if (m_endUIAnimations) return;  // element animations still run
    Exit(HideDialogMsg(false));
}

}  // namespace Varnholt
