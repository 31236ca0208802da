// The currency icon with its live amount: the kind's icon and amount, the amount following the wallet,
// a second setting that follows only the new kind, and an item id without a row.

#include "ui/framework/widgets/ui_item_icon_and_amount.h"

#include <gtest/gtest.h>

#include "app/assets/asset_bundle_manager.h"
#include "data/chart_atlas_sprite_source.h"
#include "engine/core/application.h"
#include "engine/ui/ui_rect.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/shipped_charts.h"

namespace Varnholt::ui_item_icon_and_amount_test {

constexpr int kGold = 202, kFreeGem = 201, kPaidGem = 211;

class UIItemIconAndAmountTest : public ::testing::Test {
protected:
    UIItemIconAndAmountTest() {
        AssetBundleManager::Install(*app,
                                    engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
        test::RegisterShippedCharts(*app);
        player = PlayerDataManager::Instance().GetIfAlive();
    }
    ~UIItemIconAndAmountTest() override { Define::Reset(); }

    /// A widget with its icon and amount label, set up as a template would before it starts.
    UIItemIconAndAmount& Make(ItemSortTypeName kind, bool autoSetting = true) {
        engine::GameObject& object = app->CreateObject("Wallet");
        object.AddComponent<engine::UIRect>();
        engine::GameObject& icon = object.CreateChild("Icon");
        icon.AddComponent<engine::UIRect>();
        engine::GameObject& amount = object.CreateChild("Amount");
        amount.AddComponent<engine::UIRect>();
        auto& widget = object.AddComponent<UIItemIconAndAmount>();
        widget.itemSortTypeName = kind;
        widget.IsAutoSetting = autoSetting;
        widget.m_itemIcon = icon.AddComponent<engine::Image>();
        widget.m_itemAmount = amount.AddComponent<engine::Label>();
        app->Frame(1.0 / 60.0);
        return widget;
    }
    static std::string Amount(const UIItemIconAndAmount& widget) { return widget.m_itemAmount->Text(); }
    std::size_t Listeners(ItemSortTypeName kind) {
        auto& events = player->Container().m_itemRefreshEvent;
        auto found = events.find(kind);
        return found == events.end() ? 0 : found->second->RefrashItemDoubleEvent.Count();
    }

    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    PlayerDataManager* player = nullptr;
};

TEST_F(UIItemIconAndAmountTest, ShowsItsKindsIconAndAmountAndFollowsTheWallet) {
    player->SetGoodsAmount(kGold, 1500);
    UIItemIconAndAmount& gold = Make(ItemSortTypeName::Gold);
    const engine::Sprite* icon = ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(kGold));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(gold.m_itemIcon->sprite.rect, icon->rect);
    EXPECT_EQ(Amount(gold), "1.500A");
    player->SetGoodsAmount(kGold, 2500);
    EXPECT_EQ(Amount(gold), "2.500A");

    // Gems show whole numbers with group commas, free and paid together.
    UIItemIconAndAmount& gems = Make(ItemSortTypeName::Gem);
    player->SetGoodsAmount(kFreeGem, 1000);
    player->SetGoodsAmount(kPaidGem, 234);
    EXPECT_EQ(Amount(gems), "1,234");

    // Without automatic setting it waits to be told what to show.
    UIItemIconAndAmount& idle = Make(ItemSortTypeName::Gold, false);
    EXPECT_EQ(Amount(idle), "");
}

TEST_F(UIItemIconAndAmountTest, ASecondSettingFollowsOnlyTheNewKindAndDestroyingEndsTheFollowing) {
    UIItemIconAndAmount& widget = Make(ItemSortTypeName::Gold);
    ASSERT_EQ(Listeners(ItemSortTypeName::Gold), 1u);
    widget.SetSetting(kFreeGem);  // by item id: the gem kind
    EXPECT_EQ(widget.itemSortTypeName, ItemSortTypeName::Gem);
    EXPECT_EQ(Listeners(ItemSortTypeName::Gold), 0u) << "the gold subscription is dropped";
    EXPECT_EQ(Listeners(ItemSortTypeName::Gem), 1u);
    player->SetGoodsAmount(kFreeGem, 40);
    player->SetGoodsAmount(kGold, 9000);
    EXPECT_EQ(Amount(widget), "40") << "gold no longer reaches a widget showing gems";

    // Setting the same kind again keeps one subscription.
    widget.SetSetting(ItemSortTypeName::Gem);
    EXPECT_EQ(Listeners(ItemSortTypeName::Gem), 1u);

    // An id without a row changes nothing.
    widget.SetSetting(999);
    EXPECT_EQ(widget.itemSortTypeName, ItemSortTypeName::Gem);
    EXPECT_EQ(Listeners(ItemSortTypeName::Gem), 1u);

    widget.Owner().Destroy();
    app->Frame(1.0 / 60.0);
    EXPECT_EQ(Listeners(ItemSortTypeName::Gem), 0u);
    player->SetGoodsAmount(kFreeGem, 50);  // nothing left to reach
}

}  // namespace Varnholt::ui_item_icon_and_amount_test
