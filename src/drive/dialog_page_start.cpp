/*
 * Brings up the content, theme, charts and UI root that a dialog page needs, then loads and enters
 * the game contents on it. StartDialogPage runs first and at once; EnterGameContents is a routine
 * and needs the packages that were installed there. A page without a routine goes through
 * AfterGlobalContent, which puts a small component on the page to wait for the global content and
 * then call back.
 */
#include "drive/dialog_page_start.h"

#include <filesystem>
#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/messages/content_messages.h"
#include "app/scenes/contents_loader.h"
#include "base/log.h"
#include "drive/global_page.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt::Drive {

namespace {

constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::string_view kGlobalContent = "GlobalContent";

/// Holds the wait of a page that has no routine of its own.
class PageStart : public engine::Component {
public:
    // `then` is taken by value, so the routine owns it through the wait; an empty one is allowed
    // and skipped.
    engine::Routine Run(std::function<void()> then) {
        engine::Routine contents = EnterGameContents({});
        co_await contents;
        if (then) then();
    }
};

}  // namespace

UIManager* StartDialogPage(SceneContext& context, std::string_view page) {
    engine::Application& app = context.host.App();
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    // The checks run left to right and stop at the first failure: the shared package has to be
    // known before its theme is loaded. On failure the UI root is not built and the back key stays
    // as it was.
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme") ||
        !GlobalPage::LoadTables(app, root, language)) {
        base::Error("the {} could not load its theme and charts", page);
        return nullptr;
    }
    UIManager& manager = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();
    Define::EnableBackBtn = true;
    return &manager;
}

engine::Routine EnterGameContents(std::vector<std::string> others) {
    // {"Shop"} becomes {"GlobalContent", "Shop"}, so the global content is loaded and entered
    // before the rest.
    others.insert(others.begin(), std::string(kGlobalContent));
    // Shared with the callbacks, which may come after this routine has been stopped.
    auto loaded = std::make_shared<std::size_t>(0);
    // Contents load one after another. `name` refers into the routine's own copy of the list, so
    // it stays valid across the waits.
    for (const std::string& name : others) {
        ContentsLoader::OnComplete arrived = [loaded](engine::GameObject&) { ++*loaded; };
        engine::Routine load = ContentsLoader::Instance()->Load(name, arrived);
        co_await load;
    }
    const std::size_t count = others.size();
    // The end of a load routine is not taken as proof of arrival; the callbacks are counted, two
    // of them for the list above.
    engine::Until ready([loaded, count] { return *loaded >= count; });
    co_await ready;
    engine::Bus& bus = engine::Application::Current().GetBus();
    // Sent only once all contents are there, so none is entered while another is still missing.
    for (const std::string& name : others) bus.Send(name, Contents::Event::EnterContentMsg{});
    GlobalContent::DoDungeonFade(true, 0.0f);
}

void AfterGlobalContent(engine::GameObject& page, std::function<void()> then) {
    auto& start = page.AddComponent<PageStart>();
    // The routine is started on the page's own component, which ties the wait to that page.
    start.StartRoutine(start.Run(std::move(then)));
}

}  // namespace Varnholt::Drive
