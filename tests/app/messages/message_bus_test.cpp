// Message records travel on the application's bus: by type, or by type and the target's name.

#include <gtest/gtest.h>

#include "app/messages/content_messages.h"
#include "app/messages/global_ui_messages.h"
#include "engine/core/application.h"

namespace Varnholt {
namespace {

class FakeDialog : public engine::Component {
public:
    std::vector<bool> shown;
    void OnShow(const UI::Event::ShowDialogMsg& msg) { shown.push_back(msg.PlayAni); }
    std::string notice;
    void OnNotice(const Event::GlobalNoticeMsg& msg) { notice = msg.NoticeString; }
};

TEST(MessageBusTest, ARecordUnderANameReachesOnlyThatName) {
    engine::Application app;
    engine::Bus& bus = app.GetBus();
    FakeDialog& gacha = app.CreateObject("GachaDialog").AddComponent<FakeDialog>();
    FakeDialog& equip = app.CreateObject("EquipDialog").AddComponent<FakeDialog>();
    bus.AddListener<UI::Event::ShowDialogMsg>("GachaDialog", &gacha, &FakeDialog::OnShow);
    bus.AddListener<UI::Event::ShowDialogMsg>("EquipDialog", &equip, &FakeDialog::OnShow);

    bus.Send("GachaDialog", UI::Event::ShowDialogMsg(true));
    bus.Send(UI::Event::ShowDialogMsg(false));  // no name: no dialog listens so
    EXPECT_EQ(gacha.shown, std::vector<bool>{true});
    EXPECT_TRUE(equip.shown.empty());

    bus.AddListener<Event::GlobalNoticeMsg>(&gacha, &FakeDialog::OnNotice);
    Event::GlobalNoticeMsg kept;  // a sender keeps one record and refills it
    kept.NoticeString = "first";
    bus.Send(kept);
    kept.NoticeString = "second";
    bus.Send(kept);
    EXPECT_EQ(gacha.notice, "second");
    bus.Send("GachaDialog", kept);  // under a name nobody listens to for this type
    EXPECT_EQ(gacha.notice, "second");
}

}  // namespace
}  // namespace Varnholt
