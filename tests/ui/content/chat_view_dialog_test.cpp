// The chat panel: bubbles pooled up to 50 and reused oldest first, the folded preview and its cut, blocked
// players' bubbles hidden at once, and players' texts shown as written.

#include "ui/content/chat/chat_view_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "live/chat/chat_data_manager.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/global/ui_block_user_list.h"

namespace Varnholt::chat_view_dialog_test {

// Feeds chat, system and block messages to the chat panel over the bus and reads back its bubbles,
// its folded preview and the back-key stack. The panel keeps its bubbles in order of use, with the
// next one to be reused at the front and the newest line at the back, and most tests here lean on
// that order. Clicks go to buttons found by their path in the layout, and frames are run where
// scrolling has to settle before it is read.
class ChatViewDialogTest : public test::BattleHudFixture {
protected:
    ChatViewDialogTest() {
        app->GetBus().Send(std::string("ChatViewDialog"), UI::Event::ShowDialogMsg(false));
        Frames(2);
        chat = Part<ChatViewDialog>("ChatViewDialog");
    }
    void Say(int uid, const std::string& name, const std::string& text, bool mine = false) {
        app->GetBus().Send(Event::ShowChatMessageMsg{uid, mine, name, text});
    }
    // Returns the texts of the visible bubbles from oldest to newest. Hidden bubbles stay in the
    // pool but are left out, so this can be shorter than Bubbles().
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const auto& bubble : chat->Bubbles())
            if (bubble->Owner().ActiveSelf())
                texts.push_back(bubble->m_viewText.GetIfAlive() ? bubble->m_viewText->Text() : "");
        return texts;
    }
    std::string Recent() const { return Text("ChatViewDialog/View/Mini/Recent/Text"); }

    ChatViewDialog* chat = nullptr;
};

TEST_F(ChatViewDialogTest, ThePreviewCutsPastTwentyCharactersAndNeverSplitsOne) {
    ASSERT_NE(chat, nullptr);
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::string twenty = "abcdefghijklmnopqrst";
    std::string wide;
    // Each of these characters takes three bytes, 63 in all for 21, so a cut that counted bytes
    // would come far too early.
    for (int i = 0; i < 21; ++i) wide += "\xE5\xA5\xBD";
    std::string cutWide;
    for (int i = 0; i < 19; ++i) cutWide += "\xE5\xA5\xBD";
    // A character beyond U+FFFF counts two units: the cut stops before it rather than inside it.
    const std::string astral = std::string(18, 'a') + "\xF0\x9F\x98\x80" + "bb";
    // Twenty units fit whole; anything longer keeps at most 19 and gets three dots. The last text
    // has 18 + 2 + 2 = 22 units, and a cut at 19 would fall inside the wide character, so 18
    // remain.
    const std::vector<Case> cases = {
        {twenty, twenty},
        {twenty + "u", "abcdefghijklmnopqrs..."},
        {wide, cutWide + "..."},
        {astral, std::string(18, 'a') + "..."},
    };
    for (const Case& c : cases) {
        Say(12, "Brun", c.text);
        EXPECT_EQ(Recent(), c.shown) << c.text;
        EXPECT_EQ(Lines().back(), c.text) << "the list shows the whole line";
    }
}

TEST_F(ChatViewDialogTest, TheFiftyFirstLineReusesTheOldestBubble) {
    for (int i = 1; i <= 50; ++i) Say(12, "Brun", "line " + std::to_string(i));
    ASSERT_EQ(chat->Bubbles().size(), 50u);
    const UIChatBubbleElement* oldest = chat->Bubbles().front().GetIfAlive();
    Say(12, "Brun", "line 51");
    EXPECT_EQ(chat->Bubbles().size(), 50u);
    EXPECT_EQ(chat->Bubbles().back().GetIfAlive(), oldest);
    EXPECT_EQ(Lines().front(), "line 2");
    EXPECT_EQ(Lines().back(), "line 51");
    // It moved to the bottom of the list too.
    EXPECT_EQ(oldest->Owner().Parent()->Children().back().get(), &oldest->Owner());
}

// Scroll position 0 is the bottom of the list, where the newest line is, and 1 is the top. The
// panel has to tell a reader at the bottom from one who scrolled up, and opening it always returns
// to the bottom.
TEST_F(ChatViewDialogTest, TheOpenListFollowsTheNewestLineUnlessThePlayerScrolledUp) {
    Click("ChatViewDialog/View/Mini/Open");
    auto* list = Part<engine::ScrollView>("ChatViewDialog/View/Maxi/List");
    ASSERT_NE(list, nullptr);
    for (int i = 1; i <= 12; ++i) Say(12, "Brun", "line " + std::to_string(i));
    // The scroll position is read after two frames, once the new lines have had time to be laid
    // out.
    Frames(2);
    EXPECT_FLOAT_EQ(list->ScrollPosition().y, 0.0f) << "the newest line is in sight";
    // Reading older lines: a new one does not pull the list away.
    list->SetVerticalPosition(1);
    Say(12, "Brun", "line 13");
    Frames(2);
    EXPECT_FLOAT_EQ(list->ScrollPosition().y, 1.0f);
    // Lines that came while folded: opening shows the newest.
    Click("ChatViewDialog/View/Maxi/Fold");
    Say(12, "Brun", "line 14");
    Click("ChatViewDialog/View/Mini/Open");
    Frames(2);
    EXPECT_FLOAT_EQ(list->ScrollPosition().y, 0.0f);
}

TEST_F(ChatViewDialogTest, BlockingHidesAPlayersBubblesAtOnceAndRebuildsThePreview) {
    Say(12, "Brun", "first");
    Say(13, "Cara", "between");
    Say(12, "Brun", "second");
    // Blocking 12 hides the first and third bubble. The preview showed "second" and has to fall
    // back to the last line still visible, "between".
    app->GetBus().Send(Event::RefreshBlockUserMsg{{12}});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"between"}));
    EXPECT_EQ(Recent(), "between");
    // A hidden bubble gives up its user id and moves to the front of the pool, so the visible line
    // of player 13 is not overwritten before it.
    EXPECT_EQ(chat->Bubbles().front()->GetUserID(), -1) << "hidden bubbles are first to be reused";
    // A system line last: blocking then empties the preview.
    app->GetBus().Send(Event::ShowSystemMessageMsg{"Cara", "<#FFD45AFF>Sword</color> acquired"});
    app->GetBus().Send(Event::RefreshBlockUserMsg{{13}});
    EXPECT_EQ(Recent(), "");
}

TEST_F(ChatViewDialogTest, PlayersTextsShowAsWrittenAndASystemLineHonoursOnlyItsColourTag) {
    // Both the name and the text carry colour tags, and the two labels must show them as plain
    // characters.
    Say(12, "<#FF0000FF>Brun</color>", "<#00FF00FF>green?</color>");
    UIChatBubbleElement* line = chat->Bubbles().back().GetIfAlive();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->m_viewText->Literal());
    EXPECT_TRUE(line->m_nameTitle->Literal());
    EXPECT_EQ(line->m_viewText->Text(), "<#00FF00FF>green?</color>");

    // A system line is not literal, because the item's colour tag has to work. The player's name
    // sits in the same text, so its opening bracket is swapped for another character and cannot
    // start a tag.
    app->GetBus().Send(Event::ShowSystemMessageMsg{"<#FF0000FF>Cara", "<#FFD45AFF>Sword</color> acquired"});
    UIChatBubbleElement* system = chat->Bubbles().back().GetIfAlive();
    EXPECT_EQ(system->GetUserID(), -1);
    EXPECT_EQ(system->m_nameTitle->Text(), "System");
    EXPECT_FALSE(system->m_viewText->Literal());
    EXPECT_EQ(system->m_viewText->Text(), "\xEF\xBC\x9C#FF0000FF>Cara <#FFD45AFF>Sword</color> acquired");
    EXPECT_EQ(Recent(), system->m_viewText->Text()) << "system lines are not cut";
}

// Opening the panel adds an entry to the back-key stack and folding removes it, whether by the
// button or by the back key. A leftover entry would make a later back press do nothing visible.
TEST_F(ChatViewDialogTest, OpeningAndFoldingThePanelKeepOneBackKeyEntry) {
    EXPECT_TRUE(Visible("ChatViewDialog/View/Mini"));
    EXPECT_FALSE(Visible("ChatViewDialog/View/Maxi"));
    Click("ChatViewDialog/View/Mini/Open");
    EXPECT_TRUE(Visible("ChatViewDialog/View/Maxi"));
    EXPECT_FALSE(Visible("ChatViewDialog/View/Mini"));
    EXPECT_EQ(Part<engine::InputField>("ChatViewDialog/View/Maxi/Input")->characterLimit, 50);
    // An empty field sends nothing and keeps the panel as it is.
    Click("ChatViewDialog/View/Maxi/Send");
    EXPECT_TRUE(Visible("ChatViewDialog/View/Maxi"));
    Back();
    EXPECT_TRUE(Visible("ChatViewDialog/View/Mini"));
    Click("ChatViewDialog/View/Mini/Open");
    Click("ChatViewDialog/View/Maxi/Fold");
    EXPECT_TRUE(Visible("ChatViewDialog/View/Mini"));

    // Folding takes back the chat's own entry, not one that a dialog opened meanwhile put on top.
    AOSBackBtnManager& backKey = *AOSBackBtnManager::Instance().GetIfAlive();
    // Counted while folded. Opening makes it base + 1 and the other entry base + 2; folding then
    // takes out the chat's entry from underneath, which leaves base + 1.
    std::size_t base = backKey.Count();
    Click("ChatViewDialog/View/Mini/Open");
    int otherClosed = 0;
    backKey.EnterBackBtnAction([&otherClosed] { ++otherClosed; });
    Click("ChatViewDialog/View/Maxi/Fold");
    EXPECT_EQ(backKey.Count(), base + 1);
    // The entry left is the other one, so this press runs its action once and brings the stack
    // back to base.
    Back();
    EXPECT_EQ(otherClosed, 1);
    EXPECT_EQ(backKey.Count(), base);
}

TEST_F(ChatViewDialogTest, TheBlockedPlayersButtonOpensTheListWithEachNameAsWritten) {
    ChatDataManager::Instance()->RefreshChatBlockData({{1, 12, "<#FF0000FF>Brun"}, {1, 13, "Cara"}});
    Click("ChatViewDialog/View/Mini/Open");
    Click("ChatViewDialog/View/Maxi/BlockList");
    auto* list = Part<UIBlockUserList>("GlobalPopupDialog/View/BlockList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShown());
    std::vector<std::string> names;
    // Rows can stay in the list while switched off, so the active ones are picked out here and in
    // the count further down.
    for (const auto& row : list->Rows())
        if (row->Owner().ActiveSelf()) {
            EXPECT_TRUE(row->m_name->Literal());
            names.push_back(row->m_name->Text());
        }
    EXPECT_EQ(names, (std::vector<std::string>{"<#FF0000FF>Brun", "Cara"}));
    EXPECT_FALSE(Visible("GlobalPopupDialog/View/BlockList/Panel/Window/Frame/Content/Empty"));

    // An unblocked player's row goes when the list is rebuilt.
    ChatDataManager::Instance()->m_blockList.erase(12);
    app->GetBus().Send(Event::RefreshUnBlockUserMsg{12});
    std::size_t shown = 0;
    for (const auto& row : list->Rows()) shown += row->Owner().ActiveSelf();
    EXPECT_EQ(shown, 1u);
    // The list was opened after the chat panel, so its entry is on top and one press closes it
    // while the panel stays open.
    Back();
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(Visible("ChatViewDialog/View/Maxi")) << "the back key closes the list first";
}

}  // namespace Varnholt::chat_view_dialog_test
