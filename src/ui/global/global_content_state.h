#pragma once
// What the global content keeps for the whole run of one application: the look maps that the first
// load fills, the records that the facade refills for every send, and the two busy flags.

#include <functional>
#include <map>

#include <glm/vec4.hpp>

#include "app/messages/global_ui_messages.h"
#include "app/messages/profile_messages.h"
#include "app/messages/server_reply_messages.h"
#include "data/charts/chart_enums.h"
#include "engine/render/sprite.h"
#include "live/shop/shop_messages.h"
#include "ui/global/global_look_data.h"

namespace engine {
class Application;
}

namespace Varnholt {

struct GlobalContentState {
    explicit GlobalContentState(engine::Application& /*app*/) {}
    /// The current application's state, made on first use.
    static GlobalContentState& Current();

    std::map<RarityType, glm::vec4> m_skillGradleColor_Dic;
    std::map<int, glm::vec4> m_playerGradeStatRarity_Dic;
    std::map<ElementType, engine::Sprite> m_elementResource_Dic;
    /// The tab look of the latest load, handed to every tab bar.
    ChangeTabBtnColorData m_changeTabBtnColorData_Static;
    /// The profile lookup of the loaded content; none until it loads.
    std::function<void(int)> m_ShowPlayerInfo;

    Event::ShowPopup_OkMsg m_showPopup_OkMsg;
    Event::ShowPopup_OkCancelMsg m_showPopup_OkCancelMsg;
    Event::ShowPopup_InputMsg m_showPopup_InputMsg;
    Event::GlobalNoticeMsg m_globalNoticeMsg;
    Event::DoFadeMsg m_fadeMsg;
    Event::DoDungeonFadeMsg m_dungeonFadeMsg;
    Event::GlobalRewardPopupMsg m_globalRewardPopupMsg;
    Event::ShowOtherPlayerInfoMsg m_showOtherPlayerInfoMsg;
    Event::GlobalPurchaseConfirmPopupMsg m_globalPurchaseConfirmPopupMsg;

    bool showBufferingUI = false;
    bool showNetWorkBufferingUI = false;
};

}  // namespace Varnholt
