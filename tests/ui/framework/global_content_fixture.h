/*
 * Each test gets a fixture whose constructor has already loaded and entered the global content,
 * and from then on time moves only when the test asks for it. Frames steps the application by
 * sixtieths of a second; Seconds and Back are built on it, so routines, motions and key presses
 * advance in fixed steps. Global and Shown then read the result from the object tree by path.
 */
#pragma once
// A fresh application over the built game content with the boot scene's UI root, a UI with drawing off,
// the back key enabled as in the game, and the global content loaded and entered.

#include <gtest/gtest.h>

#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/scenes/contents_loader.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/render/batch_renderer.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt::test {

class GlobalContentFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kShared = "ContentResources/GlobalContent";

    GlobalContentFixture() {
        AssetBundleManager::Install(*app,
                                    engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(*app);
        EXPECT_TRUE(templates->AddSharedPackage(kShared) && templates->LoadTheme(kShared, "Theme"));
        manager = &BuildUIRoot(*app);
        stack = AOSBackBtnManager::Instance().GetIfAlive();
        stack->Initialize();
        Define::EnableBackBtn = true;
        ContentsLoader& contents = *ContentsLoader::Instance();
        bool loaded = false;
        // The load is a routine, so it moves on only as frames run. The loop below stops as soon
        // as the callback has set the flag, or after 30 frames, which is half a second of game
        // time.
        contents.StartRoutine(contents.Load("GlobalContent", [&loaded](engine::GameObject&) { loaded = true; }));
        for (int i = 0; i < 30 && !loaded; ++i) Frames(1);
        EXPECT_TRUE(loaded) << "the global content loads";
        IContent::RequestContentEnter<GlobalContent>();
        Frames(1);
    }
    // EnableBackBtn is static and outlives the application, so it would carry over into the next
    // test of the same process.
    ~GlobalContentFixture() override { Define::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }
    // Adding a half before the cut rounds to the nearest frame: 0.25 s becomes 15.5 and so 15
    // frames. A product that lands just under a whole number doesn't lose a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    void Back() {
        ui.GetInput().Push(engine::InputEvent::KeyPress(engine::Key::Escape));
        Frames(1);
        ui.GetInput().Push(engine::InputEvent::KeyRelease(engine::Key::Escape));
        Frames(1);
    }
    /// An object of the global layer, or of the screen layer (the dungeon fade), by path; or null.
    engine::GameObject* Global(std::string_view path) const {
        // The global layer is searched first and wins if both layers have the path.
        for (const engine::Ref<engine::GameObject>& root :
             {manager->screenCanvasGlobalContent, manager->screenCanvasContent})
            if (engine::GameObject* layer = root.GetIfAlive())
                if (engine::GameObject* found = layer->Find(path)) return found;
        return nullptr;
    }
    // Null counts as not shown, so a false result can also mean that the path found nothing.
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

    // The order of these members matters: the UI is built from the application and the renderer,
    // so both must be declared before it, and they are destroyed after it.
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    engine::BatchRenderer renderer{nullptr};
    engine::UISystem ui{*app, renderer};
    UIManager* manager = nullptr;
    AOSBackBtnManager* stack = nullptr;
};

}  // namespace Varnholt::test
