#pragma once
// The offline reward window: how many minutes away count and one icon a reward item with its amount, and
// the two claims, plain or after a rewarded ad. The battle manager opens it and fills its reward, and its
// claim's answer closes it:
//
//   App().GetBus().Send(std::string("DungeonOffLineRewardDialog"), UI::Event::ShowDialogMsg(false));

#include <string_view>

#include <boost/describe.hpp>

#include "app/messages/dungeon_messages.h"
#include "engine/core/component.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {

class ItemLocalChart;

/// One reward of the offline window: the item's picture and its amount.
class UIFarmOffLineRewardIcon : public engine::Component {
public:
    engine::Ref<engine::Image> m_rewardIconImage;
    engine::Ref<engine::Label> m_rewardAmountText;

    /// Sets each part that the layout has; a missing sprite leaves the picture as laid out.
    void SetIcon(const engine::Sprite* sprite, std::string_view text);

private:
    BOOST_DESCRIBE_CLASS(UIFarmOffLineRewardIcon, (), (m_rewardIconImage, m_rewardAmountText), (), ())
};

class DungeonOffLineRewardDialog : public IDialog {
public:
    /// With more entries than this the row grows to its icons and lines them up from the left.
    static constexpr std::size_t kCentredRewardCount = 5;

    engine::Ref<engine::Label> m_offLineTime;
    engine::Ref<engine::UIRect> m_offLineReward;
    engine::Ref<engine::ContentSizeFitter> m_offLineRewardSizeFitter;
    engine::Ref<engine::GridLayout> m_offLineRewardLayoutGroup;
    engine::Ref<engine::Button> m_offAdRewardBtn;
    engine::Ref<engine::Button> m_offRewardBtn;
    engine::ObjectTemplate m_uIFarmOffLineRewardIcon;

    /// Draws the manager's reward: the minutes and a fresh icon for each entry.
    void SetOffLineReward(const Event::SetOffLineRewardMsg& msg);
    void OnClick_OffRewardBtn();
    /// The claim after a rewarded ad: at once for an ad-free player, after the ad's reward for anyone else;
    /// with no ad ready the ad service says so and the window stays.
    void OnClick_OffAdRewardBtn();
    /// The minutes' label in the language now chosen.
    void RefreshLocalize();

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void ClearIcons();

    const ItemLocalChart* m_itemLocalChart = nullptr;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(DungeonOffLineRewardDialog, (IDialog),
                         (m_offLineTime, m_offLineReward, m_offLineRewardSizeFitter, m_offLineRewardLayoutGroup,
                          m_offAdRewardBtn, m_offRewardBtn, m_uIFarmOffLineRewardIcon),
                         (), ())
};

}  // namespace Varnholt
