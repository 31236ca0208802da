/*
 * Keeps an on/off state per badge kind in the preference store and passes each change on. Show and
 * Hide first compare with the stored state, then write it, then tell the registered widgets and
 * last the message bus. Widgets are held by handles and may vanish without being removed; their
 * entries are dropped at the next change of that kind.
 */
#include "live/red_dot/red_dot_manager.h"

#include <algorithm>

#include "app/define.h"
#include "app/messages/red_dot_messages.h"
#include "app/settings/preference_store.h"
#include "ui/framework/widgets/ui_red_dot_element.h"

namespace Varnholt {

void RedDotManager::ShowRedDot(ContentDetailList kind) {
    if (kind == ContentDetailList::None || GetMyRedDotState(kind)) return;
    // Stored before anyone is told, so a widget or message handler that asks for the state already
    // reads the new one.
    PreferenceStore::SetInt(GetRedDotSaveKey(kind), 1);
    TellElements(kind, true);
}

void RedDotManager::HideRedDot(ContentDetailList kind) {
    if (kind == ContentDetailList::None || !GetMyRedDotState(kind)) return;
    PreferenceStore::SetInt(GetRedDotSaveKey(kind), 0);
    TellElements(kind, false);
}

bool RedDotManager::GetMyRedDotState(ContentDetailList kind) {
    // A kind that was never stored reads as 0 and so is off.
    return PreferenceStore::GetInt(GetRedDotSaveKey(kind), 0) == 1;
}

const std::string& RedDotManager::GetRedDotSaveKey(ContentDetailList kind) {
    auto found = m_redDotKey.find(kind);
    if (found == m_redDotKey.end())
        found = m_redDotKey.emplace(kind, std::string(Define::RedDotSaveKey) + ContentDetailListText(kind)).first;
    // References to map entries survive later insertions, so the returned key stays valid while
    // other kinds add theirs.
    return found->second;
}

void RedDotManager::AddRedDotElement(UIRedDotElement* element) {
    if (!element) return;
    for (ContentDetailList kind : element->m_myRecvRedDotType)
        if (kind != ContentDetailList::None) GetUIRedDotElements(kind).emplace_back(element);
}

void RedDotManager::RemoveRedDotElement(UIRedDotElement* element) {
    if (!element) return;
    for (ContentDetailList kind : element->m_myRecvRedDotType) {
        if (kind == ContentDetailList::None) continue;
        std::vector<engine::Ref<UIRedDotElement>>& list = GetUIRedDotElements(kind);
        auto found = std::find_if(list.begin(), list.end(), [element](const engine::Ref<UIRedDotElement>& entry) {
            return entry.Address() == element;
        });
        // Takes out one entry per pass. A widget that lists a kind twice was added twice, and this
        // loop also meets that kind twice.
        if (found != list.end()) list.erase(found);
    }
}

std::vector<engine::Ref<UIRedDotElement>>& RedDotManager::GetUIRedDotElements(ContentDetailList kind) {
    return m_uiRedDotElement[kind];
}

void RedDotManager::TellElements(ContentDetailList kind, bool visible) {
    // A widget that is gone can never be lit again, and following it would throw; pooled rows come and
    // go all run long, so their handles are dropped rather than kept.
    std::vector<engine::Ref<UIRedDotElement>>& list = GetUIRedDotElements(kind);
    std::erase_if(list, [](const engine::Ref<UIRedDotElement>& entry) { return !entry; });
    // A copy, so that a widget that registers while it is told does not disturb the walk.
    std::vector<engine::Ref<UIRedDotElement>> listeners = list;
    // Each handle is tested again here, because a widget told earlier in the walk may have
    // destroyed a later one.
    for (const engine::Ref<UIRedDotElement>& entry : listeners)
        if (UIRedDotElement* element = entry.GetIfAlive()) element->VisibleRedDot(visible);
    // Sent after the widgets are told, and also when none is registered for the kind.
    App().GetBus().Send(Event::RefreshRedDotMsg{kind, visible});
}

}  // namespace Varnholt
