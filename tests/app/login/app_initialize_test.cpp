// The login phase: the remembered provider signs in at once; a first start walks through consent, the
// push summary and the providers; a new player names the knight; touch to start ends the phase.

#include "app/login/app_initialize.h"

#include <gtest/gtest.h>

#include "app/login/app_initialize_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "live/live_fixture.h"
#include "live/project_notice_content.h"
#include "net/records/account_records.h"

namespace Varnholt {
namespace {

// Plays a whole login through the screen's own buttons, toggles and text field, while platform and
// server events are raised by hand. The constructor brings the phase up, Login() starts it, and
// each test then follows which page of LoginGroup shows. What leaves the phase is read from the
// platform's recorded calls and the requests in http->sent; its end is read from the completed
// counter.
class AppInitializeTest : public test::LiveFixture {
protected:
    AppInitializeTest() {
        // Each test relies on this order: the component is made, then Init, then InitGamePot, and
        // only after that may Login() be called.
        phase = &app->CreateObject("AppInitialize").AddComponent<AppInitialize>();
        phase->Init();
        phase->InitGamePot();
    }

    // Paths are relative to the login screen's root object; objects outside it, such as the check
    // dialog, are looked up with Find instead.
    engine::GameObject* Screen(std::string_view path) const {
        return Find(std::string("AppInitializeUI/") + std::string(path));
    }
    bool Visible(std::string_view path) const { return Shown(Screen(path)); }
    // Click, Toggle and Label use the result without a null check, so the path must exist and
    // carry the matching component.
    void Click(std::string_view path) { Screen(path)->GetComponent<engine::Button>()->Click(); }
    void Toggle(std::string_view path, bool on) { Screen(path)->GetComponent<engine::Toggle>()->SetIsOn(on); }
    std::string Label(std::string_view path) const { return Screen(path)->GetComponent<engine::Label>()->Text(); }
    void Login() {
        // The callback marks the end of the phase, not a successful sign-in. It is counted rather
        // than flagged so that a second call would show.
        phase->DoLogin([this] { ++completed; });
    }
    std::size_t SetNameRequests() const {
        std::size_t count = 0;
        // Only the end of the URL is compared, so the count doesn't depend on the server address;
        // each match adds 1.
        for (const auto& sent : http->sent) count += sent.request.url.ends_with("api/v1/player-set-name");
        return count;
    }

    AppInitialize* phase = nullptr;
    int completed = 0;
};

TEST_F(AppInitializeTest, ARememberedProviderSignsInWithoutConsentOrButtons) {
    // Must be set before Login(), which acts on the remembered provider at once.
    platform->last = PlatformLoginType::Facebook;
    Login();
    // The recorded call carries the provider as its number: 3 for Facebook here, 9 for the guest
    // login in the next test.
    EXPECT_EQ(platform->calls.back(), "login 3");
    EXPECT_FALSE(Visible("LoginGroup"));
    EXPECT_EQ(Label("Notice"), Text("LogIn_Loading_Verification"));
    EXPECT_EQ(Label("Version"), "ver.1.0.5");
}

TEST_F(AppInitializeTest, AFirstStartWalksThroughConsentThePushSummaryAndTheProviders) {
    Login();
    EXPECT_TRUE(Visible("LoginGroup/Terms"));
    EXPECT_FALSE(Visible("LoginGroup/Providers"));
    EXPECT_FALSE(Visible("LoginGroup/Terms/Frame/Agree"));
    EXPECT_TRUE(Visible("LoginGroup/Terms/Frame/AgreeDisabled"));
    // Agree needs both toggles: terms alone keeps it hidden, terms and privacy show it, and taking
    // terms back hides it again.
    Toggle("LoginGroup/Terms/Frame/TermsToggle", true);
    EXPECT_FALSE(Visible("LoginGroup/Terms/Frame/Agree"));
    Toggle("LoginGroup/Terms/Frame/PrivacyToggle", true);
    EXPECT_TRUE(Visible("LoginGroup/Terms/Frame/Agree"));
    Toggle("LoginGroup/Terms/Frame/TermsToggle", false);
    EXPECT_FALSE(Visible("LoginGroup/Terms/Frame/Agree")) << "one toggle off takes the agree button away again";
    Toggle("LoginGroup/Terms/Frame/TermsToggle", true);

    // The two push choices differ on purpose, so that the summary and the status sent later would
    // show them swapped or merged: push off must not turn night push off.
    Toggle("LoginGroup/Terms/Frame/PushToggle", false);
    Toggle("LoginGroup/Terms/Frame/PushNightToggle", true);
    Click("LoginGroup/Terms/Frame/Agree");
    EXPECT_TRUE(Visible("LoginGroup/PushCheck"));
    EXPECT_EQ(
        Label("LoginGroup/PushCheck/Frame/Summary"),
        "2023-11-14\n[Varnholt]\n" + Text("TermsConditions_Push_NO") + "\n" + Text("TermsConditions_PushNight_OK"));
    // Calling the link by hand plays the server's part; the platform call that follows must carry
    // the choices made on the consent page.
    server->links.sendAuthPlayer();
    EXPECT_EQ(platform->calls.back(), "push status 011") << "push off, night on, advertising on";

    Click("LoginGroup/PushCheck/Frame/OK");
    EXPECT_TRUE(Visible("LoginGroup/Providers"));
    EXPECT_TRUE(Visible("LoginGroup/Providers/Frame/Buttons/Facebook"));
    EXPECT_TRUE(Visible("LoginGroup/Providers/Frame/Buttons/Google"));
    EXPECT_TRUE(Visible("LoginGroup/Providers/Frame/Buttons/Guest"));
    EXPECT_FALSE(Visible("LoginGroup/Providers/Frame/Buttons/Apple"));
    // Picking a provider hides the whole login group, not just the page with the buttons.
    Click("LoginGroup/Providers/Frame/Buttons/Guest");
    EXPECT_EQ(platform->calls.back(), "login 9");
    EXPECT_FALSE(Visible("LoginGroup"));
}

TEST_F(AppInitializeTest, ACancelShowsTheProvidersAgainAndAFailureOnlyTheCheckDialog) {
    Login();
    // No provider is remembered here, so consent and the push summary have to be passed before a
    // provider button can be used.
    Toggle("LoginGroup/Terms/Frame/TermsToggle", true);
    Toggle("LoginGroup/Terms/Frame/PrivacyToggle", true);
    Click("LoginGroup/Terms/Frame/Agree");
    Click("LoginGroup/PushCheck/Frame/OK");
    Click("LoginGroup/Providers/Frame/Buttons/Google");
    // Consent was given already, so a cancel leads back to the providers and not to the terms.
    platform->Heard().onLoginCancel();
    EXPECT_TRUE(Visible("LoginGroup/Providers"));
    EXPECT_FALSE(Visible("LoginGroup/Terms"));

    Click("LoginGroup/Providers/Frame/Buttons/Google");
    // A failure leaves the login group hidden; the player is told by the check dialog, which
    // belongs to ProjectNoticeContent and not to this screen.
    platform->Heard().onLoginFailure({PlatformErrorCode::kNetworkError, "down"});
    EXPECT_FALSE(Visible("LoginGroup"));
    EXPECT_TRUE(Shown(Find("ProjectNoticeContent/CheckDialog")));
}

TEST_F(AppInitializeTest, NicknameChecksComeInOrder) {
    struct Case {
        std::string name;
        std::string fault;
    };
    // Matches white space and the four runs of ASCII punctuation around the digits and letters, so
    // a space or "!" is refused while Hangul passes. The raw string keeps the backslashes for the
    // pattern.
    const std::string pattern = R"([\s!-/:-@\[-`{-~])";
    // Names of 2 to 12 characters pass: "A" has 1 and "Abcdefghijklm" 13, while "Ab" and
    // "Abcdefghijkl" sit on the limits. Characters count, not bytes: the full-width ADMIN takes 15
    // bytes but is refused as a prohibited word, not for its length. In "Kn\xC3ght" the byte C3
    // opens a two-byte sequence that "g" can't finish, so the text is broken UTF-8.
    const std::vector<Case> cases{
        {"A", "PlayerNick_Message_CharacterCount"},
        {"Ab", ""},
        {"Abcdefghijkl", ""},
        {"Abcdefghijklm", "PlayerNick_Message_CharacterCount"},
        {"기사단장", ""},
        {"Sir Knight", "PlayerNick_Message_SpecialCharacter"},
        {"Knight!", "PlayerNick_Message_SpecialCharacter"},
        {"ADMIN", "PlayerNick_Message_ProhibitedWords"},
        {"ＡＤＭＩＮ", "PlayerNick_Message_ProhibitedWords"},
        {"", "PlayerNick_Message_CharacterCount"},
        {"<b>Red", "PlayerNick_Message_SpecialCharacter"},
        {"Kn\xC3ght", "PlayerNick_Message_SpecialCharacter"},
        {std::string(5000, 'a'), "PlayerNick_Message_CharacterCount"},
    };
    for (const Case& c : cases) EXPECT_EQ(AppInitializeUI::CheckNickName(c.name, pattern), c.fault) << c.name;
    EXPECT_EQ(AppInitializeUI::CheckNickName("Sir Knight", ""), "") << "no pattern, no character check";
    EXPECT_EQ(AppInitializeUI::CheckNickName("Kn\xFFght", ""), "PlayerNick_Message_SpecialCharacter")
        << "broken UTF-8 is refused even without a pattern";
    EXPECT_EQ(AppInitializeUI::CheckNickName("Knight", "[a-"), "PlayerNick_Message_SpecialCharacter")
        << "a broken pattern refuses rather than letting every name through";
}

TEST_F(AppInitializeTest, ANewPlayerNamesTheKnightOnceAndTouchesToStart) {
    PlayerInfo_ServerData player;
    player.player_uid = 4;
    server->SetPlayerInfoData(player);
    Login();
    // Login() had opened the terms page; this message puts the name page in its place, so the
    // pages of the group don't stack.
    app->GetBus().Send(Event::CreateNickNameMsg{});
    EXPECT_TRUE(Visible("LoginGroup/NickName"));
    EXPECT_FALSE(Visible("LoginGroup/Terms"));
    engine::InputField* field = Screen("LoginGroup/NickName/Frame/Name")->GetComponent<engine::InputField>();
    // One character fails the local check, so nothing is sent; the count of 1 further down would
    // otherwise be 2.
    field->SetText("A");
    Click("LoginGroup/NickName/Frame/Confirm");
    EXPECT_EQ(Label("LoginGroup/NickName/Frame/Error"), Text("PlayerNick_Message_CharacterCount"));
    field->SetText("Aldric");
    EXPECT_FALSE(Visible("LoginGroup/NickName/Frame/Error")) << "typing hides the error";
    Click("LoginGroup/NickName/Frame/Confirm");
    // The second click comes while the first request is still unanswered and must not send
    // another; the frame after it gives requests time to go out.
    Click("LoginGroup/NickName/Frame/Confirm");
    Frames(1);
    EXPECT_EQ(SetNameRequests(), 1u);

    PlayerSetNameResponse refused;
    // A non-zero code means refusal. The player sees the game's own text for a taken name, not the
    // server's "taken".
    refused.error_code = 1;
    refused.error_message = "taken";
    phase->API_Player_Set_NameResponse(refused);
    EXPECT_EQ(Label("LoginGroup/NickName/Frame/Error"), Text("PlayerNick_UI_Overlap"));
    Click("LoginGroup/NickName/Frame/Confirm");
    Frames(1);
    EXPECT_EQ(SetNameRequests(), 1u) << "the refused name is not sent again";
    field->SetText("Aldric2");
    Click("LoginGroup/NickName/Frame/Confirm");
    Frames(1);
    EXPECT_EQ(SetNameRequests(), 2u);

    // Success closes the login group and offers the touch prompt, but the phase isn't over yet:
    // completed stays 0 until the click and then becomes 1.
    app->GetBus().Send(Event::LoginResultMsg{true});
    EXPECT_FALSE(Visible("LoginGroup"));
    EXPECT_TRUE(Visible("TouchToStart"));
    EXPECT_EQ(completed, 0);
    Click("TouchToStart");
    EXPECT_EQ(completed, 1);
}

TEST_F(AppInitializeTest, ReleaseStopsListeningAndTakesTheScreenAway) {
    phase->Release();
    // A destroyed object goes away with the next frame, so the screen is looked up only after one
    // has run.
    Frames(1);
    EXPECT_EQ(Find("AppInitializeUI"), nullptr);
    app->GetBus().Send(Event::LoginResultMsg{true});
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace Varnholt
