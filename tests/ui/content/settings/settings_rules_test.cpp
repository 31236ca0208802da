// The paid rename of the option store, and what the power-saving screen reads out.

#include <gtest/gtest.h>

#include "app/settings/game_setting_manager.h"
#include "live/live_fixture.h"
#include "player/player_data_manager.h"
#include "ui/content/settings/global_power_saving_dialog.h"
#include "ui/content/settings/global_setting_dialog.h"

namespace Varnholt::test {
namespace {

class PaidRenameTest : public LiveFixture {
protected:
    // The name is set both in the server manager's player record and in the player data, so each
    // test starts with the two in agreement. The listener keeps every login state message, since
    // that is how a rename reports its outcome.
    PaidRenameTest() {
        PlayerInfo_ServerData player;
        player.player_uid = 12;
        player.player_name = "Elowen";
        server->SetPlayerInfoData(player);
        PlayerDataManager::Instance()->SetPlayerName("Elowen");
        app->GetBus().AddListener<Event::SetLoginStateMsg>(
            "", server->Owner(), [this](const Event::SetLoginStateMsg& msg) { outcomes.push_back(msg); });
    }
    // Counts by the end of the address, so other requests sent meanwhile don't matter. Each
    // comparison adds 0 or 1.
    std::size_t Renames() const {
        std::size_t count = 0;
        for (const ScriptedHttpClient::Sent& sent : http->sent)
            count += sent.request.url.ends_with("api/v1/player-paid-set-name");
        return count;
    }
    std::vector<Event::SetLoginStateMsg> outcomes;
};

TEST_F(PaidRenameTest, TheSameNameSendsNothingAndOneRenameWaitsAtATime) {
    engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
    settings->ChangeNickName("Elowen");
    Frames(1);
    EXPECT_EQ(Renames(), 0u);
    settings->ChangeNickName("Tamsin");
    // Asked for while the first rename is still waiting, so it is dropped and not queued: one
    // request goes out and its body carries the first name.
    settings->ChangeNickName("Maren");
    Frames(1);
    ASSERT_EQ(Renames(), 1u);
    EXPECT_NE(http->sent.back().request.body.find("\"Tamsin\""), std::string::npos);
    // No answer is scripted in this test, so the rename stays open and no outcome may have been
    // announced yet.
    EXPECT_TRUE(settings->IsNickNameChanging());
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(PaidRenameTest, ARefusalKeepsTheNameAndSaysSoWhateverTheServersReason) {
    // The HTTP exchange itself succeeds and the refusal is only in the body's error code, so the
    // code has to be read before the rename can count as done.
    http->responder = [](const engine::HttpRequest&) {
        return ScriptedHttpClient::Ok(R"({"error_code":1102,"error_message":"not enough gems"})");
    };
    GameSettingManager::Instance()->ChangeNickName("Tamsin");
    Frames(3);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].IsSuccess);
    // The notice is the fixed overlap text, although the server spoke of gems.
    EXPECT_EQ(outcomes[0].ShowNoticeMsg, Text("PlayerNick_UI_Overlap"));
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerName(), "Elowen");
    EXPECT_FALSE(GameSettingManager::Instance()->IsNickNameChanging()) << "a refusal frees the next rename";
}

TEST_F(PaidRenameTest, ASuccessNamesThePlayerEverywhereAndTakesTheGems) {
    // The two raw strings join into one JSON body, which names the player and lists currency
    // amounts beside the zero error code.
    http->responder = [](const engine::HttpRequest&) {
        return ScriptedHttpClient::Ok(
            R"({"error_code":0,"player":{"player_uid":12,"player_name":"Tamsin"},)"
            R"("currency_list":[{"currency_id":201,"currency_amount":5},{"currency_id":211,"currency_amount":0}]})");
    };
    GameSettingManager::Instance()->ChangeNickName("Tamsin");
    Frames(3);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].IsSuccess);
    // The name is held in two places, and both have to take the one from the answer.
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerName(), "Tamsin");
    EXPECT_EQ(server->GetPlayerName(), "Tamsin");
}

/// The developer panel's fields on a bare dialog: enough to see what a press sends.
class CheatPanelTest : public LiveFixture {
protected:
    // Only the two input fields are made and wired by hand, as no layout is loaded here. The
    // player id is set on the server manager, so an empty request list can't be put down to a
    // missing player.
    CheatPanelTest() {
        engine::GameObject& root = app->CreateObject("Settings");
        dialog = &root.AddComponent<GlobalSettingDialog>();
        id = &root.CreateChild("ItemId").AddComponent<engine::InputField>();
        amount = &root.CreateChild("Amount").AddComponent<engine::InputField>();
        dialog->m_cheatItemIDInputField = engine::Ref<engine::InputField>(id);
        dialog->m_cheatItemAmountInputField = engine::Ref<engine::InputField>(amount);
        PlayerInfo_ServerData player;
        player.player_uid = 12;
        server->SetPlayerInfoData(player);
    }
    GlobalSettingDialog* dialog = nullptr;
    engine::InputField* id = nullptr;
    engine::InputField* amount = nullptr;
};

TEST_F(CheatPanelTest, AnEmptyFieldOrAnUnknownItemSendsNothing) {
    struct Case {
        const char* id;
        const char* amount;
    };
    // Covers each field empty in turn, both empty, and an id that is filled in but names no item.
    // The list of sent requests is not cleared between cases, so a request from one case would
    // also fail those after it.
    for (const Case& c : {Case{"", "5000"}, Case{"201", ""}, Case{"", ""}, Case{"424242", "5"}}) {
        id->SetText(c.id);
        amount->SetText(c.amount);
        dialog->OnClick_CheatApplyBtn();
        Frames(1);
        EXPECT_TRUE(http->sent.empty()) << "id \"" << c.id << "\" amount \"" << c.amount << "\"";
    }
}

TEST(PowerSavingTexts, BatteryGaugeAndClockReadAsTheScreenShowsThem) {
    const glm::vec4 red = GlobalPowerSavingDialog::BatteryColour(0.0f);
    const glm::vec4 green = GlobalPowerSavingDialog::BatteryColour(1.0f);
    // The colour has two steps. Below 0.3 it is red, from 0.3 up to 0.7 it is a third colour, and
    // from 0.7 on it is green; both limits belong to the upper side.
    EXPECT_EQ(GlobalPowerSavingDialog::BatteryColour(0.29f), red);
    EXPECT_NE(GlobalPowerSavingDialog::BatteryColour(0.3f), red);
    EXPECT_NE(GlobalPowerSavingDialog::BatteryColour(0.3f), green);
    EXPECT_EQ(GlobalPowerSavingDialog::BatteryColour(0.7f), green);
    // The percentage is cut and not rounded, so 0.576 reads 57%, and levels outside 0 to 1 are
    // held at 0% and 100%.
    const std::pair<float, const char*> levels[] = {{0.576f, "57%"}, {1.0f, "100%"}, {1.7f, "100%"}, {-0.2f, "0%"}};
    for (const auto& [level, text] : levels) EXPECT_EQ(GlobalPowerSavingDialog::BatteryText(level), text) << level;
    struct Clock {
        int hour, minute;
        const char* text;
    };
    // Hours 0 and 12 both read as 12, told apart by am and pm, and later hours lose 12, so 23:59
    // reads 11:59. Minutes are padded to two digits but hours are not.
    for (const Clock& c :
         {Clock{0, 5, "am 12:05"}, Clock{9, 30, "am 9:30"}, Clock{12, 0, "pm 12:00"}, Clock{23, 59, "pm 11:59"}})
        EXPECT_EQ(GlobalPowerSavingDialog::ClockText(c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
}

}  // namespace
}  // namespace Varnholt::test
