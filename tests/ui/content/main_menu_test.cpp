// The bottom main menu over the shipped layout: it folds on every entry and reopens the slot bars, a press
// pushes the entry's close action before the dialog opens (none while the back key is off), the quest
// button only sends its message, a dialog not on the screen keeps its button inert, and the size toggle
// turns its arrow although the panel never changes size.

#include <gtest/gtest.h>

#include "app/define.h"
#include "app/messages/live_messages.h"
#include "engine/ui/image.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/content/menu/in_game_play_menu_dialog.h"
#include "ui/content/menu/ui_bottom_ui_size_controller_btn.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt::main_menu_test {

constexpr std::string_view kMenu = "InGamePlayMenuDialog/View";

class MainMenuTest : public test::BattleHudFixture {
protected:
    InGamePlayMenuDialog& Menu() { return *Global("InGamePlayMenuDialog")->GetComponent<InGamePlayMenuDialog>(); }
    std::string Path(std::string_view part) const { return std::string(kMenu) + "/" + std::string(part); }
    std::size_t Entries() const { return AOSBackBtnManager::Instance()->Count(); }
};

TEST_F(MainMenuTest, ItFoldsOnEntryAndOpensAndFoldsByItsTwoButtons) {
    EXPECT_TRUE(Visible(Path("Open")));
    EXPECT_FALSE(Visible(Path("Fold")));
    EXPECT_FALSE(Visible(Path("Bar/Buttons")));
    EXPECT_FALSE(Part<engine::Image>(Path("Bar"))->Enabled());
    Click(Path("Open"));
    EXPECT_TRUE(Visible(Path("Bar/Buttons/Equipment")));
    EXPECT_TRUE(Visible(Path("Fold")));
    EXPECT_TRUE(Part<engine::Image>(Path("Bar"))->Enabled());
    // Entering again, as after a dungeon, folds it and opens the slot bars once more.
    int bars = 0;
    app->GetBus().AddListener<UI::Event::ShowDialogMsg>("SkillSlotDialog", Menu(), [&bars](const auto&) { ++bars; });
    Menu().ExitDialog(false);
    Menu().EnterDialog(false);
    Frames(1);
    EXPECT_EQ(bars, 1);
    EXPECT_TRUE(Visible(Path("Open")));
    EXPECT_FALSE(Visible(Path("Bar/Buttons")));
}

TEST_F(MainMenuTest, EachPressPushesOneCloseActionAndTheBackKeyClosesOneScreenAtATime) {
    Click(Path("Open"));
    std::size_t base = Entries();
    Click(Path("Bar/Buttons/Equipment"));
    EXPECT_TRUE(Visible("EquipDialog/View"));
    EXPECT_EQ(Entries(), base + 1);
    Menu().ShowBottomDialog(BottomMenuID::Equipment);
    EXPECT_EQ(Entries(), base + 2) << "a press on an open dialog pushes again";
    Back();
    EXPECT_FALSE(Visible("EquipDialog/View"));
    Back();
    EXPECT_EQ(Entries(), base) << "the second runs the same close on the closed dialog";

    Define::EnableBackBtn = false;
    Menu().ShowBottomDialog(BottomMenuID::Equipment);
    EXPECT_TRUE(Visible("EquipDialog/View"));
    EXPECT_EQ(Entries(), base) << "with the back key off nothing is pushed";
}

TEST_F(MainMenuTest, TheSkillAndAllyButtonsOpenTheirScreensWhoseCloseButtonTakesTheEntryBack) {
    Click(Path("Open"));
    std::size_t base = Entries();
    for (std::string_view dialog : {"SkillDialog", "AllyDialog"}) {
        Click(Path(dialog == "SkillDialog" ? "Bar/Buttons/Skill" : "Bar/Buttons/Ally"));
        EXPECT_TRUE(Visible(std::string(dialog) + "/View")) << dialog;
        EXPECT_EQ(Entries(), base + 1) << dialog;
        Click(std::string(dialog) + "/View/Window/Frame/Close");
        EXPECT_FALSE(Visible(std::string(dialog) + "/View")) << dialog;
        EXPECT_EQ(Entries(), base) << dialog;
    }
}

TEST_F(MainMenuTest, QuestOnlySendsItsMessageAndEntriesWithoutADialogStayInert) {
    int quests = 0;
    app->GetBus().AddListener<Event::ShowQuestListMsg>({}, Menu(), [&quests](const auto&) { ++quests; });
    std::size_t base = Entries();
    for (BottomMenuID id : {BottomMenuID::Quest, BottomMenuID::None, static_cast<BottomMenuID>(42)})
        Menu().ShowBottomDialog(id);
    EXPECT_EQ(quests, 1);
    // The menu pushes nothing itself; the one entry is the quest list's own, which opened on the message.
    EXPECT_EQ(Entries(), base + 1);
    EXPECT_TRUE(Visible("InGameQuestDialog/View/List"));
    EXPECT_EQ(BottomMenuDialogName(BottomMenuID::Setting), "GlobalSettingDialog");
    EXPECT_EQ(BottomMenuDialogName(static_cast<BottomMenuID>(-1)), "");
    EXPECT_EQ(Menu().ButtonOf(BottomMenuID::Equipment)->MenuID, BottomMenuID::Equipment);
}

TEST_F(MainMenuTest, TheSizeToggleAlwaysTurnsItsArrowSinceThePanelKeepsItsState) {
    auto* toggle = Part<UIBottomUISizeControllerBtn>(std::string(kMenu));
    ASSERT_NE(toggle, nullptr);
    for (int press = 0; press < 2; ++press) {
        toggle->OnClick_Controller();
        EXPECT_EQ(toggle->m_ditectionUI->Owner().GetTransform().LocalEulerAngles().z, 180.0f);
        EXPECT_EQ(toggle->m_anchors->CurrnetState, TargetPos::Stadard);
    }
}

}  // namespace Varnholt::main_menu_test
