// The driver's pages start as the game does: the global content is in before their dialogs open, so that
// the dialogs' tabs wear the shared look.

#include <gtest/gtest.h>

#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/scenes/contents_loader.h"
#include "drive/growth_page.h"
#include "drive/hud_page.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/render/batch_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "ui/framework/content_dialog_opener.h"
#include "ui/framework/ui_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt::Drive {
namespace {

// Only the texture and its rectangle are compared. Other fields, such as ppu, are left out, so two
// sprites cut from the same place count as equal.
bool SameSprite(const engine::Sprite& a, const engine::Sprite& b) {
    return a.texture == b.texture && a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.w == b.rect.w &&
           a.rect.h == b.rect.h;
}

TEST(DialogPageStartTest, PagesEnterTheGlobalContentSoTheSelectedTabWearsTheSelectedLook) {
    using Build = bool (*)(engine::Application&, const std::filesystem::path&, engine::Language);
    struct Case {
        const char* page;
        Build build;
        const char* dialog;
        const char* selected;  ///< the tab the dialog opens on
        const char* other;
    };
    for (const Case& c : {
             Case{"battle HUD", &HudPage::Build, "EquipDialog",
                  "EquipDialog/View/Window/Frame/Content/Right/Pages/View",
                  "EquipDialog/View/Window/Frame/Content/Right/Pages/Set"},
             Case{"growth", &GrowthPage::Build, "PlayerStatDialog",
                  "PlayerStatDialog/View/Window/Frame/Content/Tabs/Training",
                  "PlayerStatDialog/View/Window/Frame/Content/Tabs/Enhance"},
         }) {
        SCOPED_TRACE(c.page);
        // Locals go in reverse order, so the UI system and the renderer are destroyed before the
        // application that the UI system was given.
        auto app = std::make_unique<engine::Application>();
        engine::BatchRenderer renderer{nullptr};
        engine::UISystem ui{*app, renderer};
        const std::filesystem::path root =
            engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests");
        AssetBundleManager::Install(*app, root);
        ASSERT_TRUE(c.build(*app, root, engine::Language::English));
        // Looks the content up again on each call, because it may not be there in the first
        // frames. A name not found counts as not entered.
        auto entered = [](std::string_view name) {
            IContent* content = ContentsLoader::Instance()->Find(name);
            return content && content->isActive();
        };
        // Loading takes frames to finish. The loop gives it at most 120 steps of 1/60 s, that is 2
        // s of game time, and stops as soon as the content is active.
        for (int i = 0; i < 120 && !entered("InGameContent"); ++i) app->Frame(1.0 / 60.0);
        ASSERT_TRUE(entered("InGameContent"));
        EXPECT_TRUE(entered("GlobalContent"));

        ASSERT_TRUE(OpenContentDialog(c.dialog));
        // Ten frames, about 0.17 s, let the opened dialog build itself before its tabs are looked
        // up.
        for (int i = 0; i < 10; ++i) app->Frame(1.0 / 60.0);
        engine::GameObject* layer = UIManager::Instance()->screenCanvasContent.GetIfAlive();
        ASSERT_NE(layer, nullptr);
        engine::GameObject* selected = layer->Find(c.selected);
        engine::GameObject* other = layer->Find(c.other);
        ASSERT_TRUE(selected && other);
        ASSERT_TRUE(selected->ActiveInHierarchy());
        const ChangeTabBtnColorData& look = GlobalContent::GetChangeTabBtnColorData();
        // Both shared sprites must be set first. An empty look would equal the sprite of a tab
        // that was never dressed, and the comparisons below would prove nothing.
        ASSERT_TRUE(look.m_btnClickSprite && look.m_btnReleaseSprite);
        EXPECT_TRUE(SameSprite(selected->GetComponent<engine::Image>()->sprite, look.m_btnClickSprite));
        EXPECT_TRUE(SameSprite(other->GetComponent<engine::Image>()->sprite, look.m_btnReleaseSprite));
        // Runs while this case's application is still alive, before the next page starts with an
        // application of its own.
        Define::Reset();
    }
}

}  // namespace
}  // namespace Varnholt::Drive
