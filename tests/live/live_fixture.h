/*
 * Lets a test stand on both sides of the game's outside world: it sends the platform's reports and
 * the server's replies, and reads what the game asked of each. LiveFixture installs the services
 * and hands over a factory, so the FakePlatform comes into being when the game asks for its
 * platform, and the platform pointer is null until then. Requests to it end up in its calls list,
 * and Heard() carries reports back to the registered listener. Nothing runs between frames by
 * itself: Frames and Seconds drive the application, and each frame polls the scripted HTTP client.
 */
#pragma once
// A fresh application over the built game content, as the boot scene leaves it for the login phase:
// the theme, the UI root with drawing off, the back key, the device strings in English, a preference
// store, a hand-moved clock, a scripted HTTP client, the server client, and a platform the test drives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/settings/preference_store.h"
#include "data/content_folder.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/manual_clock.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/batch_renderer.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/ui_system.h"
#include "live/game_pot_manager.h"
#include "net/orv_server_manager.h"
#include "net/scripted_http_client.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::test {

/// A platform whose calls are written down and whose reports the test sends.
class FakePlatform final : public GamePlatform {
public:
    void Initialize() override { calls.push_back("initialise"); }
    // Held weakly, so the fake does not keep the listener alive; its owner is on the game's side.
    void SetListener(std::weak_ptr<GamePlatformListener> heard) override { listener = std::move(heard); }
    void SetAutoAgree(bool on) override { calls.push_back(on ? "auto agree on" : "auto agree off"); }
    PlatformLoginType GetLastLoginType() const override { return last; }
    void Login(PlatformLoginType provider) override {
        calls.push_back("login " + std::to_string(static_cast<int>(provider)));
    }
    // Keeps the callback without adding to calls; the test decides when the logout is finished by
    // calling it.
    void Logout(LogoutCallback done) override { logout = std::move(done); }
    void DeleteMember() override { calls.push_back("delete"); }
    // Just written down: push keeps its old values, unlike in SetPushAdStatus and the
    // three-argument form.
    void SetPushStatus(bool on) override { calls.push_back(std::string("push ") + (on ? "on" : "off")); }
    void SetPushNightStatus(bool on) override { calls.push_back(std::string("night ") + (on ? "on" : "off")); }
    void SetPushAdStatus(bool on) override {
        push.ad = on;
        calls.push_back(std::string("ad ") + (on ? "on" : "off"));
    }
    // Replaces the whole state and makes it known, so GetPushStatus has an answer from here on.
    // Off, on, on is written as "push status 011".
    void SetPushStatus(bool enable, bool night, bool ad) override {
        push = {enable, night, ad};
        known = true;
        calls.push_back(std::string("push status ") + (enable ? "1" : "0") + (night ? "1" : "0") + (ad ? "1" : "0"));
    }
    std::optional<PlatformPushStatus> GetPushStatus() const override {
        return known ? std::optional<PlatformPushStatus>(push) : std::nullopt;
    }
    std::vector<PlatformLoginType> GetLinkedList() const override { return linked; }
    void CreateLinking(PlatformLoginType provider) override {
        calls.push_back("link " + std::to_string(static_cast<int>(provider)));
    }
    void ShowWebView(const std::string& address) override { calls.push_back("web " + address); }
    void Purchase(const std::string& storeProductId) override { calls.push_back("purchase " + storeProductId); }
    void GetPurchaseDetailListAsync(PurchaseDetailsCallback done) override {
        calls.push_back("purchase details");
        details = std::move(done);
    }

    // Needs a listener that is set and still alive. The lock is a temporary, so the returned
    // reference is good just as long as the listener's owner keeps it.
    GamePlatformListener& Heard() { return *listener.lock(); }

    std::vector<std::string> calls;
    std::weak_ptr<GamePlatformListener> listener;
    PlatformLoginType last = PlatformLoginType::None;
    PlatformPushStatus push;
    bool known = false;
    std::vector<PlatformLoginType> linked;
    LogoutCallback logout;
    PurchaseDetailsCallback details;
};

class LiveFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kTheme = "ContentResources/GlobalContent";

    LiveFixture() {
        std::filesystem::path content =
            engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests");
        ContentFolder::Provide(*app, content);
        AssetBundleManager::Install(*app, content);
        // Both files lie in this test's own temporary folder, so no preference carries over from
        // one test to another.
        PreferenceStore::Install(*app, folder / "preferences.db", folder / "secret.key");
        app->ProvideService<engine::HttpClient>(http);
        app->ProvideService<engine::Clock>(clock);
        // Answers given to the scripted client are handed on here, which is why a test runs a
        // frame after answering.
        app->AddSystem(engine::Phase::Results, [this] { http->Poll(); });
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(*app);
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor. The theme is loaded only if its package could be added.
        EXPECT_TRUE(templates->AddSharedPackage(kTheme) && templates->LoadTheme(kTheme, "Theme"));
        manager = &BuildUIRoot(*app);
        backKey = AOSBackBtnManager::Instance().GetIfAlive();
        backKey->Initialize();
        TableManager::Instance()->LoadDeviceLocalString();
        LocalStringManager::Instance()->ChangeLocalize(LocalizeType::English);
        server = OrvServerManager::Instance().GetIfAlive();
        GamePotManager::SetPlatformFactory(*app, [this](engine::Application&) {
            auto made = std::make_unique<FakePlatform>();
            // The raw pointer is taken before ownership passes to the caller, so platform is valid
            // for as long as that owner keeps the fake.
            platform = made.get();
            return made;
        });
    }
    // Runs before the members are destroyed, while the application still exists.
    ~LiveFixture() override { Define::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one. The manual clock is not moved here.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Press and release get a frame each, so the key is up again before the next Back().
    void Back() {
        ui.GetInput().Push(engine::InputEvent::KeyPress(engine::Key::Escape));
        Frames(1);
        ui.GetInput().Push(engine::InputEvent::KeyRelease(engine::Key::Escape));
        Frames(1);
    }
    // The path starts below a layer. The layers are searched in the order listed and the first
    // match wins; a layer that is gone is skipped.
    engine::GameObject* Find(std::string_view path) const {
        for (const engine::Ref<engine::GameObject>& root :
             {manager->screenCanvasPowerSavingContent, manager->screenCanvasGlobalContent,
              manager->screenCanvasContent})
            if (engine::GameObject* layer = root.GetIfAlive())
                if (engine::GameObject* found = layer->Find(path)) return found;
        return nullptr;
    }
    // An active object under an inactive parent counts as hidden, and so does null.
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    std::string Text(std::string_view key) const { return LocalStringManager::Instance()->GetLocalString(key); }

    // Declared before the application, and so destroyed after it: the folder outlives whatever the
    // application keeps open in it.
    engine::test::TempFolder folder;
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    engine::BatchRenderer renderer{nullptr};
    engine::UISystem ui{*app, renderer};
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'700'000'000.0);
    UIManager* manager = nullptr;
    AOSBackBtnManager* backKey = nullptr;
    OrvServerManager* server = nullptr;
    FakePlatform* platform = nullptr;
};

}  // namespace Varnholt::test
