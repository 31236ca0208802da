#pragma once
// One page tab of the store, a plain record of its layout: the tab's button and label, the product type
// whose page it opens, and the objects shown only on that page.

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "data/charts/live_rows.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

struct ShopPageBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    ProductTypeNameEnum ButtonID = ProductTypeNameEnum::None;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    std::function<void(ProductTypeNameEnum)> CallBack;

    /// Keeps the callback and, with a button, presses call it with the tab's page (hooked once).
    void SetCallBack(std::function<void(ProductTypeNameEnum)> callback) { TabGroup::Hook(*this, std::move(callback)); }
    void OnClick() const {
        if (CallBack) CallBack(ButtonID);
    }
};
BOOST_DESCRIBE_STRUCT(ShopPageBtn, (), (ChangeTabBtn, ChangeTabText, ButtonID, ContentTransformList))

}  // namespace Varnholt
