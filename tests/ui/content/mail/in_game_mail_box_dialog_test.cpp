// The mailbox over its shipped layout: the rows of each box in the manager's order, the icons of each kind
// in a reused row, the empty marker, the tabs' badges and the two receives.

#include "ui/content/mail/in_game_mail_box_dialog.h"

#include <gtest/gtest.h>

#include "app/settings/preference_store.h"
#include "base/zip_archive.h"
#include "data/charts/shop_local_chart.h"
#include "engine/platform/temp_folder.h"
#include "live/mail/mail_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "ui/content/mail/ui_mail_element.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"
#include "ui/global/global_content.h"

namespace Varnholt::test {
namespace {

// Builds one mail. Types 1 and 5, the shop tab's kinds, get product 2004 whatever the other
// arguments are; the rest get product 0. An expiry of 0 means the mail does not expire.
MailBoxInfo_ServerData Mail(int uid, int type, int id = 0, int count = 0, double expires = 0) {
    MailBoxInfo_ServerData mail;
    mail.mail_uid = uid;
    mail.mailbox_type = type;
    mail.shop_product_id = type == 1 || type == 5 ? 2004 : 0;
    mail.reward_group_id = id;
    mail.reward_count = count;
    mail.expired_timestamp = expires;
    // The title is a key of the string table, while the content is plain text, which the row has
    // to show as it stands.
    mail.title = "Mail_Title_Welcome";
    mail.content = "Supplies for the road";
    return mail;
}

// Loads the real dialog on top of the shipped charts. Tests fill the manager through
// RefreshMailBox, call Open() and then read the rows, which the dialog keeps and refills.
class MailBoxDialogTest : public GlobalContentFixture {
protected:
    MailBoxDialogTest() {
        // Preferences go to a temporary folder, so a test neither reads nor changes those of the
        // machine it runs on.
        PreferenceStore::Install(*app, folder.Path() / "preferences.db", folder.Path() / "secret.key");
        RegisterShippedCharts(*app);
        RegisterShopChart();
        mail = MailManager::Instance().GetIfAlive();
        manager->Load("InGameMailBoxDialog", "InGameContent",
                      [&](engine::GameObject& made) { dialog = made.GetComponent<InGameMailBoxDialog>(); });
        // The dialog arrives through a callback, perhaps some frames later. The wait ends after 30
        // frames; if nothing came, dialog stays null and Open() reports it.
        for (int i = 0; i < 30 && !dialog; ++i) Frames(1);
    }

    /// The shop chart of the shipped archive, for the product rows of shop mail.
    void RegisterShopChart() {
        std::string error;
        auto archive = base::ZipArchive::Open(
            engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests") / "chart.zip", &error);
        ASSERT_TRUE(archive) << error;
        ChartTexts texts;
        for (const std::string& entry : archive->Entries())
            if (auto text = archive->ReadText(entry, &error)) texts.emplace(entry, *text);
        auto shop = std::make_shared<ShopLocalChart>();
        // The shop chart takes the item chart for its InitData, so RegisterShippedCharts must have
        // run first, as the constructor's order ensures.
        shop->InitData(ChartSource(texts), *TableManager::Instance()->GetTableClass<ItemLocalChart>());
        TableManager::Instance()->Register(shop);
    }
    // Loads the dialog once and enters it on each call.
    void Open() {
        ASSERT_NE(dialog, nullptr);
        if (!loaded) {
            ASSERT_TRUE(dialog->Load());
            loaded = true;
        }
        IDialog::RequestDialogEnter<InGameMailBoxDialog>(false);
        Frames(1);
    }
    std::vector<UIMailElement*> ShownRows() const {
        std::vector<UIMailElement*> rows;
        // The dialog keeps rows it no longer needs as hidden objects, so the list has to be
        // narrowed to the live and active ones to give what the player sees.
        for (const engine::Ref<UIMailElement>& row : dialog->Rows())
            if (UIMailElement* live = row.GetIfAlive(); live && live->Owner().ActiveSelf()) rows.push_back(live);
        return rows;
    }
    // Runs the button's click handler directly, without a pointer, then gives the dialog a frame.
    void Tap(std::string_view path) {
        engine::GameObject* object = dialog->Owner().Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
    }
    bool Badge(ContentDetailList kind) { return RedDotManager::Instance()->GetMyRedDotState(kind); }

    engine::test::TempFolder folder;
    MailManager* mail = nullptr;
    InGameMailBoxDialog* dialog = nullptr;
    bool loaded = false;
};

TEST_F(MailBoxDialogTest, EachBoxListsItsMailAndARowShowsWhatItsKindHolds) {
    // Types 2, 3 and 4 fall under the normal tab, which makes three rows for uids 1 to 3. Types 1
    // and 5 fall under the shop tab and make the two rows checked after the tap.
    mail->RefreshMailBox(
        {Mail(1, 2, 202, 500), Mail(2, 3, 10001, 2), Mail(3, 4, 1, 3, 1767225600), Mail(4, 1), Mail(5, 5, 203, 20)});
    Open();
    ASSERT_EQ(dialog->CurrentTab(), MailBoxTapType::Normal);
    std::vector<UIMailElement*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->MailData().mail_uid, 1);
    EXPECT_EQ(rows[0]->m_mailBody->Text(), "Supplies for the road") << "a text that is no key shows as it is";
    EXPECT_EQ(rows[0]->m_mailDeleteTime->Text(), "") << "no expiry";
    EXPECT_FALSE(rows[0]->m_mailDeleteTimeGroup->ActiveSelf());
    EXPECT_EQ(rows[0]->ShownIcons(), 1u);
    // The expiry is in Unix seconds and is written in UTC; a text in local time would change with
    // the machine's zone.
    EXPECT_EQ(rows[2]->m_mailDeleteTime->Text(), "2026-01-01 00:00:00");
    // The skill's rarity letter in its colour.
    engine::GameObject* skillIcon = rows[1]->Owner().Find("Rewards/Reward_1");
    ASSERT_NE(skillIcon, nullptr);
    auto* icon = skillIcon->GetComponent<UIFarmChapterListPopupRewardIcon>();
    EXPECT_TRUE(icon->m_rewardRarityText->Owner().ActiveSelf());
    EXPECT_EQ(icon->m_rewardRarityText->Text(), "C") << "skill 10001 is of the lowest rarity";
    EXPECT_EQ(icon->m_rewardRarityText->AnimatedColour(), GlobalContent::GetGradeColor(RarityType::C));

    // The shop tab reuses the first rows: the product of three rewards, then one item in the same row.
    Tap("View/Window/Frame/Content/Tabs/Shop");
    rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ShownIcons(), 3u) << "2004 pays two rewards and one bonus";
    // Mail() gave this mail a content too, but a mail whose product is known leaves the body
    // empty. The lost parcel in the next test shows the other case.
    EXPECT_EQ(rows[0]->m_mailBody->Text(), "");
    EXPECT_EQ(rows[1]->ShownIcons(), 1u);
    Tap("View/Window/Frame/Content/Tabs/Normal");
    // The first row went from one icon to three and back to one, so the two extra icons must be
    // hidden again.
    EXPECT_EQ(ShownRows()[0]->ShownIcons(), 1u) << "the item mail in the row the product showed";
}

TEST_F(MailBoxDialogTest, ARowForMailTheGameCannotNameKeepsNothingOfTheMailItShowedBefore) {
    MailBoxInfo_ServerData lost = Mail(4, 1);
    lost.shop_product_id = 987654;
    lost.title = "A lost parcel";
    MailBoxInfo_ServerData odd = Mail(6, 9, 202, 5);
    odd.title = "An odd letter";
    // The order sets which row is reused. The odd letter's type 9 goes to the normal tab as its
    // third row. In the shop tab the product mail takes the first row and the lost parcel the
    // second, the one that has just shown the skill mail, so anything left over would show up
    // there.
    mail->RefreshMailBox({Mail(1, 2, 202, 500), Mail(2, 3, 10001, 2), Mail(3, 1), lost, odd});
    Open();
    ASSERT_EQ(ShownRows().size(), 3u);
    EXPECT_EQ(ShownRows()[2]->m_mailTitle->Text(), "An odd letter");
    EXPECT_EQ(ShownRows()[2]->ShownIcons(), 0u) << "a kind the game does not know names no reward";
    Tap("View/Window/Frame/Content/Tabs/Shop");
    std::vector<UIMailElement*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->m_mailTitle->Text(), "A lost parcel") << "not the skill mail's title";
    EXPECT_EQ(rows[1]->m_mailBody->Text(), "Supplies for the road");
    EXPECT_EQ(rows[1]->ShownIcons(), 0u) << "nor its icon";
}

TEST_F(MailBoxDialogTest, AnEmptyBoxShowsItsMarkerAndTheTabsClearTheirBadges) {
    // A single shop mail: the normal tab, on which the dialog opens, is empty, while the shop's
    // badge is raised by the refresh itself before the dialog has been entered.
    mail->RefreshMailBox({Mail(1, 5, 203, 20)});
    EXPECT_TRUE(Badge(ContentDetailList::PostShop));
    Open();
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_TRUE(dialog->m_emptyMail->ActiveSelf());
    EXPECT_TRUE(dialog->m_mailTapDatas[1].DisableObj->ActiveSelf()) << "the shop tab is covered while not chosen";
    Tap("View/Window/Frame/Content/Tabs/Shop");
    EXPECT_FALSE(dialog->m_emptyMail->ActiveSelf());
    EXPECT_EQ(ShownRows().size(), 1u);
    EXPECT_TRUE(Badge(ContentDetailList::PostShop)) << "cleared when the tab is left or the box closed";
    // Closing counts as leaving the tab on show, which is what clears the shop's badge here.
    IDialog::RequestDialogExit<InGameMailBoxDialog>(false);
    Frames(1);
    EXPECT_FALSE(Badge(ContentDetailList::PostShop));

    // Entering on the shop tab clears its badge at once.
    mail->RefreshMailBox({Mail(2, 1)});
    EXPECT_TRUE(Badge(ContentDetailList::PostShop));
    IDialog::RequestDialogEnter<InGameMailBoxDialog>(false);
    Frames(1);
    EXPECT_FALSE(Badge(ContentDetailList::PostShop));
    EXPECT_EQ(ShownRows().size(), 2u) << "the new mail was drawn when the manager reported it";
}

}  // namespace
}  // namespace Varnholt::test
