// The shared hold-to-repeat upgrade run.

#include "player/hold_repeat_upgrade.h"

#include <limits>

#include "player/player_data_manager.h"

namespace Varnholt {

bool HoldRepeatUpgrade::Pay(PlayerDataManager& wallet, int costItemId, double price) {
    if (m_inFlight) return false;
    // Written so that an unknown item (-1) or a price that is no number never pays.
    if (!(wallet.GetGoodsAmount(costItemId) >= price) || !(price >= 0)) return false;
    double before = wallet.GetGoodsAmount(costItemId);
    wallet.UseGoodsAmount(costItemId, price);
    wallet.SetBanItem(costItemId);
    // What left the wallet, not the price asked: stones go in whole pieces and some kinds are not
    // spent locally at all, and an error must give back no more than was taken.
    m_paid[costItemId] += before - wallet.GetGoodsAmount(costItemId);
    return true;
}

void HoldRepeatUpgrade::NoteRaise(int key, int levelBefore) { m_startLevels.insert(key, levelBefore); }

void HoldRepeatUpgrade::Count() {
    if (m_pushCount < std::numeric_limits<int>::max()) ++m_pushCount;
}

int HoldRepeatUpgrade::Send() {
    m_inFlight = true;
    return m_pushCount;
}

void HoldRepeatUpgrade::Finish(PlayerDataManager& wallet, bool failed,
                               const std::function<void(int key, int level)>& restoreLevel) {
    m_inFlight = false;
    for (const auto& [item, amount] : m_paid) wallet.ReleaseBanItem(item);
    m_pushCount = 0;
    if (failed) {
        for (const auto& [item, amount] : m_paid) wallet.RestoreGoodsAmount(item, amount);
        if (restoreLevel)
            for (const auto& [key, level] : m_startLevels) restoreLevel(key, level);
    }
    m_paid.clear();
    m_startLevels.clear();
}

}  // namespace Varnholt
