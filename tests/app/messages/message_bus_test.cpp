// Message records travel on the application's bus: by type, or by type and the target's name.

#include <gtest/gtest.h>

#include "app/messages/chart_load_messages.h"
#include "app/messages/collection_messages.h"
#include "app/messages/content_messages.h"
#include "app/messages/deck_messages.h"
#include "app/messages/dungeon_messages.h"
#include "app/messages/farm_messages.h"
#include "app/messages/global_ui_messages.h"
#include "app/messages/growth_messages.h"
#include "app/messages/live_messages.h"
#include "app/messages/login_messages.h"
#include "app/messages/sound_messages.h"
#include "app/messages/wallet_messages.h"
#include "engine/core/application.h"

namespace Varnholt {
namespace {

// Stands in for a dialog by keeping what each handler received, so a test can tell which listener
// a record reached. Listeners are added on the application's bus, under a name or without one, and
// a Send is checked straight after it with no frame between: delivery happens inside the call. One
// test covers the routing, the other what the records hold.
class FakeDialog : public engine::Component {
public:
    std::vector<bool> shown;
    void OnShow(const UI::Event::ShowDialogMsg& msg) { shown.push_back(msg.PlayAni); }
    std::string notice;
    void OnNotice(const Event::GlobalNoticeMsg& msg) { notice = msg.NoticeString; }
    const SkillData* promoted = nullptr;
    void OnPromo(const Event::ResultSkillPromoMsg& msg) {
        // The map is keyed by pointers to chart rows; a row with a count of zero or less is passed
        // over.
        for (const auto& [skill, count] : msg.CombineResultSkillDic)
            if (count > 0) promoted = skill;
    }
};

TEST(MessageBusTest, ARecordUnderANameReachesOnlyThatName) {
    engine::Application app;
    engine::Bus& bus = app.GetBus();
    FakeDialog& gacha = app.CreateObject("GachaDialog").AddComponent<FakeDialog>();
    FakeDialog& equip = app.CreateObject("EquipDialog").AddComponent<FakeDialog>();
    // Both dialogs listen for the same record with the same method, so the name alone decides
    // which one hears it.
    bus.AddListener<UI::Event::ShowDialogMsg>("GachaDialog", &gacha, &FakeDialog::OnShow);
    bus.AddListener<UI::Event::ShowDialogMsg>("EquipDialog", &equip, &FakeDialog::OnShow);

    bus.Send("GachaDialog", UI::Event::ShowDialogMsg(true));
    bus.Send(UI::Event::ShowDialogMsg(false));  // no name: no dialog listens so
    EXPECT_EQ(gacha.shown, std::vector<bool>{true});
    EXPECT_TRUE(equip.shown.empty());

    // This listener has no name, so it hears plain sends. The named send below misses it, even
    // though the same component listens under "GachaDialog" for another record.
    bus.AddListener<Event::GlobalNoticeMsg>(&gacha, &FakeDialog::OnNotice);
    Event::GlobalNoticeMsg kept;  // a sender keeps one record and refills it
    kept.NoticeString = "first";
    bus.Send(kept);
    // Refilling the record after a send is possible because the listener copied the text during
    // the call and holds no reference to it.
    kept.NoticeString = "second";
    bus.Send(kept);
    EXPECT_EQ(gacha.notice, "second");
    bus.Send("GachaDialog", kept);  // under a name nobody listens to for this type
    EXPECT_EQ(gacha.notice, "second");
}

TEST(MessageBusTest, RecordsPointAtChartRows) {
    engine::Application app;
    FakeDialog& skills = app.CreateObject("SkillDialog").AddComponent<FakeDialog>();
    app.GetBus().AddListener<Event::ResultSkillPromoMsg>(&skills, &FakeDialog::OnPromo);
    SkillData row;
    Event::ResultSkillPromoMsg msg;
    // The key is the row's address, so the row must outlive the message; the check below compares
    // addresses and so shows that the listener got this very row and not a copy.
    msg.CombineResultSkillDic[&row] = 2;
    app.GetBus().Send(msg);
    EXPECT_EQ(skills.promoted, &row);

    // Defaults as the records start out.
    EXPECT_EQ(Event::ChangeSkillSlotPageMsg{}.SkillPageID, -1);
    EXPECT_EQ(Event::ShowChatMessageMsg{}.UID, -1);
    EXPECT_EQ(Event::SetBGMVolumeMsg(0.25f).volume, 0.25f);
}

}  // namespace
}  // namespace Varnholt
