// The scenario driver's `farm-chapters` scene: the farm chapter list over the shipped charts and strings,
// on a player who has cleared twelve stages and fights the eighth, so that a played test browses, reads
// the reward rows and moves the farm.

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "drive/dialog_page_start.h"
#include "drive/global_page.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::Drive {
namespace {

/// Opened by name: the driver sees no content dialog's type.
constexpr std::string_view kDialog = "DungeonFarmChapterListDialog";

void BuildFarmChapters(SceneContext& context) {
    UIManager* manager = StartDialogPage(context, "farm chapter page");
    if (!manager) return;
    DungeonDataManager::Instance()->SetLoginRecords(12, 8, 13, 0, 0, 0, 0);
    // Every stat at its chart default, as a login without server values leaves them: no boosts.
    PlayerDataManager::Instance()->SetLoginStatDatas({});
    engine::Ref<UIManager> ui(manager);
    AfterGlobalContent(manager->Owner(), [ui] {
        if (!ui) return;
        ui->Load(std::string(kDialog), "InGameContent", [](engine::GameObject& made) {
            auto* dialog = made.GetComponent<IDialog>();
            if (!dialog || !dialog->Load()) return;
            // As the HUD's button does: a close action for the back key, then the list, both by its name.
            engine::Application& app = made.App();
            AOSBackBtnManager::Instance()->EnterBackBtnAction(
                [&app] { app.GetBus().Send(kDialog, UI::Event::HideDialogMsg(false)); });
            app.GetBus().Send(kDialog, UI::Event::ShowDialogMsg(false));
        });
    });
}

const SceneRegistration kFarmChapters{"farm-chapters", &BuildFarmChapters};

}  // namespace
}  // namespace Varnholt::Drive
