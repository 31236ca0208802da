#pragma once
// One product card of the store: the product's title and picture, its limit or bonus line, its mileage
// badge, what it holds (an amount, or a row of reward icons for a pack), and its buy button priced in
// money, mileage or nothing, or its ad button. While the product can't be bought a cover lies over both
// buttons, saying why: sold out, or the ad's cooldown.

#include <functional>
#include <memory>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/shop/shop_product_info.h"

namespace Varnholt {

struct ItemData;
class UIFarmChapterListPopupRewardIcon;

class UIShopProductElement : public engine::Component {
public:
    using BuyCallback = std::function<void(const std::shared_ptr<ShopProductInfo>&)>;

    engine::Ref<engine::Label> m_shopProductTitle;
    engine::Ref<engine::Label> m_shopProductSubTitle;
    engine::Ref<engine::Label> m_shopProductMileageText;
    engine::Ref<engine::Label> m_shopProductRewardAmount;
    engine::Ref<engine::Label> m_priceText;
    engine::Ref<engine::Label> m_disableText;
    engine::Ref<engine::Label> m_disableText_Ad;
    glm::vec4 m_shopProductLimitCountColor{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 m_shopProductBonusRewardColor{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 m_buyEnableColor{1.0f};
    glm::vec4 m_buyDisableColor{0.5f, 0.5f, 0.55f, 1.0f};
    glm::vec4 m_priceEnableColor{1.0f};
    glm::vec4 m_priceDisableColor{1.0f, 0.45f, 0.4f, 1.0f};
    engine::Ref<engine::Image> m_shopProductIcon;
    engine::Ref<engine::GameObject> m_shopProductMileageGroup;
    engine::Ref<engine::GameObject> m_shopProductPackageRewardGroup;
    engine::Ref<engine::GameObject> m_shopProductPackageRewardRoot;
    engine::ObjectTemplate m_shopProductPackageReward;
    engine::Ref<engine::Button> m_buyBtn;
    engine::Ref<engine::Button> m_adBtn;
    engine::Ref<engine::GameObject> m_disableGroup;

    /// Keeps the buy callback and hooks both buttons to it; follows language changes.
    void Init(BuyCallback callback);
    void OnDestroy() override;
    void RefreshLocalize();
    /// The subtitle and the enable state, after the product changed.
    void RefreshShopProductData(const std::shared_ptr<ShopProductInfo>& product);
    /// Fills the whole card.
    void SetShopProductData(const std::shared_ptr<ShopProductInfo>& product);
    void SetSubTitle(const ShopProductInfo& product);
    void SetEnableStste(bool enable);
    void SetPackageRewardIcon(const ItemData* item, double amount);
    /// A mileage card takes its short look when the player's mileage can't pay it.
    void SetRefreshMileage(double mileage);
    /// An ad product plays its rewarded ad first; every other kind calls the buy callback at once.
    void OnClick_Buy();

    const std::shared_ptr<ShopProductInfo>& Product() const { return m_shopProductInfo; }

private:
    BuyCallback m_buyProductCallBack;
    std::shared_ptr<ShopProductInfo> m_shopProductInfo;
    std::vector<engine::Ref<UIFarmChapterListPopupRewardIcon>> m_rewardIcons;
    bool m_initialised = false;

    BOOST_DESCRIBE_CLASS(UIShopProductElement, (),
                         (m_shopProductTitle, m_shopProductSubTitle, m_shopProductMileageText,
                          m_shopProductRewardAmount, m_priceText, m_disableText, m_disableText_Ad,
                          m_shopProductLimitCountColor, m_shopProductBonusRewardColor, m_buyEnableColor,
                          m_buyDisableColor, m_priceEnableColor, m_priceDisableColor, m_shopProductIcon,
                          m_shopProductMileageGroup, m_shopProductPackageRewardGroup, m_shopProductPackageRewardRoot,
                          m_shopProductPackageReward, m_buyBtn, m_adBtn, m_disableGroup),
                         (), ())
};

}  // namespace Varnholt
