#pragma once
// The tab records of the skill and ally dialogs: the button, its label, the tab it opens, the objects shown
// only while it is open, and the dialog's callback, which a press calls with the tab.

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

enum class ChangeTabBtnType { None = 0, SkillDetailView = 1, SkillRarityUp = 2 };
BOOST_DESCRIBE_ENUM(ChangeTabBtnType, None, SkillDetailView, SkillRarityUp)

enum class ChangeAllyTabBtnType { None = 0, AllyDetailView = 1, AllyPartyView = 2 };
BOOST_DESCRIBE_ENUM(ChangeAllyTabBtnType, None, AllyDetailView, AllyPartyView)

struct PlayerSkillPageBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    ChangeTabBtnType TabBtnType = ChangeTabBtnType::None;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    std::function<void(ChangeTabBtnType)> CallBack;

    void SetCallBack(std::function<void(ChangeTabBtnType)> callback) {
        TabGroup::Hook(*this, std::move(callback), &PlayerSkillPageBtn::TabBtnType);
    }
    void OnClick() const {
        if (CallBack) CallBack(TabBtnType);
    }
};
BOOST_DESCRIBE_STRUCT(PlayerSkillPageBtn, (), (ChangeTabBtn, ChangeTabText, TabBtnType, ContentTransformList))

struct PlayerAllyPageBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    ChangeAllyTabBtnType TabBtnType = ChangeAllyTabBtnType::None;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    std::function<void(ChangeAllyTabBtnType)> CallBack;

    void SetCallBack(std::function<void(ChangeAllyTabBtnType)> callback) {
        TabGroup::Hook(*this, std::move(callback), &PlayerAllyPageBtn::TabBtnType);
    }
    void OnClick() const {
        if (CallBack) CallBack(TabBtnType);
    }
};
BOOST_DESCRIBE_STRUCT(PlayerAllyPageBtn, (), (ChangeTabBtn, ChangeTabText, TabBtnType, ContentTransformList))

}  // namespace Varnholt
