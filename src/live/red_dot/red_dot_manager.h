#pragma once
// The badge service: one on/off state per badge kind, kept in the preference store so that a badge
// outlives a restart, and the badge widgets that listen to each kind, told at once of every change.
//
//   RedDotManager::Instance()->ShowRedDot(ContentDetailList::PostNormal);   // a mail arrived
//   RedDotManager::Instance()->HideRedDot(ContentDetailList::PostNormal);   // the player looked
//   RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::PostNormal);

#include <map>
#include <string>
#include <vector>

#include "app/singletons/mono_singleton.h"
#include "engine/core/ref.h"
#include "live/red_dot/content_detail_list.h"

namespace Varnholt {

class UIRedDotElement;

class RedDotManager : public MonoSingleton<RedDotManager> {
public:
    /// Raises the kind and lights its widgets; nothing for None or a kind already raised.
    void ShowRedDot(ContentDetailList kind);
    /// Clears the kind and darkens its widgets; nothing for None or a kind not raised.
    void HideRedDot(ContentDetailList kind);
    /// True exactly when the stored state of the kind reads 1.
    bool GetMyRedDotState(ContentDetailList kind);
    /// "RedDot_" and the kind's name (its number outside the list), built once per kind.
    const std::string& GetRedDotSaveKey(ContentDetailList kind);

    /// Registers the widget under every kind it listens to but None, once per listing.
    void AddRedDotElement(UIRedDotElement* element);
    /// Takes one registration of the widget off every kind it lists.
    void RemoveRedDotElement(UIRedDotElement* element);
    /// The widgets registered for the kind, an empty list made on first request.
    std::vector<engine::Ref<UIRedDotElement>>& GetUIRedDotElements(ContentDetailList kind);

    std::map<ContentDetailList, std::string> m_redDotKey;
    std::map<ContentDetailList, std::vector<engine::Ref<UIRedDotElement>>> m_uiRedDotElement;

private:
    /// Tells the kind's widgets in registration order; widgets destroyed meanwhile are dropped.
    void TellElements(ContentDetailList kind, bool visible);
};

}  // namespace Varnholt
