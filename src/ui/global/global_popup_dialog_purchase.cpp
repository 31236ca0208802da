// The popup host's purchase confirmation: the product's picture and name, the mileage it earns, the
// refund note, and one buy button priced in money or in mileage. A product that costs an ad or nothing
// is bought at once, and one at its limit shows nothing.

#include "app/define.h"
#include "base/log.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "live/shop/shop_manager.h"
#include "ui/global/global_popup_dialog.h"
#include "ui/global/shop_product_texts.h"

namespace Varnholt {

// Runs the shop's purchase confirmation, from the message that names a product to the shop call
// that buys it. GlobalPurchaseConfirmPopup filters the product, fills the window and stores the
// product in m_purchaseConfirm_SelectData last. The buy buttons take it from there, while cancel,
// the back key and the hide message meet in HidePurchaseConfirm, which clears it. Template parts
// are looked up at each use, and a missing one is skipped without stopping the rest.
void GlobalPopupDialog::BindPurchaseConfirm() {
    if (m_purchaseBound) return;
    m_purchaseBound = true;
    for (const engine::Ref<engine::Button>& button : {m_purchaseConfirm_BuyMileage, m_purchaseConfirm_BuyPay})
        if (engine::Button* live = button.GetIfAlive())
            live->onClick.Add(this, &GlobalPopupDialog::OnClick_PurchaseBuy);
    for (const engine::Ref<engine::Button>& button : {m_purchaseConfirm_Cancel, m_purchaseConfirm_Close})
        if (engine::Button* live = button.GetIfAlive())
            live->onClick.Add(this, &GlobalPopupDialog::OnClick_PurchaseCancel);
    if (engine::GameObject* group = m_purchaseConfirm_Group.GetIfAlive()) group->SetActive(false);
}

// Asks for activity in the hierarchy, so the window also counts as not shown while one of its
// parents is switched off.
bool GlobalPopupDialog::IsPurchaseConfirmShown() const {
    const engine::GameObject* group = m_purchaseConfirm_Group.GetIfAlive();
    return group && group->ActiveInHierarchy();
}

void GlobalPopupDialog::GlobalPurchaseConfirmPopup(const Event::GlobalPurchaseConfirmPopupMsg& message) {
    const std::shared_ptr<ShopProductInfo>& product = message.shopProductInfo;
    if (!product) return;
    const ShopData& row = product->ShopData;
    // A limit of 0 means no limit. With a limit of 3, a product bought twice goes on and one
    // bought three times stops here.
    if (row.PurchaseLimitCount != 0 && product->PurchaseCount >= row.PurchaseLimitCount) return;
    engine::GameObject* group = m_purchaseConfirm_Group.GetIfAlive();
    // These products have no price to confirm, so they go straight to the shop without touching
    // the window, the back key or the stored product. The same path is taken when the template has
    // no confirmation group.
    if (row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Ad ||
        row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Free || !group) {
        ShopManager::Instance()->DoBuyShopProduct(product);
        return;
    }
    group->SetActive(true);
    // The action tests self first, because the back-key stack may still hold it when the host is
    // gone.
    if (Define::EnableBackBtn)
        m_purchaseBackKey.Hold([self = engine::Ref<GlobalPopupDialog>(this)] {
            if (self) self->HidePurchaseConfirm();
        });
    if (engine::Image* icon = m_purchaseConfirm_Icon.GetIfAlive())
        if (const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(row.ShopIcon)) icon->SetSprite(*sprite);

    engine::Ref<LocalStringManager> strings = LocalStringManager::Instance();
    if (engine::Label* name = m_purchaseConfirm_ProductName.GetIfAlive()) {
        // Gem and mileage products are named by what they give; the others keep a localized name
        // bound to its key. The window is reused, so that binding has to be removed before a made
        // text is set. A bonus or double reward replaces the whole name, otherwise the first
        // reward follows it: a name "Pack" with the reward text "100" reads "Pack 100". An empty
        // reward text leaves the name alone, with no trailing space.
        bool amounts =
            row.ProductTypeEnum == ProductTypeNameEnum::Gem || row.ProductTypeEnum == ProductTypeNameEnum::Mileage;
        if (!amounts) {
            strings->SetLocalizeText(*name, row.ProductName);
        } else {
            // The text is made here, so it no longer follows the product name's key.
            strings->RemoveLocalizeText(*name);
            if (row.isSamBonusReward || row.isDoubleReward)
                name->SetText(ShopProductTexts::RewardAmountText(row, m_purchaseConfirm_BonusRewardColor));
            else if (std::string first = ShopProductTexts::FirstRewardText(row); !first.empty())
                name->SetText(strings->GetLocalString(row.ProductName) + " " + first);
            else
                name->SetText(strings->GetLocalString(row.ProductName));
        }
    }
    if (engine::GameObject* mileage = m_purchaseConfirm_MileageGroup.GetIfAlive()) {
        // Set both ways for each product, since the window still has the state of the one before:
        // an amount of 0 hides the group, and its label then keeps its old text unseen.
        mileage->SetActive(row.MileageAmount > 0);
        if (engine::Label* amount = m_purchaseConfirm_MileageAmount.GetIfAlive(); amount && row.MileageAmount > 0)
            amount->SetText(ShopProductTexts::MileageText(row.MileageAmount));
    }
    if (engine::GameObject* warning = m_purchaseConfirm_WarringTextGrou.GetIfAlive())
        warning->SetActive(row.ProductTypeEnum != ProductTypeNameEnum::Mileage);
    // Exactly one of the two buy buttons is switched on. Whatever is not Pay is priced as mileage,
    // because Ad and Free have already left above; a new cost type would land on the mileage
    // button too.
    bool pay = row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Pay;
    if (engine::Button* button = m_purchaseConfirm_BuyPay.GetIfAlive()) button->Owner().SetActive(pay);
    if (engine::Button* button = m_purchaseConfirm_BuyMileage.GetIfAlive()) button->Owner().SetActive(!pay);
    if (engine::Label* price = m_purchaseConfirm_BuyPay_Text.GetIfAlive(); price && pay) {
        price->SetLiteral(true);  // the store's own price text
        price->SetText(row.SelectPrice);
    }
    if (engine::Label* price = m_purchaseConfirm_BuyMileage_Text.GetIfAlive(); price && !pay)
        price->SetText(ShopProductTexts::MileageText(row.CostAmount));
    m_purchaseConfirm_SelectData = product;
}

void GlobalPopupDialog::OnClick_PurchaseBuy() {
    // The product is taken out before the shop is called, so a second press finds none and can't
    // start the purchase twice. The window itself stays up here.
    std::shared_ptr<ShopProductInfo> product = std::move(m_purchaseConfirm_SelectData);
    m_purchaseConfirm_SelectData = nullptr;
    // The shop closes the confirmation once the purchase is under way or done.
    if (product) ShopManager::Instance()->DoBuyShopProduct(product);
}

void GlobalPopupDialog::OnClick_PurchaseCancel() { HidePurchaseConfirm(); }

void GlobalPopupDialog::HidePurchaseConfirmPopup(const Event::HidePurchaseConfirmPopupMsg&) { HidePurchaseConfirm(); }

// The common end of cancel, the back key and the hide message. Dropping the product as well means
// a later press on a buy button has nothing to buy.
void GlobalPopupDialog::HidePurchaseConfirm() {
    if (engine::GameObject* group = m_purchaseConfirm_Group.GetIfAlive()) group->SetActive(false);
    m_purchaseConfirm_SelectData = nullptr;
    m_purchaseBackKey.Release();
}

}  // namespace Varnholt
