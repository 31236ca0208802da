// The dungeon result: texts by dungeon, the restart button by tickets and the last bounty stage, and the
// reward row centred below five icons and grown from the left from five on.

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/content/dungeon/dungeon_reward_dialog.h"

namespace Varnholt::dungeon_reward_dialog_test {

// The part all checks share; Path() adds the rest, so a change of the window's frame is made in
// one place.
constexpr std::string_view kContent = "DungeonRewardDialog/View/Window/Frame/Content";

class DungeonRewardDialogTest : public test::BattleHudFixture {
protected:
    DungeonRewardDialogTest() {
        links->GetCurrentDungeonTicketCount = [this](int) { return tickets; };
        // Addressed to the dialog by name. The frame after it comes before the component is looked
        // up.
        app->GetBus().Send(std::string("DungeonRewardDialog"), UI::Event::ShowDialogMsg(false));
        Frames(1);
        dialog = Global("DungeonRewardDialog")->GetComponent<DungeonRewardDialog>();
    }
    // Sends a result with as many rewards as asked for, all of item 202 with amounts 100, 200, 300
    // and so on, and gives the dialog one frame to draw it.
    void Show(DungeonType type, double current, double best, bool maxStage, int icons) {
        Event::ShowDungeonRewardMsg msg{type, current, best, maxStage, {}};
        for (int i = 0; i < icons; ++i) msg.RewardList.push_back({202, 100.0 * (i + 1)});
        app->GetBus().Send(msg);
        Frames(1);
    }
    std::string Path(std::string_view rest) const { return std::string(kContent) + "/" + std::string(rest); }

    int tickets = 0;
    DungeonRewardDialog* dialog = nullptr;
};

// Kill counts are cut, not rounded: 37.9 reads 37. Damage is written as a letter number with three
// decimals: 1,234,567 is 1.234567 after two steps of a thousand, hence 1.235B.
TEST_F(DungeonRewardDialogTest, RecordsReadByDungeon) {
    Show(DungeonType::Savage, 37.9, 52.2, false, 1);
    EXPECT_TRUE(Visible(Path("Blocks/Savage")));
    EXPECT_FALSE(Visible(Path("Blocks/Well")));
    EXPECT_EQ(Text(Path("Blocks/Savage/Current")), "Kills 37");
    EXPECT_EQ(Text(Path("Blocks/Savage/Best")), "Best Kills 52");

    Show(DungeonType::Well, 845320, 1234567, false, 1);
    EXPECT_FALSE(Visible(Path("Blocks/Savage")));
    EXPECT_EQ(Text(Path("Blocks/Well/Best")), "Best damage 1.235B");
    // Shared by three dungeons, the ticket restart still shows for the chosen one.
    EXPECT_TRUE(Visible(Path("RestartTicket")));

    // Called on the class, without showing anything. 3e12 does not fit a signed 32-bit integer, so
    // the text holds that type's largest value.
    EXPECT_EQ(DungeonRewardDialog::GetCurrentRecord(DungeonType::Phantom, 3e12), "Phantom 2147483647")
        << "a record beyond 32 bits saturates";
    // The farm has no result title, and the answer is an empty text.
    EXPECT_EQ(DungeonRewardDialog::GetDungeonTitle(DungeonType::Farm), "");
}

TEST_F(DungeonRewardDialogTest, TheRestartFollowsTicketsAndTheLastBountyStageHasNone) {
    auto* restart = Part<engine::Button>(Path("RestartTicket"));
    // The fixture starts with no tickets, so the first show has to block the button and read 0 of
    // the 1 it costs.
    Show(DungeonType::Phantom, 3, 5, false, 1);
    EXPECT_FALSE(restart->Interactable());
    EXPECT_TRUE(Visible(Path("RestartTicket/Block")));
    EXPECT_EQ(Text(Path("RestartTicket/Amount")), "0 / 1");
    tickets = 2;
    // Shown again after the count has changed, since the test relies on a new show, not on a live
    // update, to free the button.
    Show(DungeonType::Phantom, 3, 5, false, 1);
    EXPECT_TRUE(restart->Interactable());
    EXPECT_FALSE(Visible(Path("RestartTicket/Block")));

    Show(DungeonType::Bounty, 0, 0, false, 1);
    EXPECT_TRUE(Visible(Path("Blocks/Bounty/Title")));
    EXPECT_FALSE(Visible(Path("Blocks/Bounty/CurrentTitle"))) << "a bounty stage has no score to caption";
    EXPECT_TRUE(Visible(Path("RestartNoneTicket")));
    EXPECT_TRUE(Part<engine::Button>(Path("RestartNoneTicket"))->Interactable()) << "Bounty needs no ticket";
    // Only the maxStage flag differs from the show before, so it alone takes the restart away.
    Show(DungeonType::Bounty, 0, 0, true, 1);
    EXPECT_FALSE(Visible(Path("RestartNoneTicket")));
}

TEST_F(DungeonRewardDialogTest, FourIconsCentreAndFiveGrowFromTheLeftReusingTheIcons) {
    auto* grid = Part<engine::GridLayout>(Path("Rewards/Row"));
    auto* fitter = Part<engine::ContentSizeFitter>(Path("Rewards/Row"));
    // Four icons stand centred in a row the fitter leaves alone. With the fifth the alignment
    // moves to the left and the fitter takes the preferred width, so the row widens with its
    // icons.
    Show(DungeonType::Well, 1, 1, false, 4);
    EXPECT_EQ(dialog->UsedIcons().size(), 4u);
    EXPECT_EQ(grid->childAlignment, engine::LayoutAlign::Top);
    EXPECT_EQ(fitter->horizontalFit, engine::FitMode::Unconstrained);
    Show(DungeonType::Well, 1, 1, false, 5);
    EXPECT_EQ(dialog->UsedIcons().size(), 5u);
    EXPECT_EQ(grid->childAlignment, engine::LayoutAlign::TopLeft);
    EXPECT_EQ(fitter->horizontalFit, engine::FitMode::Preferred);
    // Fewer icons than before: the spare ones must stay for reuse, and the count below includes
    // them.
    Show(DungeonType::Well, 1, 1, false, 2);
    int made = 0;
    // A std::function, because the lambda has to call itself by name. It visits hidden objects
    // too, so it counts every icon made under the dialog, not only those in use.
    std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
        if (object.GetComponent<UIFarmChapterListPopupRewardIcon>()) ++made;
        for (const auto& child : object.Children()) walk(*child);
    };
    walk(dialog->Owner());
    EXPECT_EQ(made, 10) << "one batch of ten serves every row";
}

}  // namespace Varnholt::dungeon_reward_dialog_test
