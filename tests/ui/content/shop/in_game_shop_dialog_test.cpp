// The store over its shipped layout and the shipped shop chart: a card per product on its page, the
// card texts of each renewal and price kind, the cooldown's two forms, redraws of listed products only,
// and a product that can't be bought, whose cover takes presses and whose ad is never played.

#include "ui/content/shop/in_game_shop_dialog.h"

#include <gtest/gtest.h>

#include "app/define.h"
#include "app/settings/preference_store.h"
#include "base/zip_archive.h"
#include "data/charts/shop_local_chart.h"
#include "data/local_string_manager.h"
#include "data/string_local_chart.h"
#include "engine/platform/temp_folder.h"
#include "live/ads/app_lovin_manager.h"
#include "live/shop/shop_manager.h"
#include "net/orv_server_manager.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::test {
namespace {

// Product ids in the shipped shop chart. The checks below depend on that chart's limits, prices
// and rewards, so a change to one of these products there needs a change here.
constexpr int kAdFree = 1001, kDailyGift = 1003, kStarter = 1004, kWeekly = 1005, kAdGems = 2001, kHandful = 2002,
              kForge = 3001;

class InGameShopDialogTest : public GlobalContentFixture {
protected:
    // The order matters: the shop chart is built from the item chart, so the shipped charts go in
    // first, and all charts are in place before the dialog makes its cards. The server clock is
    // set to a known second because cooldowns are measured against it.
    InGameShopDialogTest() {
        PreferenceStore::Install(*app, folder.Path() / "preferences.db", folder.Path() / "secret.key");
        RegisterShippedCharts(*app);
        RegisterShopChart();
        OrvServerManager::Instance()->SetServerTimeStamp("1700000000");
        shop = ShopManager::Instance().GetIfAlive();
        manager->Load("InGameShopDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<InGameShopDialog>(); });
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
        if (dialog) dialog->Load();
        IDialog::RequestDialogEnter<InGameShopDialog>(false);
        Frames(1);
    }
    // A test below sets the global ad-free flag, which would otherwise carry over into tests that
    // run later.
    ~InGameShopDialogTest() override { Define::Reset(); }

    void RegisterShopChart() {
        std::string error;
        auto archive = base::ZipArchive::Open(
            engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests") / "chart.zip", &error);
        ASSERT_TRUE(archive) << error;
        ChartTexts texts;
        for (const std::string& entry : archive->Entries())
            if (auto text = archive->ReadText(entry, &error)) texts.emplace(entry, *text);
        auto chart = std::make_shared<ShopLocalChart>();
        // Needs the item chart to be registered already, as it is dereferenced here.
        chart->InitData(ChartSource(texts), *TableManager::Instance()->GetTableClass<ItemLocalChart>());
        TableManager::Instance()->Register(chart);
        // The game's strings beside the device's, in English.
        auto strings = std::make_shared<StringLocalChart>();
        // The device's strings and the game's go into the same chart. The language is chosen only
        // after the chart is registered, since the card texts are checked in English.
        strings->SetDeviceLocalString();
        strings->SetLocalData_Json(texts.at("Localstring.json"), "Localstring.json");
        TableManager::Instance()->Register(strings);
        LocalStringManager::Instance()->ChangeLocalize(LocalizeType::English);
    }
    // Goes from id to product to card, because the dialog finds its cards by the product object.
    // The product must have a card.
    UIShopProductElement& Card(int id) {
        UIShopProductElement* card = dialog->CardOf(shop->GetShopProductInfo(id).get());
        EXPECT_NE(card, nullptr) << id;
        return *card;
    }
    // A missing object counts as inactive. Only the object's own flag is read, so a part can be
    // active here while its page is hidden.
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    template <class T>
    static bool ActiveOwner(const engine::Ref<T>& part) {
        return part && part->Owner().ActiveSelf();
    }
    // Feeds one product's purchase record through the shop's own refresh, as opposed to editing
    // the product directly. The count fills two of the record's fields.
    void Merge(int id, int count, double init, double ad = 0) {
        shop->RefreshShopproductList({{1, id, count, count, init, ad, false}});
    }

    engine::test::TempFolder folder;
    ShopManager* shop = nullptr;
    InGameShopDialog* dialog = nullptr;
};

TEST_F(InGameShopDialogTest, EachPageHoldsACardForEachOfItsProductsInChartOrder) {
    ASSERT_NE(dialog, nullptr);
    // Walks the shop's own lists, so products added to the chart are covered without a change
    // here. Passes are the exception and must have no card.
    for (const auto* list : {&shop->GetShopPackageDatas(), &shop->GetShopGemDatas(), &shop->GetShopMileageDatas()})
        for (const auto& product : *list) EXPECT_NE(dialog->CardOf(product.get()), nullptr);
    EXPECT_EQ(dialog->CardOf(shop->GetShopPassDatas().front().get()), nullptr) << "passes belong to the pass screen";
    EXPECT_EQ(dialog->CurrentPage(), ProductTypeNameEnum::Package);
    engine::GameObject* packages = dialog->m_packageRoot.GetIfAlive();
    ASSERT_NE(packages, nullptr);
    EXPECT_EQ(packages->Children().front()->Name(), "ShopProduct_1001");

    dialog->OnClick_ChangePage(ProductTypeNameEnum::Mileage);
    EXPECT_FALSE(packages->Parent()->ActiveSelf() && packages->ActiveInHierarchy());
    EXPECT_TRUE(dialog->m_mileageRoot->ActiveInHierarchy());
    // Leaves and enters again on a page other than the first one, Package, as coming back to that
    // one would prove nothing.
    IDialog::RequestDialogExit<InGameShopDialog>(false);
    IDialog::RequestDialogEnter<InGameShopDialog>(false);
    Frames(1);
    EXPECT_EQ(dialog->CurrentPage(), ProductTypeNameEnum::Mileage) << "the page is kept between openings";
}

TEST_F(InGameShopDialogTest, CardsShowTheirLimitTheirPriceAndWhatTheyHold) {
    ASSERT_NE(dialog, nullptr);
    // The subtitle depends on the product: a plain limit, a limit per day or per week, or the
    // Double! label in place of a limit. The price is the chart's bare number, or Free.
    struct Case {
        int id;
        const char* subtitle;
        const char* price;
    } cases[] = {
        {kAdFree, "<#FFD24AFF>1</color> left", "11000"},        {kDailyGift, "<#FFD24AFF>1</color> left / day", "Free"},
        {kWeekly, "<#FFD24AFF>1</color> left / week", "12000"}, {kHandful, "Double!", "1200"},
        {kForge, "<#FFD24AFF>5</color> left / day", "50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Card(c.id).m_shopProductSubTitle->Text(), c.subtitle) << c.id;
        EXPECT_EQ(Card(c.id).m_priceText->Text(), c.price) << c.id << ": the chart's price until the store's";
    }
    // The bonus is written apart from the base amount and highlighted, which goes with the Double!
    // subtitle of the same card.
    EXPECT_EQ(Card(kHandful).m_shopProductRewardAmount->Text(), "100 + <#FFD24AFF>100</color>");
    // A package shows its contents as a row of rewards, three for this one, so the single amount
    // is hidden.
    EXPECT_FALSE(ActiveOwner(Card(kStarter).m_shopProductRewardAmount));
    EXPECT_EQ(Card(kStarter).m_shopProductPackageRewardRoot->Children().size(), 3u);
    EXPECT_TRUE(Active(Card(kStarter).m_shopProductMileageGroup));
    EXPECT_FALSE(Active(Card(kAdGems).m_shopProductMileageGroup));
    EXPECT_TRUE(ActiveOwner(Card(kAdGems).m_adBtn));

    // A store price that comes later is shown through the shop's refresh.
    shop->RecvPurchaseDetailListAsync(true, {{"varnholt.package.1004", "5500", "KRW", "\u20A95,500", "", ""}}, {});
    // No frame is run in between, so the card has to take the new price during the call itself.
    // The store's formatted text replaces the chart's number.
    EXPECT_EQ(Card(kStarter).m_priceText->Text(), "\u20A95,500");
}

TEST_F(InGameShopDialogTest, AProductThatCantBeBoughtIsCoveredAndPlaysNoAd) {
    ASSERT_NE(dialog, nullptr);
    // One purchase uses up the gift's limit of one per day, so the cover comes up and the buy
    // button goes.
    Merge(kDailyGift, 1, 1700000500);
    EXPECT_TRUE(Active(Card(kDailyGift).m_disableGroup));
    EXPECT_FALSE(ActiveOwner(Card(kDailyGift).m_buyBtn));

    // Under 60 seconds the text is in whole seconds and from 60 on in whole minutes, with the rest
    // cut off: 59.5 reads 59s and 119.9 reads 1min.
    struct Cooldown {
        double left;
        const char* text;
    } cooldowns[] = {{59.5, "59s"}, {60, "1min"}, {119.9, "1min"}};
    // This is the shop's own product object. Its fields are changed directly below, so the card
    // shows nothing new until it is refreshed by hand.
    ShopManager::Product ad = shop->GetShopProductInfo(kAdGems);
    UIShopProductElement& card = Card(kAdGems);
    // Ad-free, an ad that is asked for grants at once: what a press would buy shows at once.
    Define::IsAdFree = true;
    int bought = 0;
    // The card's buy callback is swapped for a counter, so a press that gets through is seen
    // without a real purchase.
    card.Init([&bought](const std::shared_ptr<ShopProductInfo>&) { ++bought; });
    for (const Cooldown& c : cooldowns) {
        ad->PurchaseCount = 1;
        ad->IsEnable = false;
        // The end time is worked out from the server clock again for each case, so the time left
        // is the one the case names.
        ad->Init_Ad_TimeStamp = OrvServerManager::Instance()->Server_TimeStamp() + c.left;
        card.RefreshShopProductData(ad);
        EXPECT_TRUE(Active(card.m_disableGroup)) << c.left;
        EXPECT_TRUE(ActiveOwner(card.m_disableText_Ad)) << c.left;
        EXPECT_EQ(card.m_disableText_Ad->Text(), c.text) << c.left;
        // Calls the handler directly, past any button that is hidden, so the card itself has to
        // turn the press down.
        card.OnClick_Buy();
        EXPECT_EQ(bought, 0) << "an ad for a product cooling down would buy nothing";
    }
    // Sold out: the limit view, and still no ad.
    ad->PurchaseCount = 5;
    card.RefreshShopProductData(ad);
    EXPECT_TRUE(ActiveOwner(card.m_disableText));
    EXPECT_FALSE(ActiveOwner(card.m_disableText_Ad));
    card.OnClick_Buy();
    EXPECT_EQ(bought, 0);
    // Ready again, a press buys.
    ad->PurchaseCount = 1;
    ad->IsEnable = true;
    ad->Init_Ad_TimeStamp = 0;
    card.RefreshShopProductData(ad);
    EXPECT_FALSE(Active(card.m_disableGroup));
    // The same call that did nothing before now reaches the callback once, which shows that the
    // earlier zeros came from the product's state and not from a callback that was never
    // connected.
    card.OnClick_Buy();
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace Varnholt::test
