// The store: its pages of product cards.

#include "ui/content/shop/in_game_shop_dialog.h"

#include <fmt/format.h>

#include "app/define.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/guide/guide_manager.h"
#include "live/project_notice_content.h"
#include "live/shop/shop_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt {

// Builds cards for the store's products, places them under page tabs and keeps them in step with
// the shop and the player's mileage. The first load hooks the tabs and creates the cards, in one
// batch each for packages, gems and mileage goods; later loads only renew the subscriptions. Bus
// messages then refresh cards found through a map from product address to card, and a purchase
// goes from the card's callback to the shop manager.
VARNHOLT_COMPONENT(InGameShopDialog);

// Null when the product has no card or its card is gone. The lookup is by the product's address,
// so an equal product held in another object is not found.
UIShopProductElement* InGameShopDialog::CardOf(const ShopProductInfo* product) const {
    auto found = m_shopProductList.find(product);
    return found == m_shopProductList.end() ? nullptr : found->second.GetIfAlive();
}

void InGameShopDialog::OnLoad() {
    if (!m_listening) {
        App().GetBus().AddListener<Event::RefreshStoreUIMsg>(this, &InGameShopDialog::RefreshStoreUI);
        App().GetBus().AddListener<Event::RefreshMileageMsg>(this, &InGameShopDialog::RefreshMileage);
        m_listening = true;
    }
    if (m_bound) return;
    // A dialog loaded again keeps its cards and handlers.
    m_bound = true;
    for (ShopPageBtn& tab : m_pageTransform)
        tab.SetCallBack([this](ProductTypeNameEnum page) { OnClick_ChangePage(page); });
    if (engine::Button* exit = m_exitPlayerStatPopup.GetIfAlive())
        exit->onClick.Add(this, &InGameShopDialog::OnClick_Exit);
    if (engine::Button* terms = m_coolingWebView.GetIfAlive())
        terms->onClick.Add(*this, [] { ProjectNoticeContent::Instance()->Show_TermsView(); });
    engine::Ref<ShopManager> shop = ShopManager::Instance();
    InitProductUI(shop->GetShopPackageDatas(), m_packageProduct, m_packageRoot.GetIfAlive());
    InitProductUI(shop->GetShopGemDatas(), m_gemProduct, m_gemRoot.GetIfAlive());
    InitProductUI(shop->GetShopMileageDatas(), m_mileageProduct, m_mileageRoot.GetIfAlive());
    // Must follow the card building, since it only reaches cards already in the mileage list.
    RefreshMileage({});
    // Also sets the page that OnEnter tests; it starts as Package and then keeps the player's last
    // choice.
    OnClick_ChangePage(ProductTypeNameEnum::Package);
}

// Only the bus subscriptions end here; the cards, the handlers and the current page stay for the
// next load.
void InGameShopDialog::OnUnload() {
    if (!m_listening) return;
    App().GetBus().RemoveListener<Event::RefreshStoreUIMsg>(this, &InGameShopDialog::RefreshStoreUI);
    App().GetBus().RemoveListener<Event::RefreshMileageMsg>(this, &InGameShopDialog::RefreshMileage);
    m_listening = false;
}

void InGameShopDialog::InitProductUI(const std::vector<std::shared_ptr<ShopProductInfo>>& products,
                                     const engine::ObjectTemplate& card, engine::GameObject* parent) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    if (!loader || !parent || !card) return;
    for (const std::shared_ptr<ShopProductInfo>& product : products) {
        // A product already in the map, say one listed in two batches, keeps its single card under
        // the first parent.
        if (!product || m_shopProductList.count(product.get())) continue;
        auto* element = loader->InstantiateAs<UIShopProductElement>(card, parent);
        if (!element) continue;
        element->Owner().SetName(fmt::format("ShopProduct_{}", product->ShopData.ShopProductID));
        element->Init([this](const std::shared_ptr<ShopProductInfo>& bought) { OnClick_BuyProduct(bought); });
        element->SetShopProductData(product);
        m_shopProductList.emplace(product.get(), engine::Ref<UIShopProductElement>(element));
        // Mileage cards are listed a second time so that RefreshMileage need not search all the
        // products.
        if (product->ShopData.ProductTypeEnum == ProductTypeNameEnum::Mileage)
            m_shopMileageProductList.emplace_back(element);
    }
}

// Products without a card are passed over, so a message can refresh a card but never add one.
void InGameShopDialog::RefreshStoreUI(const Event::RefreshStoreUIMsg& message) {
    for (const std::shared_ptr<ShopProductInfo>& product : message.shopProductInfos)
        if (UIShopProductElement* card = CardOf(product.get())) card->RefreshShopProductData(product);
}

// A missing player manager counts as mileage 0.
void InGameShopDialog::RefreshMileage(const Event::RefreshMileageMsg&) {
    double mileage = PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetMileage() : 0;
    for (const engine::Ref<UIShopProductElement>& card : m_shopMileageProductList)
        if (UIShopProductElement* live = card.GetIfAlive()) live->SetRefreshMileage(mileage);
}

void InGameShopDialog::OnEnter() {
    if (!GuideManager::isAlive()) return;
    engine::Ref<GuideManager> guide = GuideManager::Instance();
    // Only the package-buying step of a running guide is moved on here, and only if the package
    // page is the current one.
    if (!guide->DoingGuide() || guide->GetGuideQuestSubTypeNameEnum() != QuestSubTypeNameEnum::BuyPackage) return;
    if (m_currentPlayerStatUpgradePageID == ProductTypeNameEnum::Package) guide->SetNextGuideInterator();
}

void InGameShopDialog::OnClick_ChangePage(ProductTypeNameEnum page) {
    m_currentPlayerStatUpgradePageID = page;
    // Every page is hidden before the chosen one shows, so an object listed under two pages shows.
    for (const ShopPageBtn& tab : m_pageTransform)
        if (tab.ButtonID != page) TabGroup::Dress(tab.ChangeTabBtn, tab.ChangeTabText, tab.ContentTransformList, false);
    for (const ShopPageBtn& tab : m_pageTransform)
        if (tab.ButtonID == page) TabGroup::Dress(tab.ChangeTabBtn, tab.ChangeTabText, tab.ContentTransformList, true);
}

void InGameShopDialog::OnClick_BuyProduct(const std::shared_ptr<ShopProductInfo>& product) {
    ShopManager::Instance()->BuyShopProduct(product, "");
}

void InGameShopDialog::OnClick_Exit() {
    RequestDialogExit<InGameShopDialog>(false);
    // Closing from the screen's own button also drops an entry from the back-button manager, when
    // that is in use.
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

}  // namespace Varnholt
