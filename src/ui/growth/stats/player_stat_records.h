#pragma once
// The records that the hero's growth dialog keeps in its layout: its page tabs and the lines of the
// ability reroll's rate table.

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

enum class PlayerStatUpgradePageID { Training = 0, Enhance = 1, Promo = 2, PromoAbility = 3, Rune = 4 };
BOOST_DESCRIBE_ENUM(PlayerStatUpgradePageID, Training, Enhance, Promo, PromoAbility, Rune)

struct PlayerStatUpgradePageBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    PlayerStatUpgradePageID ButtonID = PlayerStatUpgradePageID::Training;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    std::function<void(PlayerStatUpgradePageID)> CallBack;

    void SetCallBack(std::function<void(PlayerStatUpgradePageID)> callback) {
        TabGroup::Hook(*this, std::move(callback));
    }
};
BOOST_DESCRIBE_STRUCT(PlayerStatUpgradePageBtn, (), (ChangeTabBtn, ChangeTabText, ButtonID, ContentTransformList))

/// One line of the rate table: a rarity's name and its chance.
struct PromoAbilityGachaTotalAcquiredRate {
    engine::Ref<engine::Label> RarityName;
    engine::Ref<engine::Label> AcquiredRate;
};
BOOST_DESCRIBE_STRUCT(PromoAbilityGachaTotalAcquiredRate, (), (RarityName, AcquiredRate))

}  // namespace Varnholt
