// The drop feed: one new row per 0.06 s, newest on top, a ring of four rows reused before their fade ends,
// and each drop's amount and colour by its kind.

#include <gtest/gtest.h>

#include "data/charts/item_local_chart.h"
#include "engine/ui/image.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/content/dungeon/dungeon_pharming_dialog.h"

namespace Varnholt::dungeon_pharming_dialog_test {

class DungeonPharmingDialogTest : public test::BattleHudFixture {
protected:
    DungeonPharmingDialogTest() { feed = Global("DungeonPharmingDialog")->GetComponent<DungeonPharmingDialog>(); }

    void Drop(int itemId, double amount) {
        const ItemData* item = TableManager::Instance()->GetTableClass<ItemLocalChart>()->GetItemData(itemId);
        ASSERT_NE(item, nullptr);
        app->GetBus().Send(Event::DungeonPharmingRewardMsg{item, amount});
    }
    /// The texts of the rows on show, top first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        engine::GameObject* list = Global("DungeonPharmingDialog/View/List");
        for (const auto& child : list->Children())
            if (auto* row = child->GetComponent<UIPharmingElement>(); row && child->ActiveSelf() && row->Alpha() > 0)
                texts.push_back(child->Find("Amount")->GetComponent<engine::Label>()->Text());
        return texts;
    }

    DungeonPharmingDialog* feed = nullptr;
};

TEST_F(DungeonPharmingDialogTest, ABurstStartsOneRowATickNewestOnTop) {
    ASSERT_EQ(feed->Rows().size(), 4u);
    Drop(202, 1);
    Drop(202, 2);
    Drop(202, 3);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+1"}));
    Frames(3);  // 0.06 s is a little over three frames
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+1"}));
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+2", "+1"}));
    Frames(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+3", "+2", "+1"}));
    EXPECT_EQ(feed->WaitingCount(), 0u);
}

TEST_F(DungeonPharmingDialogTest, ARowHiddenMidShowHandsItsRecordBackWhenReused) {
    Drop(202, 1);
    Frames(1);
    UIPharmingElement* row = feed->Rows().back().GetIfAlive();
    ASSERT_NE(row, nullptr);
    // Hiding ends the row's routine before its end step.
    row->Owner().SetActive(false);
    row->Owner().SetActive(true);
    for (int i = 2; i <= 5; ++i) Drop(202, i);
    Frames(30);
    EXPECT_EQ(Shown().front(), "+5");
    EXPECT_EQ(feed->RecordCount(), 5u);
    EXPECT_EQ(feed->SpareCount(), 1u) << "the cut-off first drop's record is spare again";
}

TEST_F(DungeonPharmingDialogTest, SixQuickDropsReuseTheOldestRowsAndAllAreShown) {
    for (int i = 1; i <= 6; ++i) Drop(202, i);
    std::vector<std::string> firstSeen;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        std::vector<std::string> now = Shown();
        if (!now.empty() && (firstSeen.empty() || firstSeen.back() != now.front())) firstSeen.push_back(now.front());
    }
    EXPECT_EQ(firstSeen, (std::vector<std::string>{"+1", "+2", "+3", "+4", "+5", "+6"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+6", "+5", "+4", "+3"}));
    // Every record comes back once its row is done.
    Seconds(2.5);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DungeonPharmingDialogTest, AmountsAndColoursFollowTheItemsKind) {
    Drop(202, 1500);  // gold: a letter number
    Frames(5);
    Drop(201, 1500);  // gems: a whole number with commas
    Frames(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+1,500", "+1.500A"}));
    engine::GameObject* top = Global("DungeonPharmingDialog/View/List")->Children().front().get();
    EXPECT_EQ(top->Find("Band")->GetComponent<engine::Image>()->colour, feed->m_diaColor);
    EXPECT_TRUE(top->Find("Icon")->ActiveSelf()) << "the gem has a picture";
}

}  // namespace Varnholt::dungeon_pharming_dialog_test
