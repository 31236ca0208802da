// The battle's mode owner: the switch routine, the per-frame step and the music.

#include "battle/dungeons/dungeon_manager.h"

#include <cmath>

#include "app/assets/asset_bundle_manager.h"
#include "app/messages/content_messages.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_bounty.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_farm.h"
#include "battle/dungeons/dungeon_phantom.h"
#include "battle/dungeons/dungeon_run_world.h"
#include "battle/dungeons/dungeon_savage.h"
#include "battle/dungeons/dungeon_well.h"
#include "battle/dungeons/farm_stage_world.h"
#include "battle/scenery/bg_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/ui_system.h"
#include "ui/framework/content_dialog_opener.h"

namespace Varnholt {

// Builds every battle mode with the port it works through, keeps them in a table and runs one at a
// time. A switch is a routine: the old mode is told to leave, the routine waits for its callback,
// and then the new mode becomes current and is entered. Until that moment frame updates and the
// player's death still go to the old mode. The modes keep references to the ports, so ports are
// made before them and destroyed after them. The background map is handled apart from the modes,
// replaced on request by name.
VARNHOLT_COMPONENT(DungeonManager);

DungeonManager::DungeonManager() = default;
DungeonManager::~DungeonManager() = default;

void DungeonManager::Init() {
    // The shared map package of the original layout holds nothing this game needs, and none ships, so
    // it is not opened. The Phantom boss is made before the modes, which take it.
    ConnectDungeonManager(*this);
    MakePhantomController();
    ConnectFarmBattle(*this);
    // The farm mode stores a reference to this port, so the port has to exist first and outlive
    // the mode.
    m_farmPort = MakeFarmStageWorld();
    SetDungeonLogic(DungeonType::Farm, std::make_unique<Dungeon_Farm>(*this, *m_farmPort));
    m_dungeonPort = MakeDungeonRunWorld(*this);
    SetDungeonLogic(DungeonType::Savage, std::make_unique<Dungeon_Savage>(*this, *m_dungeonPort));
    SetDungeonLogic(DungeonType::Bounty, std::make_unique<Dungeon_Bounty>(*this, *m_dungeonPort));
    SetDungeonLogic(DungeonType::Phantom, std::make_unique<Dungeon_Phantom>(*this, *m_dungeonPort));
    SetDungeonLogic(DungeonType::Well, std::make_unique<Dungeon_Well>(*this, *m_dungeonPort));
    // The records reach the shared run port through a plain pointer, which Release takes back
    // before the port dies.
    DungeonDataManager::Instance()->runPort = m_dungeonPort.get();
}

void DungeonManager::Release() {
    // The current mode is a plain pointer into the table, so it is cleared before the table
    // destroys what it points to.
    m_currentDungeonLogic = nullptr;
    m_dungeonLogic_Dic.clear();
    // The records may already be gone at teardown. Their pointer is cleared only while it still
    // names this manager's port, so one set by someone else stays.
    if (DungeonDataManager::isAlive())
        if (DungeonDataManager* records = DungeonDataManager::Instance().GetIfAlive();
            records && records->runPort == m_dungeonPort.get())
            records->runPort = nullptr;
    m_dungeonPort.reset();
    m_farmPort.reset();
}

void DungeonManager::SetDungeonLogic(DungeonType type, std::unique_ptr<Dungeon_Base> logic) {
    // Runs before the table is changed, because the assignment below destroys the old mode. If
    // that was the current one, the pointer moves to the replacement, which is not entered here.
    if (m_currentDungeonLogic && m_currentDungeonLogic == GetDungeonLogic(type)) m_currentDungeonLogic = logic.get();
    m_dungeonLogic_Dic[type] = std::move(logic);
}

Dungeon_Base* DungeonManager::GetDungeonLogic(DungeonType type) const {
    auto found = m_dungeonLogic_Dic.find(type);
    return found == m_dungeonLogic_Dic.end() ? nullptr : found->second.get();
}

void DungeonManager::InitPlayDungeon() {
    StartRoutine(SendAccessTime());
    // No mode is current on the first switch, so the farm is entered without waiting for an exit.
    ChangeDungeon(DungeonType::Farm, false);
}

void DungeonManager::ChangeDungeon(DungeonType dungeonKinds, bool needShowDungeonUI) {
    if (m_blockDungeonChange || !GetDungeonLogic(dungeonKinds)) return;
    // Only the wanted type changes here; the current mode stays the old one until its exit has
    // completed.
    m_currentDungeonKinds = dungeonKinds;
    m_dungeonChange.Stop();
    m_dungeonChange = StartRoutine(ChangeDungeonRoutine(needShowDungeonUI));
}

engine::Routine DungeonManager::ChangeDungeonRoutine(bool needShowDungeonUI) {
    // The main menu and the quest panel close; the entered mode opens what it needs.
    App().GetBus().Send(std::string("InGamePlayMenuDialog"), UI::Event::HideDialogMsg(false));
    App().GetBus().Send(std::string("InGameQuestDialog"), UI::Event::HideDialogMsg(false));
    m_blockDungeonChange = true;
    // Shared with the exit callback, which a mode may call many frames later.
    auto exited = std::make_shared<bool>(false);
    if (m_currentDungeonLogic)
        m_currentDungeonLogic->OnExitDungeon([exited] { *exited = true; });
    else
        *exited = true;
    engine::Until waitExit([exited] { return *exited; });
    co_await waitExit;
    m_currentDungeonLogic = GetDungeonLogic(m_currentDungeonKinds);
    if (m_currentDungeonLogic) m_currentDungeonLogic->OnEnterDungeon();
    if (links.reArmDecks) links.reArmDecks();
    // Back from a run, the select screen opens with its back-key close, as the menu opens it (found by the monkey).
    if (needShowDungeonUI) ShowContentDialog("DungeonSelectDialog");
    PlayDungeonMusic();
    m_dungeonChange = {};
    // Lowered last, so a switch asked for while the new mode is being entered is ignored.
    m_blockDungeonChange = false;
}

void DungeonManager::PlayDungeonMusic() {
    if (!links.playBGM) return;
    // The draw gives 0 or 1, and 0 picks the first track; without a random source the first is
    // taken too.
    const bool first = !links.random || links.random(0, 2) == 0;
    switch (m_currentDungeonKinds) {
        case DungeonType::Farm: links.playBGM(first ? kFarmTrackLong : kFarmTrackShort); break;
        case DungeonType::Phantom: links.playBGM(first ? "The Epic Trailer short1" : "Epic Cinematic Score"); break;
        case DungeonType::Savage: links.playBGM("Short Version"); break;
        case DungeonType::Well: links.playBGM("01. Epic Cinematic (Full)"); break;
        // Bounty has no case of its own and gets the short farm track.
        default: links.playBGM(kFarmTrackShort); break;
    }
}

void DungeonManager::Update() {
    if (engine::UISystem* ui = engine::UISystem::Of(App())) DevelopKeys(ui->GetInput());
    if (m_currentDungeonLogic) m_currentDungeonLogic->Updated();
}

void DungeonManager::PlayerDead() {
    if (m_currentDungeonLogic) m_currentDungeonLogic->OnPlayerDead();
}

void DungeonManager::ResetBGManager() {
    if (BGManager* map = m_bgManager.GetIfAlive()) map->ResetAllGroupPos();
}

void DungeonManager::VisibleDungeonExitPopup(bool visible) {
    m_visibleDungeonExitPopupMsg.Visible = visible;
    App().GetBus().Send(m_visibleDungeonExitPopupMsg);
}

void DungeonManager::SelectMap(std::string mapKey, std::string mapName) {
    if (ShowTestBG) {
        mapKey = TestBGResMapKey;
        mapName = TestBGResMapName;
    }
    // Compared after the test map has replaced the request, so with the test map on, later
    // requests change nothing once it is shown. Only the name counts, not the key.
    if (mapName == m_lastBGName) return;
    std::optional<engine::ObjectTemplate> description =
        AssetBundleManager::GetAsset<engine::ObjectTemplate>("MapResources/" + mapKey, mapName);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    engine::GameObject* built = description && loader ? loader->Instantiate(*description, &Owner()) : nullptr;
    if (!built) {
        base::Error("the map {} of MapResources/{} could not be shown; the previous one stays", mapName, mapKey);
        return;
    }
    // The old map goes only now that the new one is built, so a failed load leaves the old one on
    // screen. The name is stored at the end for the same reason: a failed map can be asked for
    // again.
    if (BGManager* old = m_bgManager.GetIfAlive()) old->Owner().Destroy();
    BGManager* map = built->GetComponent<BGManager>();
    m_bgManager = engine::Ref<BGManager>(map);
    if (map && links.hero) map->SetFocusTransform(links.hero());
    m_lastBGName = mapName;
}

}  // namespace Varnholt
