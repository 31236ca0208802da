// Another player's profile: the lookup's two requests, one at a time and given up when unanswered; the
// cache, which the empty profile never answers; replies that lack parts; the panel with its cards and names
// as written; and blocking from it, then unblocking from the block list.

#include <gtest/gtest.h>

#include "app/util/number_text.h"
#include "base/json_value.h"
#include "base/log_capture.h"
#include "engine/platform/manual_clock.h"
#include "engine/ui/label.h"
#include "live/chat/chat_data_manager.h"
#include "net/orv_server_manager.h"
#include "net/scripted_http_client.h"
#include "player/equipment/equip_data_manager.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"
#include "ui/global/global_profile_lookup.h"
#include "ui/global/other_user_info_builder.h"
#include "ui/global/ui_block_user_list.h"
#include "ui/global/ui_other_player_info.h"
#include "ui/growth/cards/ui_skill_element.h"

namespace Varnholt::global_profile_test {

constexpr std::string_view kPanel = "GlobalPopupDialog/View/Profile/Panel";
constexpr int kSelf = 1;
// The last two bytes are the UTF-8 form of U+00C3. The replies write the same character as a JSON
// escape, and both must end up as the same text.
const std::string kRook = "<#FF0000FF>Rook</color>\xC3\x83";  // markup, and a character outside ASCII

// A player who wears 1110 at level 5 and owns 1230; a knight who also "wears" an unknown piece and one the
// player reply leaves out, has a deck-2 skill and unknown skill and ally ids, and an unknown stat.
const std::string kPlayerReply = R"({"player":{"player_uid":7,"player_name":")" +
                                 std::string("<#FF0000FF>Rook</color>\\u00c3") +
                                 R"(","selected_char_uid":70},
        "equip_list":[{"equip_id":1110,"equip_level":5},{"equip_id":1230,"equip_level":2}],
        "skill_list":[{"skill_id":10013,"skill_level":3},{"skill_id":10009,"skill_level":1}],
        "ally_list":[{"ally_id":3,"ally_level":4}]})";
// One entry of each list should survive: piece 1110, skill 10013 and ally 3. Piece 1330 is missing
// from the player reply, skill 10009 is in the second deck, and 9999, 99999 and 77 are unknown
// ids. No levels are given here, so they have to come from the player reply.
const std::string kKnightReply = R"({"knight":{"char_uid":70},
        "knight_equip_list":[{"equip_id":1110},{"equip_id":9999},{"equip_id":1330}],
        "knight_skill_list":[{"skill_deck_id":1,"skill_id":10013},{"skill_deck_id":2,"skill_id":10009},
                             {"skill_deck_id":1,"skill_id":99999}],
        "knight_ally_list":[{"ally_deck_id":1,"ally_id":3},{"ally_deck_id":1,"ally_id":77}],
        "knight_stat_list":[{"stat_id":101,"stat_value":100},{"stat_id":102,"stat_value":150},
                            {"stat_id":201,"stat_value":1000},{"stat_id":202,"stat_value":100},
                            {"stat_id":555,"stat_value":9}]})";

class GlobalProfileTest : public test::GlobalContentFixture {
protected:
    // The scripted client and the manual clock are put in place before a test sends anything, so
    // no request leaves the process.
    GlobalProfileTest() {
        test::RegisterShippedCharts(*app);
        app->ProvideService<engine::HttpClient>(http);
        app->ProvideService<engine::Clock>(clock);
        // The client is polled once a frame, so an answer given by a test takes effect only when
        // frames run after it.
        app->AddSystem(engine::Phase::Results, [this] { http->Poll(); });
        server = OrvServerManager::Instance().GetIfAlive();
        PlayerInfo_ServerData me;
        me.player_uid = kSelf;
        me.player_name = "Aldric";
        me.selected_char_uid = 10;
        // The signed-in player is uid 1, which is what makes a profile of kSelf the player's own
        // in the block test.
        server->SetPlayerInfoData(me);
        ChatDataManager::Instance();
        panel = Global("GlobalPopupDialog/View/Profile")->GetComponent<UIOtherPlayerInfo>();
    }

    /// The requests sent to a path, in order.
    std::vector<std::size_t> SentTo(std::string_view path) const {
        // Gives positions in the list of all sent requests, which is what Answer and BodyInt take.
        // Comparing the end of the URL leaves the server's address out of it.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < http->sent.size(); ++i)
            if (http->sent[i].request.url.ends_with(path)) found.push_back(i);
        return found;
    }
    std::int64_t BodyInt(std::size_t index, std::string_view key) const {
        std::optional<base::JsonValue> body = base::JsonValue::Parse(http->sent.at(index).request.body);
        // The -1 stays when the body doesn't parse or lacks the key. No test expects -1, so either
        // case fails the comparison.
        std::int64_t value = -1;
        if (auto member = body ? body->Member(key) : std::nullopt) member->Read(value);
        return value;
    }
    // Answers one request and runs two frames. A request that follows from the reply is in the
    // sent list on return, so tests address it by the next index.
    void Answer(std::size_t index, const std::string& body) {
        http->Answer(index, test::ScriptedHttpClient::Ok(body));
        Frames(2);
    }
    /// Opens uid 7's profile from the two replies above.
    void OpenRook() {
        // The next request will have this index. The profile must not be cached yet, since a
        // cached one sends nothing and there would be nothing to answer.
        std::size_t before = http->sent.size();
        GlobalContent::ShowOtherPlayerInfo(7);
        Answer(before, kPlayerReply);
        // A failed ASSERT leaves only this helper and not the test that called it, so tests check
        // for themselves that the panel is shown.
        ASSERT_EQ(http->sent.size(), before + 2) << "the knight request follows the player reply";
        Answer(before + 1, kKnightReply);
    }
    // Texts of the notices still on screen, oldest first. Earlier ones stay in the list until
    // their time is up, so tests compare counts or look at the last entry.
    std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (const auto& line : Global("GlobalNoticeDialog/View/Lines")->Children())
            if (line->ActiveInHierarchy())
                texts.push_back(line->Find("Message")->GetComponent<engine::Label>()->Text());
        return texts;
    }
    engine::Label* Label(std::string_view path) const {
        return Global(fmt::format("{}/{}", kPanel, path))->GetComponent<engine::Label>();
    }
    std::size_t CardsShown(std::string_view row) const {
        std::size_t shown = 0;
        // Unused cards stay in the row as inactive children, so the child count would be too high.
        // Each active card adds 1.
        for (const auto& card : Global(fmt::format("{}/Window/Frame/Content/Cards/{}/Row", kPanel, row))->Children())
            shown += card->ActiveSelf();
        return shown;
    }
    engine::Button* BlockButton() const {
        return Global(fmt::format("{}/Window/Frame/Content/Summary/Block", kPanel))->GetComponent<engine::Button>();
    }

    std::shared_ptr<test::ScriptedHttpClient> http = std::make_shared<test::ScriptedHttpClient>();
    // The clock starts at a fixed time, so what is read through this service doesn't depend on the
    // machine.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'700'000'000.0);
    OrvServerManager* server = nullptr;
    UIOtherPlayerInfo* panel = nullptr;
};

TEST_F(GlobalProfileTest, TheLookupAsksForThePlayerThenTheKnightAndShowsWhatTheRepliesHold) {
    ASSERT_NE(panel, nullptr);
    GlobalContent::ShowOtherPlayerInfo(-1);
    EXPECT_TRUE(http->sent.empty()) << "-1 is nobody";

    GlobalContent::ShowOtherPlayerInfo(7);
    // The second call is dropped and not queued: just one loading notice appears, and no request
    // for uid 8 has been sent by the time the total is checked near the end.
    GlobalContent::ShowOtherPlayerInfo(8);
    ASSERT_EQ(SentTo("api/v1/player-get-all"), std::vector<std::size_t>{0}) << "one lookup at a time";
    EXPECT_EQ(BodyInt(0, "player_uid"), 7);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Common_Message_Loading_OtherPlayer"});
    Answer(0, kPlayerReply);
    ASSERT_EQ(SentTo("api/v1/knight-get-all"), std::vector<std::size_t>{1});
    EXPECT_EQ(BodyInt(1, "player_uid"), 7);
    // The knight's id is the selected_char_uid of the player reply, which is why the two requests
    // can't go out together.
    EXPECT_EQ(BodyInt(1, "char_uid"), 70);
    // The player reply alone opens nothing; the panel waits for both halves.
    EXPECT_FALSE(panel->IsShown());
    Answer(1, kKnightReply);
    ASSERT_TRUE(panel->IsShown());

    const OtherUserInfo& shown = panel->Shown();
    EXPECT_EQ(shown.Uid, 7);
    ASSERT_EQ(shown.EquipInfo.size(), 1u) << "an unknown piece and one the player reply lacks are left out";
    EXPECT_EQ(shown.EquipInfo[0].Id, 1110);
    // The level is the one from the player reply, as the knight reply names only the id.
    EXPECT_EQ(shown.EquipInfo[0].Level, 5);
    ASSERT_EQ(shown.SkillInfo.size(), 1u) << "first deck, owned and known only";
    EXPECT_EQ(shown.SkillInfo[0].Id, 10013);
    EXPECT_EQ(shown.SkillInfo[0].Level, 3);
    ASSERT_EQ(shown.AllyInfo.size(), 1u);
    EXPECT_EQ(shown.AllyInfo[0].AllyLv, 4);
    // The worn sword's stat (its attack share) joins the knight's; the shares scale the flat totals.
    const EquipData* sword = EquipDataManager::Instance()->GetEquipmentData(1110);
    ASSERT_NE(sword, nullptr);
    // The formula below adds the sword's value to the attack share, stat 102. If the chart gave
    // the sword another stat, the expected number would mean nothing, so the test stops here.
    ASSERT_EQ(sword->StatID, 102);
    // The sword's value is read from the chart, so the test holds when the chart's numbers change.
    double swordShare = EquipDataManager::Instance()->GetEquipStatValue(&shown.EquipInfo[0]);
    EXPECT_GT(swordShare, 0);
    // With a flat attack of 100 and a share of 150 plus the sword's s, this is 100 * (150 + s) /
    // 100 = 150 + s. Health has no worn piece to add: 1000 * 100 / 100 = 1000.
    EXPECT_DOUBLE_EQ(shown.ATK, 100 * ((150 + swordShare) * 0.01));
    EXPECT_DOUBLE_EQ(shown.HP, 1000);

    EXPECT_EQ(Label("Window/Frame/Content/Summary/Name")->Shown(), kRook) << "a name shows as it is written";
    EXPECT_EQ(Label("Window/Frame/Content/Summary/Attack/Value")->Text(), Util::GetAlphabetNumber(shown.ATK));
    EXPECT_EQ(Label("Window/Frame/Content/Summary/Health/Value")->Text(), Util::GetAlphabetNumber(1000));
    EXPECT_EQ(CardsShown("Equipment"), 1u);
    EXPECT_EQ(CardsShown("Skills"), 1u);
    EXPECT_EQ(CardsShown("Allies"), 1u);
    EXPECT_FALSE(Global(fmt::format("{}/Window/Frame/Content/Cards/Skills/None", kPanel))->ActiveSelf());
    auto* skill = Global(fmt::format("{}/Window/Frame/Content/Cards/Skills/Row", kPanel))
                      ->Children()[0]
                      ->GetComponent<UISkillElement>();
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->m_amountGaugeGroup->ActiveSelf()) << "a profile shows no copies held";

    // The back key closes the panel; the same player again is shown from the cache without a request.
    Back();
    EXPECT_FALSE(panel->IsShown());
    GlobalContent::ShowOtherPlayerInfo(7);
    Frames(1);
    // The count is still 2, the two requests of the first lookup.
    EXPECT_EQ(http->sent.size(), 2u);
    EXPECT_TRUE(panel->IsShown());
    // The panel was opened a second time, now from the cache, and closes by its button instead of
    // the key. Both ways must leave the stack empty.
    Global(fmt::format("{}/Window/Frame/Close", kPanel))->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(stack->Count(), 0u) << "the close button takes the panel's back-key entry back";
}

TEST_F(GlobalProfileTest, FailedOrIncompleteRepliesEndTheWaitWithTheFailureNoticeAndKeepTheCache) {
    LogCapture log;
    // The empty cache answers no uid, not even 0: that is asked for like any other.
    GlobalContent::ShowOtherPlayerInfo(0);
    ASSERT_EQ(SentTo("api/v1/player-get-all").size(), 1u);
    EXPECT_FALSE(panel->IsShown());
    Answer(0, R"({"error_code":3,"error_message":"no such player"})");
    // New lines go to the bottom, so the last text is the newest notice.
    EXPECT_EQ(Notices().back(), "Common_Message_Loading_Fail");

    // Each case breaks the lookup at a later point: no player in the reply, no knight to ask for
    // because its id is 0, and a knight request that is refused.
    struct Case {
        const char* name;
        std::string player;
        std::string knight;  // empty: no knight request is expected
    };
    for (const Case& c :
         {Case{"no player record", R"({"equip_list":[]})", ""},
          Case{"a player without a knight", R"({"player":{"player_uid":8,"selected_char_uid":0}})", ""},
          Case{"a refused knight", R"({"player":{"player_uid":8,"selected_char_uid":80}})", R"({"error_code":3})"}}) {
        SCOPED_TRACE(c.name);
        // Notices from earlier cases are still up: a plain one lasts 2 s, or 120 frames, and the
        // whole loop runs only a few. The check therefore counts what this case adds.
        std::size_t notices = Notices().size();
        std::size_t first = http->sent.size();
        GlobalContent::ShowOtherPlayerInfo(8);
        Answer(first, c.player);
        // A lookup that fails at the player reply sends one request, and one that gets as far as
        // the knight sends two.
        ASSERT_EQ(http->sent.size(), first + (c.knight.empty() ? 1 : 2));
        if (!c.knight.empty()) Answer(first + 1, c.knight);
        EXPECT_EQ(Notices().size(), notices + 2) << "the loading notice, then the failure";
        EXPECT_FALSE(panel->IsShown());
    }

    // A reply with no lists at all still makes a profile: a name, zero totals, and every row saying so.
    OpenRook();
    // The panel now holds a profile with one card in each row, so the zero counts below also show
    // that a new profile clears the cards of the last one.
    std::size_t first = http->sent.size();
    GlobalContent::ShowOtherPlayerInfo(9);
    Answer(first, R"({"player":{"player_uid":9,"player_name":"","selected_char_uid":90}})");
    Answer(first + 1, R"({})");
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Shown().Uid, 9);
    EXPECT_EQ(panel->Shown().ATK, 0);
    EXPECT_EQ(CardsShown("Equipment") + CardsShown("Skills") + CardsShown("Allies"), 0u);
    for (const char* row : {"Equipment", "Skills", "Allies"})
        EXPECT_TRUE(Global(fmt::format("{}/Window/Frame/Content/Cards/{}/None", kPanel, row))->ActiveSelf()) << row;

    // A failure later leaves that profile cached.
    first = http->sent.size();
    GlobalContent::ShowOtherPlayerInfo(10);
    Answer(first, R"({"error_code":3})");
    GlobalContent::ShowOtherPlayerInfo(9);
    Frames(1);
    // The one new request was for uid 10. The refused lookup neither replaced nor emptied what was
    // cached.
    EXPECT_EQ(http->sent.size(), first + 1) << "9 comes from the cache";
}

TEST_F(GlobalProfileTest, ALookupWaitsForItsAnswerAndAnHttpErrorEndsItWithTheFailNotice) {
    http->responder = {};
    GlobalContent::ShowOtherPlayerInfo(7);
    // These are 3600 frames without an answer. The lookup is still open afterwards, so the call
    // for uid 8 is dropped.
    Seconds(60);
    GlobalContent::ShowOtherPlayerInfo(8);
    EXPECT_EQ(SentTo("api/v1/player-get-all").size(), 1u) << "still waiting: there is no time-out";
    // The server client gives the request up and says so, which ends the lookup.
    http->Answer(0, test::ScriptedHttpClient::Status(500));
    Frames(1);
    // From here the indices are: 1 and 2 for the player and knight requests of this lookup, 3 and
    // 4 for those of the next.
    GlobalContent::ShowOtherPlayerInfo(8);
    ASSERT_EQ(SentTo("api/v1/player-get-all").size(), 2u) << "the failed lookup let the next one go";
    Answer(1, R"({"player":{"player_uid":8,"player_name":"Tamsin","selected_char_uid":80}})");
    // An unreadable knight reply is given up as well.
    Answer(2, R"({"error_code":"x"})");
    EXPECT_FALSE(panel->IsShown());
    GlobalContent::ShowOtherPlayerInfo(8);
    // Uid 8 is asked for again from the start. The player half that did arrive was not cached when
    // the knight half failed.
    ASSERT_EQ(SentTo("api/v1/player-get-all").size(), 3u);
    Answer(3, R"({"player":{"player_uid":8,"player_name":"Tamsin","selected_char_uid":80}})");
    // An empty object is a readable reply without lists and completes the profile, unlike the one
    // above, whose error code is not a number.
    Answer(4, R"({})");
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Shown().Name, "Tamsin");
}

TEST_F(GlobalProfileTest, TheBlockButtonBlocksThePlayerOnShowAndTheBlockListUnblocksThem) {
    OpenRook();
    ASSERT_TRUE(panel->IsShown());
    // The button is live because uid 7 is neither the player nor on the block list; the two checks
    // for a dead button below cover those cases.
    ASSERT_TRUE(BlockButton()->Interactable());
    BlockButton()->Click();
    BlockButton()->Click();  // one request at a time
    ASSERT_EQ(SentTo("api/v1/player-chat-block").size(), 1u);
    std::size_t block = SentTo("api/v1/player-chat-block")[0];
    EXPECT_EQ(BodyInt(block, "block_player_uid"), 7);
    // The reply carries the whole block list and not just the change, so what it holds becomes the
    // list.
    Answer(block, R"({"player_chat_block_list":[{"player_uid":1,"block_player_uid":7,"block_player_name":")" +
                      std::string("<#FF0000FF>Rook</color>\\u00c3") + R"("}]})");
    EXPECT_TRUE(ChatDataManager::Instance()->IsBlockUser(7));
    EXPECT_FALSE(BlockButton()->Interactable()) << "a blocked player can't be blocked again";

    auto* list = Global("GlobalPopupDialog/View/BlockList")->GetComponent<UIBlockUserList>();
    // No frame runs between the message and the row check, so the list must be filled while the
    // message is handled.
    app->GetBus().Send(Event::VisibleBlockUserUIMsg{true});
    ASSERT_EQ(list->Rows().size(), 1u);
    UIBlockUserElement* row = list->Rows()[0].GetIfAlive();
    EXPECT_EQ(row->m_name->Shown(), kRook);
    row->m_unBlockBtn->Click();
    // The call to at throws when nothing was sent, so a click that does nothing fails here and not
    // further down.
    std::size_t unblock = SentTo("api/v1/player-chat-unblock").at(0);
    EXPECT_EQ(BodyInt(unblock, "unblock_player_uid"), 7);
    // Uid 7 is unblocked by being absent from the new list; the reply doesn't name it.
    Answer(unblock, R"({"player_chat_block_list":[]})");
    EXPECT_FALSE(ChatDataManager::Instance()->IsBlockUser(7));
    // The profile of uid 7 has been open the whole time, so its button has to follow the change
    // without being opened again.
    EXPECT_TRUE(BlockButton()->Interactable());

    // The player's own profile can't be blocked.
    std::size_t first = http->sent.size();
    // The player's own profile goes through the same two requests as any other; what differs is
    // the button.
    GlobalContent::ShowOtherPlayerInfo(kSelf);
    Answer(first, R"({"player":{"player_uid":1,"player_name":"Aldric","selected_char_uid":10}})");
    Answer(first + 1, R"({})");
    EXPECT_EQ(panel->Shown().Uid, kSelf);
    EXPECT_FALSE(BlockButton()->Interactable());
}

TEST_F(GlobalProfileTest, ABlockOrUnblockWaitsForItsAnswerAndAnHttpErrorFreesTheNext) {
    LogCapture log;
    ChatDataManager* chat = ChatDataManager::Instance().GetIfAlive();
    const std::string brun = R"({"player_uid":1,"block_player_uid":8,"block_player_name":"Brun"})";
    chat->API_Player_Chat_BlockRequest(7);
    Seconds(60);
    // The first request is still open, so this one is dropped. It has to be made again below,
    // after the failure.
    chat->API_Player_Chat_BlockRequest(8);
    EXPECT_EQ(SentTo("api/v1/player-chat-block").size(), 1u) << "still waiting: there is no time-out";
    http->Answer(SentTo("api/v1/player-chat-block").at(0), test::ScriptedHttpClient::Status(500));
    Frames(1);
    EXPECT_FALSE(chat->Busy()) << "the server client answered the given-up request with a failure";
    // A failed request changes nothing in the list: uid 7 counts as blocked only once a reply says
    // so.
    EXPECT_FALSE(chat->IsBlockUser(7));
    chat->API_Player_Chat_BlockRequest(8);
    ASSERT_EQ(SentTo("api/v1/player-chat-block").size(), 2u);
    Answer(SentTo("api/v1/player-chat-block")[1], R"({"player_chat_block_list":[)" + brun + "]}");
    EXPECT_TRUE(chat->IsBlockUser(8));
    EXPECT_FALSE(chat->Busy());

    // An unblock whose reply does not read leaves the player blocked and the next request free to go.
    chat->API_Player_Chat_UnBlockRequest(8);
    // The list is a number here where an array is expected, so the reply can't be read and the old
    // list, with uid 8 in it, stays.
    Answer(SentTo("api/v1/player-chat-unblock").at(0), R"({"player_chat_block_list":7})");
    EXPECT_TRUE(chat->IsBlockUser(8));
    EXPECT_FALSE(chat->Busy());
}

TEST_F(GlobalProfileTest, AttackAndHealthAreTheFlatStatTimesItsShareAndALaterEntryOfAKindWins) {
    struct Case {
        const char* name;
        std::vector<KnightStatInfo_ServerData> stats;
        double atk, hp;
    };
    // The totals are flat * share / 100. In the second case attack is 500 * 0 / 100 = 0 and health
    // 80 * 50 / 100 = 40. In the third, 20 * 200 / 100 = 40, where the first entry would have
    // given 20 and the sum of both 60. A missing stat counts as 0.
    for (const Case& c : {
             Case{"no stats", {}, 0, 0},
             Case{"an attack share of 0 shows no attack",
                  {{70, 101, 500}, {70, 102, 0}, {70, 201, 80}, {70, 202, 50}},
                  0,
                  40},
             Case{"a later entry replaces an earlier one", {{70, 101, 10}, {70, 101, 20}, {70, 102, 200}}, 40, 0},
             Case{"unknown stats count for nothing", {{70, 9999, 7}, {70, 101, 10}, {70, 102, 100}}, 10, 0},
         }) {
        SCOPED_TRACE(c.name);
        // The builder is called directly with hand-made replies. The player owns no equipment
        // here, so no worn piece adds to the stats.
        PlayerGetAllResponse player;
        // The player record is optional in the reply and must be given a value before its fields
        // are written.
        player.player = PlayerInfo_ServerData{};
        player.player->player_uid = 7;
        KnightGetAllResponse knight;
        knight.knight_stat_list = c.stats;
        OtherUserInfo info;
        info.EquipInfo.push_back({1110, 1, 1, false});  // emptied by the build
        BuildOtherUserInfo(info, player, knight);
        EXPECT_DOUBLE_EQ(info.ATK, c.atk);
        EXPECT_DOUBLE_EQ(info.HP, c.hp);
        EXPECT_TRUE(info.EquipInfo.empty());
        EXPECT_EQ(info.Uid, 7);
    }
}

TEST_F(GlobalProfileTest, AnyNameIsShownLiterallyAndHarmlessly) {
    // The names are an empty one, one far wider than the panel would expect, one with bytes that
    // UTF-8 never uses followed by markup, and one with stray tags and a format placeholder.
    for (const std::string& name :
         {std::string(), std::string(400, 'W'), std::string("\xFF\xFE<#00FF00FF>x"), std::string("<b></color>{0}")}) {
        // The message goes straight to the panel, without the lookup, so the name reaches it byte
        // for byte and needs no JSON form.
        Event::ShowOtherPlayerInfoMsg msg;
        msg.userInfo.Uid = 7;
        msg.userInfo.Name = name;
        app->GetBus().Send(msg);
        Frames(1);
        engine::Label* label = Label("Window/Frame/Content/Summary/Name");
        // The label must be in literal mode and hold the name unchanged, so neither the tags nor
        // the placeholder may be acted on or stripped.
        EXPECT_TRUE(label->Literal());
        EXPECT_EQ(label->Text(), name);
        EXPECT_TRUE(panel->IsShown());
    }
}

}  // namespace Varnholt::global_profile_test
