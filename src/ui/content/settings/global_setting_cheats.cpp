// The settings dialog's developer panel: an item id and an amount set straight on the server.

#include <cmath>
#include "app/util/string_extensions.h"

#include "base/log.h"
#include "net/orv_server_manager.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "ui/content/settings/global_setting_dialog.h"

namespace Varnholt {

// Reads an item id and an amount from the two developer fields, checks both, and asks the server
// to set that amount through the request that suits the item's type. Bad input ends with a warning
// before anything is sent, while a missing field ends the call silently. The local player data
// changes only when a reply comes back with error code 0, and it then takes the lists the server
// returned, so a refused request leaves that data as it was.
void GlobalSettingDialog::OnClick_CheatApplyBtn() {
    const engine::InputField* idField = m_cheatItemIDInputField.GetIfAlive();
    const engine::InputField* amountField = m_cheatItemAmountInputField.GetIfAlive();
    if (!idField || !amountField) return;
    // An empty field is no amount: sending it would set the item to 0.
    if (idField->Text().empty() || amountField->Text().empty()) {
        base::Warn("the cheat needs an item id and an amount");
        return;
    }
    int itemId = StringExtensions::ToInt(idField->Text());
    // The row is needed for its type, which picks the request below; with no item manager alive
    // every id counts as unknown.
    const ItemData* row = ItemManager::isAlive() ? ItemManager::Instance()->GetItemData(itemId) : nullptr;
    if (!row) {
        base::Warn("no item {} to set", itemId);
        return;
    }
    double amount = 0;
    try {
        amount = StringExtensions::ToDouble(amountField->Text());
    } catch (const FormatError&) {
        // A failed parse becomes -1, so it meets the same refusal as a negative amount below; 0
        // passes and is sent.
        amount = -1;
    }
    // Digits alone can still spell a number past any double; only a finite amount goes out.
    if (!std::isfinite(amount) || amount < 0) {
        base::Warn("the cheat amount \"{}\" is no amount", amountField->Text());
        return;
    }
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // The server reference is held by value, and the closure serves both the Point and the default
    // branch.
    auto itemSet = [server, itemId, amount] {
        server->API_Cheat_Item_SetRequest(itemId, amount, [](CheatItemSetResponse reply) {
            if (reply.error_code != 0) return base::Error("{}", reply.error_message);
            PlayerDataManager::Instance()->SetItemDatas(reply.item_list);
        });
    };
    switch (row->ItemTypeNameEnum) {
        case ItemTypeName::Currency:
            server->API_Cheat_Currency_SetRequest(itemId, amount, [](CheatCurrencySetResponse reply) {
                if (reply.error_code != 0) return base::Error("{}", reply.error_message);
                PlayerDataManager::Instance()->SetCurrencyDatas(reply.currency_list);
            });
            return;
        // Equipment sends no request, and no warning either.
        case ItemTypeName::Equip: return;
        case ItemTypeName::Point:
            if (row->ItemSortTypeName == ItemSortTypeName::EXP) {
                server->API_Cheat_Knight_Exp_AddRequest(amount, [](CheatIKnightExpAddResponse reply) {
                    if (reply.error_code != 0) return base::Error("{}", reply.error_message);
                    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
                    if (reply.knight) {
                        player->SetLevel(reply.knight->char_level);
                        player->SetExp(reply.knight->char_exp);
                    }
                    player->SetItemDatas(reply.item_list);
                });
            }
            itemSet();
            return;
        default: itemSet(); return;
    }
}

}  // namespace Varnholt
