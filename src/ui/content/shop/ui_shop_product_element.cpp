// One product card of the store.

#include "ui/content/shop/ui_shop_product_element.h"

#include <cmath>

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/item_rows.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/ads/app_lovin_manager.h"
#include "net/orv_server_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/item_manager.h"
#include "ui/framework/widgets/ui_farm_chapter_list_popup_reward_icon.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/global/global_content.h"
#include "ui/global/shop_product_texts.h"

namespace Varnholt {

// Turns one ShopProductInfo into what a card shows and sends its presses to the callback given to
// Init. SetShopProductData stores the product and fills the whole card; RefreshShopProductData and
// RefreshLocalize later redo only the subtitle line, a paid price and the enable state. Both paths
// end in SetEnableStste, which reads an ad's limit and cooldown from the stored product. A press
// runs OnClick_Buy, which calls the callback directly or after a rewarded ad. Widget references
// are asked with GetIfAlive, so a layout may leave parts out.
VARNHOLT_COMPONENT(UIShopProductElement);

namespace {

template <class T>
void ShowOwner(const engine::Ref<T>& part, bool shown) {
    if (T* live = part.GetIfAlive()) live->Owner().SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.GetIfAlive()) live->SetActive(shown);
}
std::string Localised(std::string_view key) { return LocalStringManager::Instance()->GetLocalString(key); }

/// A limit of 0 means no limit, so only a positive one is ever reached.
bool LimitReached(const ShopProductInfo& product) {
    // With a limit of 3, a count of 2 can still buy, while 3 or more is reached.
    return product.ShopData.PurchaseLimitCount > 0 && product.PurchaseCount >= product.ShopData.PurchaseLimitCount;
}

}  // namespace

void UIShopProductElement::Init(BuyCallback callback) {
    // Replaced before the guard: a second Init changes where presses go without hooking the
    // buttons again, which would make one press buy twice.
    m_buyProductCallBack = std::move(callback);
    if (m_initialised) return;
    m_initialised = true;
    for (const engine::Ref<engine::Button>& button : {m_buyBtn, m_adBtn})
        if (engine::Button* live = button.GetIfAlive()) live->onClick.Add(this, &UIShopProductElement::OnClick_Buy);
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Add(this, &UIShopProductElement::RefreshLocalize);
}

// Takes back the language hook of Init. The manager is asked whether it is alive first, as it may
// be gone before the card during teardown.
void UIShopProductElement::OnDestroy() {
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &UIShopProductElement::RefreshLocalize);
}

void UIShopProductElement::RefreshLocalize() {
    // Needed because the subtitle and cooldown are plain text composed here; the title is handed
    // to the string manager by key instead. Before the first fill there is no product and nothing
    // to redo.
    if (m_shopProductInfo) RefreshShopProductData(m_shopProductInfo);
}

// Pass the product the card already holds: the subtitle is built from the argument, but the ad
// part of SetEnableStste reads the stored one.
void UIShopProductElement::RefreshShopProductData(const std::shared_ptr<ShopProductInfo>& product) {
    if (!product) return;
    SetSubTitle(*product);
    SetEnableStste(product->IsEnable);
}

void UIShopProductElement::SetShopProductData(const std::shared_ptr<ShopProductInfo>& product) {
    if (!product) return;
    m_shopProductInfo = product;
    const ShopData& row = product->ShopData;
    engine::Ref<LocalStringManager> strings = LocalStringManager::Instance();
    if (engine::Label* title = m_shopProductTitle.GetIfAlive()) strings->SetLocalizeText(*title, row.ProductName);
    SetSubTitle(*product);

    Show(m_shopProductMileageGroup, row.MileageAmount > 0);
    if (engine::Label* mileage = m_shopProductMileageText.GetIfAlive(); mileage && row.MileageAmount > 0)
        mileage->SetText(ShopProductTexts::MileageText(row.MileageAmount));
    // A product whose sprite isn't found keeps whatever picture the card had.
    if (engine::Image* icon = m_shopProductIcon.GetIfAlive())
        if (const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(row.ShopIcon)) icon->SetSprite(*sprite);

    // Gems and mileage products show one amount; every other type shows a row of reward icons.
    bool amounts =
        row.ProductTypeEnum == ProductTypeNameEnum::Gem || row.ProductTypeEnum == ProductTypeNameEnum::Mileage;
    ShowOwner(m_shopProductRewardAmount, amounts);
    Show(m_shopProductPackageRewardGroup, !amounts);
    if (amounts) {
        // Built only while the card has no icons, so filling it again doesn't double the row.
        if (engine::Label* amount = m_shopProductRewardAmount.GetIfAlive())
            amount->SetText(ShopProductTexts::RewardAmountText(row, m_shopProductBonusRewardColor));
    } else if (m_rewardIcons.empty()) {
        engine::Ref<ItemManager> items = ItemManager::Instance();
        auto add = [&](const std::vector<int>& ids, const std::vector<int>& counts) {
            // The shorter list sets the end: three ids with two counts give two icons. Without an
            // item manager the item is null and SetPackageRewardIcon adds nothing.
            for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i)
                SetPackageRewardIcon(items ? items->GetItemData(ids[i]) : nullptr, counts[i]);
        };
        add(row.RewardIDsList, row.RewardCountsList);
        add(row.BounusRewardIDsList, row.BounusItemCountsList);
    }

    bool ad = row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Ad;
    ShowOwner(m_buyBtn, !ad);
    ShowOwner(m_adBtn, ad);
    if (engine::Label* price = m_priceText.GetIfAlive(); price && !ad) {
        switch (row.ProductCostTypeNameEnum) {
            case ProductCostTypeNameEnum::Pay:
                // The label may still be tied to a text key from an earlier fill, so the key goes
                // before plain text is set.
                strings->RemoveLocalizeText(*price);
                price->SetLiteral(true);  // the store's own price text
                price->SetText(row.SelectPrice);
                break;
            case ProductCostTypeNameEnum::Item:
                strings->RemoveLocalizeText(*price);
                price->SetText(ShopProductTexts::MileageText(row.CostAmount));
                break;
            case ProductCostTypeNameEnum::Free:
                strings->SetLocalizeText(*price, "Shop_UI_Free");
                // The guide's purchase mission points at a free product's buy button.
                if (engine::Button* buy = m_buyBtn.GetIfAlive())
                    UIGuideInteractor::Attach(buy->Owner(), QuestSubTypeNameEnum::BuyPackage, 3,
                                              GuideInteratorActionType::None);
                break;
            default: break;
        }
    }
    // Comes after m_shopProductInfo is set, because the ad's cover text is worked out from it.
    SetEnableStste(product->IsEnable);
}

void UIShopProductElement::SetSubTitle(const ShopProductInfo& product) {
    const ShopData& row = product.ShopData;
    // The store's price may come after the card was made.
    if (row.ProductCostTypeNameEnum == ProductCostTypeNameEnum::Pay)
        if (engine::Label* price = m_priceText.GetIfAlive()) price->SetText(row.SelectPrice);
    engine::Label* subtitle = m_shopProductSubTitle.GetIfAlive();
    if (!subtitle) return;
    // Shows what is left, not the limit: a limit of 5 with 2 bought gives 3. The colour is
    // argument 0 and the number argument 1, an order that the translated pattern relies on.
    std::string limit =
        base::FormatPattern(Localised("Shop_UI_LimitCount"), ShopProductTexts::HexColour(m_shopProductLimitCountColor),
                            row.PurchaseLimitCount - product.PurchaseCount);
    switch (row.PurchaseLimitRenewTypeNameEnum) {
        case PurchaseLimitRenewTypeNameEnum::None:
            // Double reward wins when both flags are set; with neither, the line is emptied so
            // that no older text stays.
            subtitle->SetText(row.isDoubleReward     ? Localised("Shop_UI_EventX2")
                              : row.isSamBonusReward ? Localised("Shop_UI_EventAdd")
                                                     : std::string());
            break;
        case PurchaseLimitRenewTypeNameEnum::Once: subtitle->SetText(limit); break;
        default: {
            std::string period;
            switch (row.PurchaseLimitRenewTypeNameEnum) {
                case PurchaseLimitRenewTypeNameEnum::Daily: period = Localised("Common_UI_Day"); break;
                case PurchaseLimitRenewTypeNameEnum::Weekly: period = Localised("Common_UI_Week"); break;
                case PurchaseLimitRenewTypeNameEnum::Monthly: period = Localised("Common_UI_Month"); break;
                default: break;
            }
            subtitle->SetText(base::FormatPattern("{0} / {1}", limit, period));
        }
    }
}

// The first two lines serve every product. The rest picks the cover's text for ad products only;
// other kinds leave both cover texts as they are.
void UIShopProductElement::SetEnableStste(bool enable) {
    ShowOwner(m_buyBtn, enable);
    Show(m_disableGroup, !enable);
    if (!m_shopProductInfo || m_shopProductInfo->ShopData.ProductCostTypeNameEnum != ProductCostTypeNameEnum::Ad)
        return;
    const ShopProductInfo& product = *m_shopProductInfo;
    // The limit goes before the cooldown: the cover is shown even when enable is true, with the
    // sold-out text in place of a waiting time.
    if (LimitReached(product)) {
        Show(m_disableGroup, true);
        ShowOwner(m_disableText, true);
        ShowOwner(m_disableText_Ad, false);
        return;
    }
    ShowOwner(m_disableText, false);
    ShowOwner(m_disableText_Ad, true);
    engine::Label* cooldown = m_disableText_Ad.GetIfAlive();
    if (!cooldown) return;
    double now = OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0.0;
    // Negative once the end time has passed. The finite test and the clamp come before the cast,
    // since converting NaN, infinity or a value too large for the integer is undefined in C++.
    double left = product.Init_Ad_TimeStamp - now;
    // Whole seconds, cut toward zero; a cooldown that ran out shows 0 until the next refresh.
    long long seconds = std::isfinite(left) ? static_cast<long long>(std::clamp(std::trunc(left), 0.0, 1e9)) : 0;
    // Minutes are cut too: 59.9 seconds left shows 59 seconds, 60 shows 1 minute and 119 still
    // shows 1 minute.
    if (seconds < 60)
        cooldown->SetText(base::FormatPattern("{0}{1}", seconds, Localised("Common_UI_Second")));
    else
        cooldown->SetText(base::FormatPattern("{0}{1}", seconds / 60, Localised("Common_UI_Minute")));
}

void UIShopProductElement::SetPackageRewardIcon(const ItemData* item, double amount) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_shopProductPackageRewardRoot.GetIfAlive();
    // An unknown item or a missing loader, root or template skips this one icon; the rest of the
    // row is still made.
    if (!item || !loader || !root || !m_shopProductPackageReward) return;
    auto* icon = loader->InstantiateAs<UIFarmChapterListPopupRewardIcon>(m_shopProductPackageReward, root);
    if (!icon) return;
    engine::Ref<ItemManager> items = ItemManager::Instance();
    const engine::Sprite* sprite =
        items ? ChartAtlasSpriteSource::EngineSprite(items->GetItemSprite(item->ItemID)) : nullptr;
    std::string text = Util::GetIconAmountText(static_cast<int>(item->ItemSortTypeName), amount);
    // SetIcon is given the amount as well, so the hide has to follow it; the same text then goes
    // to SetBGInAmount. Without a sprite the icon is still kept, with its amount.
    if (sprite) icon->SetIcon(*sprite, text);
    icon->HideAmountAndPercent();
    icon->SetBGInAmount(text);
    // LinkID is looked up as equipment only when the item links to that chart; other items get no
    // rarity set here.
    if (item->LinkChart == LinkChart::Equip)
        if (const EquipData* equip = EquipDataManager::Instance()->GetEquipmentData(item->LinkID))
            icon->SetRarityIcon(GlobalContent::GetGradeColor(equip->EquipRarityEnum), equip->EquipGradeString);
    // Also marks the row as made, which SetShopProductData checks before it adds icons.
    m_rewardIcons.emplace_back(icon);
}

void UIShopProductElement::SetRefreshMileage(double mileage) {
    if (!m_shopProductInfo || m_shopProductInfo->ShopData.ProductTypeEnum != ProductTypeNameEnum::Mileage) return;
    // Having exactly the cost is enough: at a cost of 100, 99 is short and 100 is not. Only
    // colours change, so a short card's button can still be pressed.
    bool short_ = mileage < m_shopProductInfo->ShopData.CostAmount;
    if (engine::Button* button = m_buyBtn.GetIfAlive())
        if (auto* image = button->Owner().GetComponent<engine::Image>())
            image->SetColour(short_ ? m_buyDisableColor : m_buyEnableColor);
    if (engine::Label* price = m_priceText.GetIfAlive())
        price->SetColour(short_ ? m_priceDisableColor : m_priceEnableColor);
}

void UIShopProductElement::OnClick_Buy() {
    if (!m_buyProductCallBack || !m_shopProductInfo) return;
    // An own shared pointer keeps the pressed product alive and unchanged for the callback, even
    // if the card is given another one meanwhile.
    std::shared_ptr<ShopProductInfo> product = m_shopProductInfo;
    if (product->ShopData.ProductCostTypeNameEnum != ProductCostTypeNameEnum::Ad) {
        m_buyProductCallBack(product);
        return;
    }
    // No ad is played for a product that is cooling down or sold out: it would buy nothing.
    if (!product->IsEnable || LimitReached(*product)) return;
    // The card may be destroyed while the ad plays, so the ad's callback holds a reference it can
    // test instead of a bare this. The buy callback is read at that moment, so one set by a later
    // Init is used.
    engine::Ref<UIShopProductElement> me(this);
    AppLovinManager::Instance()->ShowRewardedAd([me, product] {
        if (UIShopProductElement* self = me.GetIfAlive(); self && self->m_buyProductCallBack)
            self->m_buyProductCallBack(product);
    });
}

}  // namespace Varnholt
