// A currency's icon with the player's live amount.

#include "ui/framework/widgets/ui_item_icon_and_amount.h"

#include "app/util/number_text.h"
#include "base/log.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/item_rows.h"
#include "engine/templates/component_registry.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIItemIconAndAmount);

void UIItemIconAndAmount::Start() {
    if (IsAutoSetting) SetSetting(itemSortTypeName);
}

void UIItemIconAndAmount::OnDestroy() { Unsubscribe(); }

// Listener 0 means that nothing is followed, so a repeated call does nothing. The removal goes by
// m_subscribedType, because SetSetting has already overwritten itemSortTypeName with the new kind
// by the time it calls this.
void UIItemIconAndAmount::Unsubscribe() {
    if (m_listener != 0 && PlayerDataManager::isAlive())
        PlayerDataManager::Instance()->RemoveItemRefrashEvent(m_subscribedType, m_listener);
    m_listener = 0;
}

void UIItemIconAndAmount::SetSetting(ItemSortTypeName sortType) {
    itemSortTypeName = sortType;
    engine::Ref<ItemManager> items = ItemManager::Instance();
    if (engine::Image* icon = m_itemIcon.GetIfAlive()) {
        // Without an item manager the sprite is null as well; the icon then keeps the picture it
        // had and the warning is logged.
        const engine::Sprite* sprite =
            items ? ChartAtlasSpriteSource::EngineSprite(items->GetItemSprite(sortType)) : nullptr;
        if (sprite)
            icon->SetSprite(*sprite);
        else
            base::Warn("{}: the item kind {} has no icon", Owner().Path(), static_cast<int>(sortType));
    }
    // Each setting follows one kind only, so that a widget set again does not show two kinds in turn.
    Unsubscribe();
    // A widget without an amount label ends here with its icon set and follows no event.
    if (!m_itemAmount) return;
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    if (!player) return;
    m_subscribedType = sortType;
    m_listener = player->AddItemRefrashEvent(sortType, *this, [this](double amount) { RefreshAmount(amount); });
    // The listener is already in place at this point, so a kind without a row still shows its
    // amount when the event next fires; only the first reading is skipped.
    const ItemData* row = items ? items->GetItemData(sortType) : nullptr;
    if (!row) {
        base::Warn("{}: no item row of the kind {} to show the amount of", Owner().Path(), static_cast<int>(sortType));
        return;
    }
    // The event reports later amounts; this reading fills the label at once.
    RefreshAmount(player->GetGoodsAmount(row->ItemID));
}

void UIItemIconAndAmount::SetSetting(int itemId) {
    engine::Ref<ItemManager> items = ItemManager::Instance();
    const ItemData* row = items ? items->GetItemData(itemId) : nullptr;
    if (!row) {
        base::Warn("{}: the item {} has no row in the item chart", Owner().Path(), itemId);
        return;
    }
    // Only the row's kind is passed on, not the id: the amount first shown is that of the item
    // which the kind itself looks up.
    SetSetting(row->ItemSortTypeName);
}

void UIItemIconAndAmount::RefreshAmount(double amount) {
    if (engine::Label* text = m_itemAmount.GetIfAlive())
        text->SetText(Util::GetIconAmountText(static_cast<int>(itemSortTypeName), amount));
}

}  // namespace Varnholt
