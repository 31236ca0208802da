// The draw button: its price, its covered or short look, the ad state and the press.

#include "ui/growth/gacha/ui_gacha_play_element.h"

#include "base/format_pattern.h"
#include "base/log.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "live/ads/app_lovin_manager.h"
#include "net/orv_server_manager.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/widgets/remain_time_text.h"

namespace Varnholt {

// Turns one cost row into a draw button and hands that row to the stored action when a press is
// accepted. Init installs the action and the handlers; SetGachaPlayBtn then copies a row and takes
// one of two paths, an item price that follows the wallet or a rewarded ad whose state comes
// through SetGaChaAdInfo. The look is made of colours and does not block the press, so the click
// handler checks the balance or the ad flag itself. OnDestroy ends the wallet and language
// subscriptions.
VARNHOLT_COMPONENT(UIGachaPlayElement);

namespace {

std::string Local(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

void Colour(const engine::Ref<engine::Label>& label, glm::vec4 colour) {
    if (engine::Label* live = label.GetIfAlive()) live->SetColour(colour);
}
void Colour(const engine::Ref<engine::Image>& image, glm::vec4 colour) {
    if (engine::Image* live = image.GetIfAlive()) live->SetColour(colour);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.GetIfAlive()) live->SetActive(shown);
}
// Asked by instance, like the dialog's gacha state: the dialog may load before the wallet was first used,
// and a button that found no wallet then would never follow its price item.
double Owned(int itemId) {
    engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance();
    // No wallet counts as owning nothing, so a price above zero looks too high and its press is
    // refused.
    return wallet ? wallet->GetGoodsAmount(itemId) : 0;
}

}  // namespace

void UIGachaPlayElement::Init(std::function<void(const GachaCostData&)> action) {
    // The action is replaced on each Init, while the handlers below are added once; a second click
    // handler would run the draw twice for one press.
    m_callBack = std::move(action);
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_playBtn.GetIfAlive())
        button->onClick.Add(this, &UIGachaPlayElement::OnClick_GachaPlayBtn);
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Add(this, &UIGachaPlayElement::RefreshLocalize);
}

void UIGachaPlayElement::OnDestroy() {
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &UIGachaPlayElement::RefreshLocalize);
    StopWallet();
}

void UIGachaPlayElement::StopWallet() {
    // Removal needs the same item and listener id that were used to register, so m_walletItem must
    // not change before this has run.
    if (m_doEventAdd && PlayerDataManager::isAlive())
        PlayerDataManager::Instance()->RemoveItemRefrashEvent(m_walletItem, m_walletListener);
    m_doEventAdd = false;
    m_walletListener = 0;
}

void UIGachaPlayElement::RefreshLocalize() {
    // A count of 10 gives "x10" followed by the localized word. The count is kept in a field so
    // that a language change can rebuild the text without a new row.
    if (engine::Label* amount = m_gachaAmount.GetIfAlive())
        amount->SetText(base::FormatPattern("x{0} {1}", m_localm_gachaGachaCount, Local("Common_UI_Gacha")));
}

void UIGachaPlayElement::SetGachaPlayBtn(const GachaCostData* gachaCostData) {
    // Runs before anything else, for null and ad rows too; otherwise the old item's listener would
    // go on recolouring the button by a balance that no longer matters.
    StopWallet();
    if (!gachaCostData) {
        // Without a row the widgets keep their last look, but a press does nothing.
        m_gachaCostData.reset();
        return;
    }
    // Copied, so the caller's row need not outlive this call.
    m_gachaCostData = *gachaCostData;
    const GachaCostData& row = *m_gachaCostData;
    m_localm_gachaGachaCount = row.GachaCount;
    RefreshLocalize();
    const bool ad = row.CostTypeNameEnum == CostTypeName::Ad;
    Colour(m_gacha_BG, ad ? m_activeADBGColor : m_activeBGColor);
    Show(m_adGroup, ad);
    Show(m_itemGroup, !ad);
    if (ad) {
        // Enabled until the dialog hands over the ad state.
        RefreshGachaPlayAd(true);
        return;
    }
    if (engine::Image* icon = m_itemCostImage.GetIfAlive(); icon && ItemManager::isAlive()) {
        const engine::Sprite* sprite =
            ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(row.CostItemSortTypeEnum));
        // An item without a sprite gets an empty one, so the previous item's picture does not
        // stay.
        icon->SetSprite(sprite ? *sprite : engine::Sprite{});
    }
    if (engine::Label* cost = m_itemCostAmount.GetIfAlive())
        cost->SetText(base::FormatPattern("{0:#,0}", row.CostItemCount));
    // Colours the button by the present balance at once, without waiting for the wallet to report
    // a change.
    RefreshGachaPlayCost(Owned(row.CostItemSortTypeEnum));
    if (engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance()) {
        m_walletItem = row.CostItemSortTypeEnum;
        m_walletListener =
            wallet->AddItemRefrashEvent(m_walletItem, *this, [this](double amount) { RefreshGachaPlayCost(amount); });
        // A listener id of 0 means nothing was registered, and StopWallet then has nothing to
        // remove.
        m_doEventAdd = m_walletListener != 0;
    }
}

void UIGachaPlayElement::RefreshGachaPlayAd(bool active) {
    Colour(m_gachaAmount, active ? m_activeAmountADColor : m_inActiveAmountADColor);
    Colour(m_gacha_BG, active ? m_activeADBGColor : m_inActiveADBGColor);
    Colour(m_addRemainTime, active ? m_activeCostADAmountColor : m_inActiveCostADAmountColor);
    // This flag, not the colours, decides whether OnClick_GachaPlayBtn starts an ad.
    m_enableAdGacha = active;
}

void UIGachaPlayElement::RefreshGachaPlayCost(double dia) {
    // An ad row has no price to compare, and a late balance must not paint over its colours.
    if (!m_gachaCostData || m_gachaCostData->CostTypeNameEnum == CostTypeName::Ad) return;
    // Holding exactly the price is enough: at a cost of 300, a balance of 300 gives the active
    // colours and 299 the inactive ones.
    const bool enough = dia >= m_gachaCostData->CostItemCount;
    Colour(m_gachaAmount, enough ? m_activeAmountColor : m_inActiveAmountColor);
    Colour(m_gacha_BG, enough ? m_activeBGColor : m_inActiveBGColor);
    Colour(m_itemCostAmount, enough ? m_activeCostAmountColor : m_inActiveCostAmountColor);
}

void UIGachaPlayElement::SetGaChaAdInfo(const PlayerGachaAdInfo* info) {
    if (!info) {
        // Without ad information the whole button is hidden, not just greyed; this class does not
        // show it again.
        Owner().SetActive(false);
        return;
    }
    RefreshGachaPlayAd(info->AlReadyAd);
    engine::Label* remain = m_addRemainTime.GetIfAlive();
    if (!remain) return;
    const double now = OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0;
    // The countdown shows only while the ad is not ready and its limit time has not passed. Once
    // the time is past, the label returns to the count even if the ad is still not marked ready.
    if (!info->AlReadyAd && info->Gacha_ad_limit_timestamp >= now) {
        remain->SetText(RemainTimeText(info->Gacha_ad_limit_timestamp, now));
        return;
    }
    // Shows the ads left, not those used: a limit of 3 with 1 used reads 2/3.
    remain->SetText(base::FormatPattern("{0}/{1}", info->LimitCount - info->Count, info->LimitCount));
}

void UIGachaPlayElement::OnClick_GachaPlayBtn() {
    if (!m_gachaCostData) return;
    // A copy, because the action may call SetGachaPlayBtn and replace the stored row while this
    // one is still in use.
    const GachaCostData row = *m_gachaCostData;
    if (row.CostTypeNameEnum == CostTypeName::Item) {
        // Asks the wallet again at the press, since an unaffordable price only changes the colours
        // and the button still takes clicks.
        if (Owned(row.CostItemSortTypeEnum) < row.CostItemCount) return;
        if (m_callBack) m_callBack(row);
        return;
    }
    if (!m_enableAdGacha) return;
    // The row pressed is the row drawn, whatever the button holds when the ad ends.
    engine::Ref<UIGachaPlayElement> me(this);
    AppLovinManager::Instance()->ShowRewardedAd([me, row] {
        if (UIGachaPlayElement* self = me.GetIfAlive(); self && self->m_callBack) self->m_callBack(row);
    });
}

}  // namespace Varnholt
