// Option toggles: defaults, storing and reading back, listeners, the push pair, and the frame rate.

#include "app/settings/game_setting_manager.h"

#include "app/app_fixture.h"
#include "app/settings/preference_store.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"

namespace Varnholt::test {
namespace {

// Runs the option manager inside an application whose preferences are kept in the fixture's
// folder. Between them the tests follow one change to each place it can reach: the manager's
// answer from IsOn, the listener of that button, the stored integer and the target frame rate.
// Restart swaps the application but keeps the folder, so what the new manager knows has to come
// from the store. The push pair takes another path: a change only sends a request through the
// bridge, and SetPushState later makes it real.
class GameSettingManagerTest : public AppFixture {
protected:
    GameSettingManagerTest() { Install(); }
    // The store is bound to one application, so a new application needs this again before a test
    // asks for the manager. The same two paths on both runs are what let the second application
    // read the first one's values.
    void Install() { PreferenceStore::Install(*app, folder.root / "preferences.db", folder.root / "secret.key"); }
    /// A fresh application on the same store, as after a restart.
    void Restart() {
        // The old application goes before the new one is built. Assigning the new one directly
        // would construct it while the old one still existed.
        app.reset();
        app = std::make_unique<engine::Application>();
        Install();
    }
    int FrameRate() { return engine::DisplaySettings::Of(*app).TargetFrameRate(); }
};

struct Listener {
    int calls = 0;
    void Changed() { ++calls; }
};

TEST_F(GameSettingManagerTest, AFreshInstallHasTheDefaultsAndSixty) {
    engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
    const std::pair<GameSettingBtn, bool> defaults[] = {
        {GameSettingBtn::BGSound, true},
        {GameSettingBtn::FXSound, true},
        {GameSettingBtn::VisibleDamageFont, true},
        {GameSettingBtn::LowSpecMode, false},
        {GameSettingBtn::PowerSavingMode, false},
        {GameSettingBtn::ChangeLanguage, false},
        {GameSettingBtn::Push, false},
        {GameSettingBtn::PushNight, false},
        {GameSettingBtn::Max, true},
    };
    for (const auto& [button, on] : defaults) EXPECT_EQ(settings->IsOn(button), on) << static_cast<int>(button);
    EXPECT_EQ(FrameRate(), 60);
}

TEST_F(GameSettingManagerTest, TogglesAreStoredToldAndReadBackAfterARestart) {
    // The delegates hold the addresses of these two, and language is never removed from its
    // button. Both are therefore declared outside the block, to outlive the manager that Restart
    // takes down.
    Listener low, language;
    {
        engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
        settings->AddListener(GameSettingBtn::LowSpecMode, UpdateDelegate(&low, &Listener::Changed));
        settings->AddListener(GameSettingBtn::ChangeLanguage, UpdateDelegate(&language, &Listener::Changed));
        settings->ChangeGameOption(GameSettingBtn::LowSpecMode);
        EXPECT_TRUE(settings->IsOn(GameSettingBtn::LowSpecMode));
        EXPECT_EQ(low.calls, 1);
        EXPECT_EQ(language.calls, 0);
        EXPECT_EQ(FrameRate(), 30) << "at once";
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(PreferenceStore::Of(*app)->Plain().GetInt("LowSpecMode", -1), 1);
        // Turns FXSound from its default true to false, so the check after the restart cannot pass
        // on defaults alone.
        settings->ChangeGameOption(GameSettingBtn::FXSound);
        settings->ChangeGameOption(GameSettingBtn::Max);  // no toggle: nothing

        settings->RemoveListener(GameSettingBtn::LowSpecMode, UpdateDelegate(&low, &Listener::Changed));
        // language was registered for ChangeLanguage, so under LowSpecMode this removal matches
        // nothing and must do no harm.
        settings->RemoveListener(GameSettingBtn::LowSpecMode, UpdateDelegate(&language, &Listener::Changed));
        // Two changes take LowSpecMode from true to false and back, which leaves 30 frames and a
        // stored 1 for the restart.
        settings->ChangeGameOption(GameSettingBtn::LowSpecMode);
        settings->ChangeGameOption(GameSettingBtn::LowSpecMode);
        EXPECT_EQ(low.calls, 1) << "removed";
        EXPECT_EQ(FrameRate(), 30);
    }
    Restart();
    engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
    EXPECT_TRUE(settings->IsOn(GameSettingBtn::LowSpecMode));
    EXPECT_FALSE(settings->IsOn(GameSettingBtn::FXSound));
    EXPECT_TRUE(settings->IsOn(GameSettingBtn::BGSound));
    EXPECT_EQ(FrameRate(), 30) << "the frame rate is set from the stored toggle at start";
}

// Stands in for the platform. It writes each request down as text and leaves its status alone, so
// a request can never pass for a confirmation.
class FakePush : public PushSettings {
public:
    std::optional<PushStatus> GetPushStatus() const override { return status; }
    void RequestPush(bool on) override { asked.push_back(on ? "push on" : "push off"); }
    void RequestNightPush(bool on) override { asked.push_back(on ? "night on" : "night off"); }
    std::optional<PushStatus> status;
    std::vector<std::string> asked;
};

TEST_F(GameSettingManagerTest, PushTogglesChangeOnlyWhenThePlatformConfirms) {
    engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
    settings->ChangeGameOption(GameSettingBtn::Push);  // no bridge: nothing
    EXPECT_FALSE(settings->IsOn(GameSettingBtn::Push));

    auto bridge = std::make_shared<FakePush>();
    // Filled in before the bridge is handed over, because both toggles are read straight
    // afterwards: {true, false} must give Push on and PushNight off.
    bridge->status = PushStatus{true, false};
    settings->SetPushBridge(bridge);
    EXPECT_TRUE(settings->IsOn(GameSettingBtn::Push));
    EXPECT_FALSE(settings->IsOn(GameSettingBtn::PushNight));

    Listener night;
    settings->AddListener(GameSettingBtn::PushNight, UpdateDelegate(&night, &Listener::Changed));
    // PushNight is off, so the change asks for the opposite, "night on".
    settings->ChangeGameOption(GameSettingBtn::PushNight);
    EXPECT_EQ(bridge->asked, std::vector<std::string>{"night on"});
    EXPECT_FALSE(settings->IsOn(GameSettingBtn::PushNight)) << "not before the platform confirms";
    EXPECT_EQ(night.calls, 0);
    // The fake never confirms by itself, so the test does it by hand. This call flips the toggle
    // and takes the listener from 0 to 1.
    settings->SetPushState(GameSettingBtn::PushNight, true);
    EXPECT_TRUE(settings->IsOn(GameSettingBtn::PushNight));
    EXPECT_EQ(night.calls, 1);
    EXPECT_FALSE(PreferenceStore::Of(*app)->Plain().HasKey("PushNight")) << "the platform keeps it";
}

}  // namespace
}  // namespace Varnholt::test
