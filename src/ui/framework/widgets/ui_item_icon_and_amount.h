#pragma once
// A currency's icon with the amount the player holds, kept current: it follows the wallet's amount
// event of its item kind until it is set to another kind or destroyed.
//
//   <UIItemIconAndAmount itemSortTypeName="Gold" m_itemIcon="Icon" m_itemAmount="Amount"/>

#include <boost/describe/class.hpp>

#include "data/charts/chart_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UIItemIconAndAmount : public engine::Component {
public:
    ItemSortTypeName itemSortTypeName = ItemSortTypeName::None;
    engine::Ref<engine::Image> m_itemIcon;
    engine::Ref<engine::Label> m_itemAmount;
    /// Shows `itemSortTypeName` when the object starts.
    bool IsAutoSetting = true;

    /// Shows the kind's icon and, with an amount label, its amount from now on. Following a new kind
    /// ends the following of the earlier one.
    void SetSetting(ItemSortTypeName sortType);
    /// The same for the kind of an item id's row; an id without a row is logged and changes nothing.
    void SetSetting(int itemId);
    /// Shows an amount as the current kind shows amounts.
    void RefreshAmount(double amount);

    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UIItemIconAndAmount, (), (itemSortTypeName, m_itemIcon, m_itemAmount, IsAutoSetting), (), ())

private:
    void Unsubscribe();

    /// The kind whose amount event holds `m_listener`.
    ItemSortTypeName m_subscribedType = ItemSortTypeName::None;
    engine::ListenerId m_listener = 0;
};

}  // namespace Varnholt
