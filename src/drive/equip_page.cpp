// The scenario driver's `equipment` scene: the battle HUD's page with the main menu, on a hero who owns
// a spread of equipment (worn, spare copies, one piece at its top level, first rewards not yet taken,
// set levels reached), so that a played test opens the equipment screen from the menu and browses it.

#include <vector>

#include "app/assets/asset_bundle_manager.h"
#include "app/messages/wallet_messages.h"
#include "base/log.h"
#include "drive/hud_page.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/routine.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "net/records/server_data.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::Drive {
namespace {

// An id of the equipment chart: kind 0 to 5 (sword, gloves, shoes, armour, helmet, ring), rarity from 1,
// star 1 to 4 within the rarity.
int EquipId(int kind, int rarity, int star) { return 1000 * (kind + 1) + 100 * rarity + 10 * star; }

void FillEquipment() {
    std::vector<EquipDataInfo_ServerData> owned;
    std::vector<KnightEquipInfo_ServerData> worn;
    for (int kind = 0; kind < 6; ++kind) {
        // Common grades 1 to 4 and the first two of the next rarity; the second grade is worn.
        int grade = 0;
        for (auto [rarity, star] : {std::pair{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}}) {
            ++grade;
            EquipDataInfo_ServerData piece;
            piece.equip_id = EquipId(kind, rarity, star);
            piece.equip_grade = grade;
            piece.equip_count = grade == 1 ? 7 : grade == 3 ? 5 : 1 + kind % 3;
            // The first sword is at its top level; others climb.
            piece.equip_level = kind == 0 && grade == 1 ? 20 : 1 + (kind * 3 + grade * 2) % 9;
            piece.first_rewarded_timestamp = grade <= 2 ? 1 : 0;
            owned.push_back(piece);
        }
        KnightEquipInfo_ServerData slot;
        slot.equip_type = kind;
        slot.equip_id = EquipId(kind, 1, 2);
        worn.push_back(slot);
    }
    EquipDataManager& equipment = *EquipDataManager::Instance().GetIfAlive();
    equipment.RefreshEquipInfo(owned);
    equipment.RefreshEquipIdList(worn);
    equipment.RefreshEquipSetInfo({{0, 1, 1}, {0, 2, 0}});
    PlayerDataManager::Instance()->SetEquipmentSton(12480);
    PlayerDataManager::Instance()->SetPlayerName("Sir Aldric");
}

/// Names the hero once the screens have loaded, as the login's nickname message would.
class EquipPageName : public engine::Component {
public:
    engine::Routine Wait() {
        engine::Until loaded([] { return UIManager::isAlive() && UIManager::Instance()->Get("EquipDialog"); });
        co_await loaded;
        App().GetBus().Send(Event::RefreshNickNameMsg{});
    }
};

void BuildEquipment(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    if (!HudPage::Build(app, root, language)) {
        base::Error("the equipment page could not build the battle HUD");
        return;
    }
    FillEquipment();
    engine::GameObject& waiter = app.CreateObject("EquipPageName");
    auto& name = waiter.AddComponent<EquipPageName>();
    name.StartRoutine(name.Wait());
}

const SceneRegistration kEquipment{"equipment", &BuildEquipment};

}  // namespace
}  // namespace Varnholt::Drive
