#pragma once
// The store: the shop's packs, gems and mileage products on three pages of product cards. It holds no
// rules: a card's press goes to the shop, and cards redraw when the shop reports their products changed.
// The main menu's Store entry opens it.

#include <map>
#include <memory>
#include <vector>

#include <boost/describe.hpp>

#include "app/messages/wallet_messages.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "live/shop/shop_messages.h"
#include "ui/content/shop/shop_page_btn.h"
#include "ui/content/shop/ui_shop_product_element.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {

class InGameShopDialog : public IDialog {
public:
    std::vector<ShopPageBtn> m_pageTransform;
    engine::Ref<engine::GameObject> m_packageRoot;
    engine::Ref<engine::GameObject> m_gemRoot;
    engine::Ref<engine::GameObject> m_mileageRoot;
    engine::ObjectTemplate m_packageProduct;
    engine::ObjectTemplate m_gemProduct;
    engine::ObjectTemplate m_mileageProduct;
    engine::Ref<engine::Button> m_coolingWebView;
    engine::Ref<engine::Button> m_exitPlayerStatPopup;

    ProductTypeNameEnum CurrentPage() const { return m_currentPlayerStatUpgradePageID; }
    /// The card of a product; null when it has none.
    UIShopProductElement* CardOf(const ShopProductInfo* product) const;
    void OnClick_ChangePage(ProductTypeNameEnum page);

protected:
    void OnLoad() override;
    void OnUnload() override;
    /// On the package page while the guide's purchase mission runs, the marker moves on from the tab.
    void OnEnter() override;

private:
    void RefreshStoreUI(const Event::RefreshStoreUIMsg& message);
    void RefreshMileage(const Event::RefreshMileageMsg& message);
    void InitProductUI(const std::vector<std::shared_ptr<ShopProductInfo>>& products,
                       const engine::ObjectTemplate& card, engine::GameObject* parent);
    void OnClick_BuyProduct(const std::shared_ptr<ShopProductInfo>& product);
    void OnClick_Exit();

    std::map<const ShopProductInfo*, engine::Ref<UIShopProductElement>> m_shopProductList;
    std::vector<engine::Ref<UIShopProductElement>> m_shopMileageProductList;
    ProductTypeNameEnum m_currentPlayerStatUpgradePageID = ProductTypeNameEnum::Package;
    bool m_bound = false;
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(InGameShopDialog, (IDialog),
                         (m_pageTransform, m_packageRoot, m_gemRoot, m_mileageRoot, m_packageProduct, m_gemProduct,
                          m_mileageProduct, m_coolingWebView, m_exitPlayerStatPopup),
                         (), ())
};

}  // namespace Varnholt
