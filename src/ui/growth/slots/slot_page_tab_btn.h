#pragma once
// A numbered page tab (a deck page, an ability page): its button, the label with its number, the page
// it stands for and what a press reports.

#include <functional>

#include <boost/describe.hpp>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

struct SlotPageTabBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabButtonIDText;
    int ButtonID = 0;
    std::function<void(int)> CallBack;

    void SetCallBack(std::function<void(int)> callback) { TabGroup::Hook(*this, std::move(callback)); }
};
BOOST_DESCRIBE_STRUCT(SlotPageTabBtn, (), (ChangeTabBtn, ChangeTabButtonIDText, ButtonID))

}  // namespace Varnholt
