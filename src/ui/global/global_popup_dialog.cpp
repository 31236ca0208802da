// The host of the global popups.

#include "ui/global/global_popup_dialog.h"

#include "app/assets/asset_bundle_loader.h"
#include "base/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

// Shows popups in answer to bus messages and reuses them through one pool per popup type. OnLoad
// keeps the two templates, stocks the pools and then starts listening. A message handler takes a
// popup with TakePopup and hands its Show the action built by ReturnTo, which puts the popup back
// in the same pool once its hide motion ends. m_shown goes up in TakePopup and down in that
// action, so it also counts popups that are still moving out.
VARNHOLT_COMPONENT(GlobalPopupDialog);

// Templates come first because MakePopup needs them, and the listeners last, so that the panels
// are bound before a message can ask for them. If a template is not there yet, the pool just stays
// empty and TakePopup tries to build a popup on demand.
void GlobalPopupDialog::OnLoad() {
    engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
    if (loader) {
        loader->Load<engine::ObjectTemplate>(
            kPackage, "Popup_OkCancel",
            [this](const engine::ObjectTemplate& description) { m_okCancelObj = description; });
        loader->Load<engine::ObjectTemplate>(
            kPackage, "Popup_Input", [this](const engine::ObjectTemplate& description) { m_inputObj = description; });
    }
    // One of each at once, so the first popup needs no new object.
    if (auto* popup = MakePopup(m_okCancelObj, m_okCancelPool)) m_okCancelPool.PoolObject(*popup);
    if (auto* popup = MakePopup(m_inputObj, m_inputPool)) m_inputPool.PoolObject(*popup);
    BindRewardPanel();
    BindPurchaseConfirm();

    // Guards against a second load without an unload between, which would register the handlers
    // again and show one message on two popups.
    if (!m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.AddListener<Event::ShowPopup_OkMsg>(this, &GlobalPopupDialog::OnShowOk);
        bus.AddListener<Event::ShowPopup_OkCancelMsg>(this, &GlobalPopupDialog::OnShowOkCancel);
        bus.AddListener<Event::ShowPopup_InputMsg>(this, &GlobalPopupDialog::OnShowInput);
        bus.AddListener<Event::GlobalRewardPopupMsg>(this, &GlobalPopupDialog::OnGlobalReward);
        bus.AddListener<Event::GlobalPurchaseConfirmPopupMsg>(this, &GlobalPopupDialog::GlobalPurchaseConfirmPopup);
        bus.AddListener<Event::HidePurchaseConfirmPopupMsg>(this, &GlobalPopupDialog::HidePurchaseConfirmPopup);
        m_listening = true;
    }
}

// Mirrors the list in OnLoad: a listener added there has to be removed here too, with the same
// message type and method.
void GlobalPopupDialog::OnUnload() {
    if (!m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::ShowPopup_OkMsg>(this, &GlobalPopupDialog::OnShowOk);
    bus.RemoveListener<Event::ShowPopup_OkCancelMsg>(this, &GlobalPopupDialog::OnShowOkCancel);
    bus.RemoveListener<Event::ShowPopup_InputMsg>(this, &GlobalPopupDialog::OnShowInput);
    bus.RemoveListener<Event::GlobalRewardPopupMsg>(this, &GlobalPopupDialog::OnGlobalReward);
    bus.RemoveListener<Event::GlobalPurchaseConfirmPopupMsg>(this, &GlobalPopupDialog::GlobalPurchaseConfirmPopup);
    bus.RemoveListener<Event::HidePurchaseConfirmPopupMsg>(this, &GlobalPopupDialog::HidePurchaseConfirmPopup);
    m_listening = false;
}

// Builds a popup, runs its Init and leaves it inactive. It is not put in the pool here; the caller
// either pools it or shows it. Returns null when the template or the loader is missing, or when
// the instance can't be made.
template <class T>
T* GlobalPopupDialog::MakePopup(const std::optional<engine::ObjectTemplate>& description,
                                Common::QueueObjectPool<T>& pool) {
    (void)pool;
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!description || !templates) {
        base::Error("{} has no popup template to show a popup with", DialogName());
        return nullptr;
    }
    engine::GameObject* parent = dialogView.GetIfAlive();
    T* popup = templates->InstantiateAs<T>(*description, parent ? parent : &Owner());
    if (!popup) return nullptr;
    popup->Init();
    popup->Owner().SetActive(false);
    return popup;
}

// Prefers a pooled popup and builds one only when the pool has none, so the pool grows to the
// largest number shown at once. The popup is already among its parent's children when it is moved,
// so the last index is the count less one: with 4 children it goes to index 3. A null return
// leaves m_shown untouched.
template <class T>
T* GlobalPopupDialog::TakePopup(const std::optional<engine::ObjectTemplate>& description,
                                Common::QueueObjectPool<T>& pool) {
    T* popup = pool.GetObject();
    if (!popup) popup = MakePopup(description, pool);
    if (!popup) return nullptr;
    // Drawn over the popups already up.
    if (engine::GameObject* parent = popup->Owner().Parent())
        popup->Owner().SetSiblingIndex(parent->Children().size() - 1);
    popup->Owner().SetActive(true);
    ++m_shown;
    return popup;
}

template <class T>
GlobalPopupBase::EndHideAction GlobalPopupDialog::ReturnTo(Common::QueueObjectPool<T>& pool) {
    // The pool is a member of the host, so the reference to it may be used only after self has
    // proved alive; the popup is switched off either way. The cast holds because the handlers pair
    // a popup with the pool of its own type.
    return [self = engine::Ref<GlobalPopupDialog>(this), &pool](GlobalPopupBase& popup) {
        popup.Owner().SetActive(false);
        if (!self) return;
        // The count is unsigned, so going below 0 would wrap to a huge number.
        if (self->m_shown > 0) --self->m_shown;
        pool.PoolObject(static_cast<T&>(popup));
    };
}

void GlobalPopupDialog::OnShowOk(const Event::ShowPopup_OkMsg& message) {
    if (Popup_OkCancel* popup = TakePopup(m_okCancelObj, m_okCancelPool))
        popup->Show(message.titletext, message.contenttext, message.okAction, ReturnTo(m_okCancelPool));
}

void GlobalPopupDialog::OnShowOkCancel(const Event::ShowPopup_OkCancelMsg& message) {
    if (Popup_OkCancel* popup = TakePopup(m_okCancelObj, m_okCancelPool))
        popup->Show(message.titletext, message.contenttext, message.useCustomOKBtn, message.OKBtnTitle,
                    message.OKBtnIcon, message.OKBtnContent, message.okAction, message.cancelAction,
                    ReturnTo(m_okCancelPool));
}

void GlobalPopupDialog::OnShowInput(const Event::ShowPopup_InputMsg& message) {
    if (Popup_Input* popup = TakePopup(m_inputObj, m_inputPool))
        popup->Show(message.titletext, message.defaultstr, message.placeholder, message.okAction, message.cancelAction,
                    ReturnTo(m_inputPool));
}

}  // namespace Varnholt
