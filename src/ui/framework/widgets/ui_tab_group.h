#pragma once
// The one tab group of the game's dialogs. A dialog keeps its tabs as plain records of its layout (a
// button, a label, the id the tab stands for and the objects of its page) and this dresses them: the
// selected tab gets the shared selected look, the others the released one, and only the selected tab's
// page objects show.
//
//   TabGroup::Bind(m_pageTransform, [this](PlayerStatUpgradePageID id) { OnClick_ChangePage(id); });
//   TabGroup::Select(m_pageTransform, page);

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Varnholt::TabGroup {

/// Dresses one tab and shows its page objects exactly when it is selected; every part may be absent.
void Dress(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Label>& label,
           const std::vector<engine::Ref<engine::GameObject>>& contents, bool selected);

/// Hooks every tab's button to report its id; a record whose button is absent gets no handler.
/// A tab record has `ChangeTabBtn` and `ButtonID`, and keeps the callback in `CallBack`.
template <class Tab, class Id>
void Bind(std::vector<Tab>& tabs, std::function<void(Id)> callback) {
    for (Tab& tab : tabs) tab.SetCallBack(callback);
}

/// Selects the tab whose id is `id`; a tab record has `ChangeTabBtn`, `ChangeTabText`, `ButtonID` (or the
/// member `idField` names) and `ContentTransformList`.
template <class Tab, class Id>
void Select(const std::vector<Tab>& tabs, Id id, Id Tab::*idField) {
    for (const Tab& tab : tabs)
        Dress(tab.ChangeTabBtn, tab.ChangeTabText, tab.ContentTransformList, tab.*idField == id);
}
template <class Tab, class Id>
void Select(const std::vector<Tab>& tabs, Id id) {
    Select(tabs, id, &Tab::ButtonID);
}

/// The click hook of a tab record: hooks its button once, to call the stored callback with its id.
template <class Tab, class Id>
void Hook(Tab& tab, std::function<void(Id)> callback, Id Tab::*idField) {
    bool first = !tab.CallBack;
    tab.CallBack = std::move(callback);
    engine::Button* button = tab.ChangeTabBtn.GetIfAlive();
    if (!button || !first) return;
    // The record lives in its dialog's list, which is neither resized nor moved after load.
    button->onClick.Add(button->Owner(), [&tab, idField] {
        if (tab.CallBack) tab.CallBack(tab.*idField);
    });
}
template <class Tab, class Id>
void Hook(Tab& tab, std::function<void(Id)> callback) {
    Hook(tab, std::move(callback), &Tab::ButtonID);
}

}  // namespace Varnholt::TabGroup
