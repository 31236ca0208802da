// The wallet: server amounts, local gains and spends, the ban list, badges and the amount events.

#include <gtest/gtest.h>

#include <limits>

#include "app/settings/preference_store.h"
#include "engine/platform/temp_folder.h"
#include "live/red_dot/red_dot_manager.h"
#include "player_fixture.h"

namespace Varnholt::test {
namespace {

// Adds a recorder for the per-kind amount events to the shared fixture. Two channels are watched
// in these tests: the event, which carries the amount, and the bus messages, which Count tallies.
class PlayerWalletTest : public PlayerFixture {
protected:
    /// Every amount the kind's event carried since the call.
    std::vector<double>& Heard(ItemSortTypeName kind) {
        // References into a std::map stay valid while other kinds are added, so both the callback
        // and the caller may keep this one.
        std::vector<double>& list = heard[kind];
        player->AddItemRefrashEvent(kind, probe, [&list](double amount) { list.push_back(amount); });
        return list;
    }
    std::map<ItemSortTypeName, std::vector<double>> heard;
};

TEST_F(PlayerWalletTest, AServerGemAmountComparesThePartItNamesAndTheEventCarriesTheTotal) {
    player->SetGoodsAmount(Items::FreeGem, 100);
    player->SetGoodsAmount(Items::PaidGem, 50);
    std::vector<double>& gems = Heard(ItemSortTypeName::Gem);
    int& dia = Count<Event::RefreshDiaMsg>();
    // The new 150 has to be compared with the free part, which is 100. The total is already 100 +
    // 50 = 150, and a comparison with it would take the amount for unchanged.
    player->SetGoodsAmount(Items::FreeGem, 150);
    EXPECT_EQ(player->Container().PlayerDia, 150);
    // Either gem id reads the total, 150 free + 50 paid, so the parts can be told apart only
    // through Container().
    EXPECT_EQ(player->GetGoodsAmount(Items::FreeGem), 200);
    EXPECT_EQ(player->GetGoodsAmount(Items::PaidGem), 200);
    EXPECT_EQ(gems, std::vector<double>{200});
    EXPECT_EQ(dia, 1);
    // 50 is the paid part already: nothing changes and nothing is sent.
    player->SetGoodsAmount(Items::PaidGem, 50);
    EXPECT_EQ(dia, 1);
}

TEST_F(PlayerWalletTest, AnUnchangedOrUnknownAmountSendsNothing) {
    player->SetGoodsAmount(Items::Gold, 70);
    std::vector<double>& gold = Heard(ItemSortTypeName::Gold);
    int& messages = Count<Event::RefreshGoldMsg>();
    player->SetGoodsAmount(Items::Gold, 70);
    EXPECT_EQ(messages, 0);
    EXPECT_TRUE(gold.empty());

    // An id without a chart row reads -1, which keeps it apart from a known item with an amount of
    // 0.
    EXPECT_EQ(player->GetGoodsAmount(Items::Unknown), -1);
    player->SetGoodsAmount(Items::Unknown, 5);
    player->AddGoodsAmount(Items::Unknown, 5);
    player->UseGoodsAmount(Items::Unknown, 5);
    // An unknown item gets 0 in place of a subscription id, so its callback is never registered.
    EXPECT_EQ(player->AddItemRefrashEvent(Items::Unknown, probe, [](double) {}), 0u);
    EXPECT_EQ(messages, 0);
    EXPECT_TRUE(gold.empty());
}

TEST_F(PlayerWalletTest, ABannedItemDropsServerAmountsUntilOneReleaseLiftsIt) {
    std::vector<double>& gold = Heard(ItemSortTypeName::Gold);
    player->SetBanItem(Items::Gold);
    player->SetBanItem(Items::Gold);
    player->SetGoodsAmount(Items::Gold, 40);
    EXPECT_EQ(player->GetGold(), 0);
    // A ban stops the event along with the value, so widgets keep showing the amount that was
    // there.
    EXPECT_TRUE(gold.empty());
    // A flag, not a count: one release after two bans lets amounts in again.
    player->ReleaseBanItem(Items::Gold);
    player->SetGoodsAmount(Items::Gold, 40);
    EXPECT_EQ(player->GetGold(), 40);
    EXPECT_EQ(gold, std::vector<double>{40});
}

TEST_F(PlayerWalletTest, GuardedSpendsMayUseEverythingButNeverMore) {
    // Every ordered comparison with NaN is false. A guard that refuses when the spend is greater
    // than the owned amount would let it through, so a spend may pass only when it is shown to
    // fit.
    constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        int item;
        double owned;
        double spend;
        double left;
    };
    // Gold keeps fractions, so 10 - 2.7 leaves 7.3. Stones cut the spend to whole pieces before
    // the comparison: 2.7 takes 2 and leaves 8, and 3.9 counts as 3, which 3 stones can pay.
    const Case cases[] = {
        {"gold to exactly 0", Items::Gold, 30, 30, 0},
        {"gold beyond the owned", Items::Gold, 30, 30.5, 30},
        {"gold in fractions", Items::Gold, 10, 2.7, 7.3},
        {"LP to exactly 0", Items::LP, 4, 4, 0},
        {"LP beyond the owned", Items::LP, 4, 5, 4},
        {"AFP to exactly 0", Items::AFP, 9, 9, 0},
        {"equipment stones in whole pieces", Items::StoneEquip, 10, 2.7, 8},
        {"promotion stones to exactly 0", Items::StoneChar, 3, 3.9, 0},
        {"skill stones beyond the owned", Items::StoneSkill, 3, 4, 3},
        {"gold by no number", Items::Gold, 30, kNoNumber, 30},
        {"LP by no number", Items::LP, 4, kNoNumber, 4},
        {"equipment stones by no number", Items::StoneEquip, 10, kNoNumber, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the owned amount anew, so a case does not depend on what the one before it left.
        player->SetGoodsAmount(c.item, c.owned);
        player->UseGoodsAmount(c.item, c.spend);
        // 7.3 has no exact binary form, so the comparison allows a few units in the last place.
        EXPECT_DOUBLE_EQ(player->GetGoodsAmount(c.item), c.left);
    }
}

TEST_F(PlayerWalletTest, ARefusedSpendSendsNoMessageButStillRaisesTheEvent) {
    player->SetGoodsAmount(Items::Gold, 30);
    std::vector<double>& gold = Heard(ItemSortTypeName::Gold);
    int& messages = Count<Event::RefreshGoldMsg>();
    player->UseGoodsAmount(Items::Gold, 31);
    EXPECT_EQ(messages, 0);
    // The event repeats the unchanged 30. A listener must not take an event as proof that a spend
    // went through; the message is sent only when it did.
    EXPECT_EQ(gold, std::vector<double>{30});
    player->UseGoodsAmount(Items::Gold, 30);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(gold, (std::vector<double>{30, 0}));
}

TEST_F(PlayerWalletTest, UncheckedSpendsMayGoBelowZeroUntilTheServerCorrectsThem) {
    player->SetGoodsAmount(Items::Phantom, 1);
    player->UseGoodsAmount(Items::Phantom, 3);
    // This kind has no guard: 1 - 3 is stored as -2.
    EXPECT_EQ(player->GetPhantomTicket(), -2);
    player->UseGoodsAmount(Items::FreeGem, 5);
    EXPECT_EQ(player->GetDia(), -5);
    // A server amount replaces the local one, so the debt of 5 is gone and not set off against the
    // new amount.
    player->SetGoodsAmount(Items::FreeGem, 0);
    EXPECT_EQ(player->GetDia(), 0);
}

TEST_F(PlayerWalletTest, LocalGainsAddToTheirKindAndGoldCarriesItsBoost) {
    int& phantom = Count<Event::RefreshPhantomTicketMsg>();
    player->AddGoodsAmount(Items::Phantom, 10);
    EXPECT_EQ(player->GetPhantomTicket(), 10);
    EXPECT_EQ(phantom, 1);
    player->AddGoodsAmount(Items::PaidGem, 7);
    // The paid id adds to its own part and leaves the free part at 0.
    EXPECT_EQ(player->Container().PlayerDia_Pay, 7);
    EXPECT_EQ(player->Container().PlayerDia, 0);

    // A percentage: 100 gold at 150 adds 150.
    player->SetServerOperStatValue(StatType::Gold, 150);
    player->AddGoodsAmount(Items::Gold, 100);
    EXPECT_EQ(player->GetGold(), 150);
    // Returns the boosted gain, 3 x 1.5, with its fraction kept.
    EXPECT_EQ(player->AddGold(3), 4.5);
    // A whole-number field cuts a fraction and saturates rather than overflowing.
    player->AddGoodsAmount(Items::Mileage, 2.9);
    EXPECT_EQ(player->GetMileage(), 2);
    // 1e12 is far beyond a 32-bit field. Casting such a double to an integer is undefined in C++,
    // so the value has to be limited before the cast.
    player->SetGoodsAmount(Items::LP, 1e12);
    player->AddGoodsAmount(Items::LP, 1e12);
    EXPECT_EQ(player->GetLP(), std::numeric_limits<std::int32_t>::max());
    // The field already stands at its maximum, so none of the 5 fits.
    EXPECT_EQ(player->AddLP(5), 0) << "a full field reports what it really took";
}

TEST_F(PlayerWalletTest, BadgesFollowLevelPointsAndRisingTicketCounts) {
    player->SetGoodsAmount(Items::LP, 3);
    // Level points clear their badge when they reach 0.
    player->SetGoodsAmount(Items::LP, 0);
    player->SetGoodsAmount(Items::Savage, 4);
    // A falling ticket count neither raises the badge again nor clears it, even though 2 tickets
    // are left.
    player->SetGoodsAmount(Items::Savage, 2);
    // Half a ticket is not a whole one and raises nothing, so no entry for this kind follows.
    player->SetGoodsAmount(Items::Well, 0.5);
    using Badge = std::pair<WalletBadge, bool>;
    // The whole list is compared, so an extra call or another order fails as well.
    EXPECT_EQ(badges, (std::vector<Badge>{{WalletBadge::CharacterEnhance, true},
                                          {WalletBadge::CharacterEnhance, false},
                                          {WalletBadge::DungeonSavage, true}}));
}

TEST_F(PlayerWalletTest, KindsOutsideTheWalletCountOwnedEquipmentOrNothing) {
    // Without an equipCount link both kinds read 0, not the -1 of an unknown item.
    EXPECT_EQ(player->GetGoodsAmount(Items::Sword), 0);
    EXPECT_EQ(player->GetGoodsAmount(Items::GachaTicket), 0);
    player->links.equipCount = [](int id) { return id == Items::Sword ? 3.0 : 0.0; };
    EXPECT_EQ(player->GetGoodsAmount(Items::Sword), 3);
    EXPECT_EQ(player->GetGoodsAmount(Items::GachaTicket), 0);
    // The stone setters of these two kinds store without a message; the event still tells widgets.
    int& skillStones = Count<Event::RefreshSkillStonMsg>();
    std::vector<double>& stones = Heard(ItemSortTypeName::StoneSkill);
    player->SetGoodsAmount(Items::StoneSkill, 12);
    EXPECT_EQ(skillStones, 0);
    EXPECT_EQ(stones, std::vector<double>{12});
}

TEST_F(PlayerWalletTest, ServerListsApplyInOrderAndAFarmDropOnlyShowsItself) {
    // Both entries name gold and the later one wins: 25, not 10 + 25.
    player->SetCurrencyDatas({{1, Items::Gold, 10}, {1, Items::Gold, 25}});
    player->SetItemDatas({{Items::StoneEquip, 4}, {Items::Unknown, 9}});
    EXPECT_EQ(player->GetGold(), 25);
    EXPECT_EQ(player->GetEquipmentSton(), 4);

    std::vector<std::pair<int, glm::vec3>> icons;
    player->links.playDropIcon = [&icons](int id, glm::vec3 at) { icons.emplace_back(id, at); };
    int& drops = Count<Event::DungeonPharmingRewardMsg>();
    // An id of -1 is dropped entirely: it sends no message and plays no icon, so the counts below
    // come from the gold drop alone.
    ItemManager::Instance()->SetFarmMonsterReward(-1, 5, 0, 0, 0);
    ItemManager::Instance()->SetFarmMonsterReward(Items::Gold, 5, 1, 2, 3);
    EXPECT_EQ(drops, 1);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].second, glm::vec3(1, 2, 3));
    // The 5 gold of the drop are shown but not added to the wallet.
    EXPECT_EQ(player->GetGold(), 25);
}

}  // namespace
}  // namespace Varnholt::test

namespace Varnholt::test {
namespace {

TEST(PlayerWalletCharts, AManagerMadeBeforeTheChartsLoadFindsThemOnceTheyAre) {
    // Made without the fixture, which would bring its charts along: the manager has to exist
    // before any chart is registered.
    engine::Application app;
    PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
    ASSERT_NE(player, nullptr);
    // With no item chart even gold counts as unknown.
    EXPECT_EQ(player->GetGoodsAmount(Items::Gold), -1);
    ChartTexts texts = GrowthChartTexts();
    auto items = std::make_shared<ItemLocalChart>();
    items->InitData(ChartSource(texts));
    // Nothing tells the player manager about the new chart. It has to look the chart up when it
    // needs it; a failed lookup kept from the call above would leave gold at -1.
    TableManager::Instance()->Register(items);
    player->SetGoodsAmount(Items::Gold, 12);
    EXPECT_EQ(player->GetGoodsAmount(Items::Gold), 12);
}

}  // namespace
}  // namespace Varnholt::test

namespace Varnholt::test {
namespace {

TEST(PlayerWalletBadges, LevelPointsAndTicketsRaiseTheBadgeServiceWhenNothingElseIsSet) {
    // Declared before the application and therefore destroyed after it, so the folder outlives the
    // preference store that keeps its files there.
    engine::test::TempFolder folder;
    engine::Application app;
    PreferenceStore::Install(app, folder / "preferences.db", folder / "secret.key");
    ChartTexts texts = GrowthChartTexts();
    auto items = std::make_shared<ItemLocalChart>();
    items->InitData(ChartSource(texts));
    TableManager::Instance()->Register(items);
    // No link is replaced in this test, so the wallet's own default route to the badge service is
    // what runs.
    PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
    RedDotManager* badges = RedDotManager::Instance().GetIfAlive();
    player->SetGoodsAmount(Items::LP, 2);
    player->SetGoodsAmount(Items::Well, 1);
    EXPECT_TRUE(badges->GetMyRedDotState(ContentDetailList::CharacterEnhance));
    EXPECT_TRUE(badges->GetMyRedDotState(ContentDetailList::DungeonWell));
    // The default route passes the clearing on too, not only the raising.
    player->SetGoodsAmount(Items::LP, 0);
    EXPECT_FALSE(badges->GetMyRedDotState(ContentDetailList::CharacterEnhance));
}

}  // namespace
}  // namespace Varnholt::test
