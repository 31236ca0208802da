#pragma once
// The plain records the draw dialog's layout fills: a page tab, the picture and title of a gacha type's
// button, and the effect objects a result card shows for one rarity.

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "data/charts/chart_enums.h"
#include "data/charts/gacha_rows.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

enum class PlayerGachaPageID { None = 0, Equip = 1, Skill = 2, Ally = 3 };
BOOST_DESCRIBE_ENUM(PlayerGachaPageID, None, Equip, Skill, Ally)

/// One page tab: its button and label, the page it opens and the objects that exist only on that page.
struct PlayerGachaPageBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    PlayerGachaPageID ButtonID = PlayerGachaPageID::None;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    std::function<void(PlayerGachaPageID)> CallBack;

    /// Keeps the callback and, with a button, presses call it with the tab's page (hooked once).
    void SetCallBack(std::function<void(PlayerGachaPageID)> callback) { TabGroup::Hook(*this, std::move(callback)); }
    void OnClick() const {
        if (CallBack) CallBack(ButtonID);
    }
};
BOOST_DESCRIBE_STRUCT(PlayerGachaPageBtn, (), (ChangeTabBtn, ChangeTabText, ButtonID, ContentTransformList))

struct GachaBigBtnResource {
    GachaTypeName gachaTypeName = GachaTypeName::None;
    engine::Sprite BtnSprite;
    std::string BtnTitle;
};
BOOST_DESCRIBE_STRUCT(GachaBigBtnResource, (), (gachaTypeName, BtnSprite, BtnTitle))

struct GachaPlayResult_Tween {
    RarityType MyRarityType = RarityType::None;
    std::vector<engine::Ref<engine::GameObject>> MyTween;
};
BOOST_DESCRIBE_STRUCT(GachaPlayResult_Tween, (), (MyRarityType, MyTween))

}  // namespace Varnholt
