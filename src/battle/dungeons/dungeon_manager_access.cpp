// The battle's heartbeat (the access time the offline reward counts from, each reply checked for one), the Develop
// build's keypad aids and the dungeon entry cutscenes.

#include <algorithm>
#include <cmath>

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/motion/clip_player.h"
#include "engine/templates/template_loader.h"
#include "ui/framework/intro_direction_view.h"

namespace Varnholt {
namespace {

// Keeps the server's access time fresh and plays the entry cutscenes, both as routines that wait
// on conditions across frames. The heartbeat sends once, waits for that reply and for the player's
// slot of the server clock, then repeats at a fixed delay; each reply also goes to the offline
// reward check. A cutscene is built on its first showing, kept inactive afterwards and replayed
// from its start. Objects that may vanish during a wait are held by Ref and looked up again after
// it.
constexpr float kCutsceneEnd = 0.99f;

const char* CutsceneName(DungeonType type) {
    switch (type) {
        case DungeonType::Phantom: return "OP_Boss_Dungeon_RedKnight";
        case DungeonType::Savage: return "OP_SavageLand";
        case DungeonType::Bounty: return "OP_Request";
        case DungeonType::Well: return "OP_Boss_Dungeon_Well";
        default: return nullptr;
    }
}

}  // namespace

void DungeonManager::RequestAccessTime(std::function<void()> afterReply) {
    if (!links.sendAccessTime) return;
    // The reply can arrive after the manager is destroyed, so the callback holds a Ref and drops
    // the reply if it is gone.
    engine::Ref<DungeonManager> self(this);
    links.sendAccessTime(m_prev_access_timestamp, [self, afterReply](const PlayerAccessTimeSetResponse& reply) {
        DungeonManager* manager = self.GetIfAlive();
        if (!manager) return;
        manager->CheckOffLineReward(reply);
        if (afterReply) afterReply();
    });
}

engine::Routine DungeonManager::SendAccessTime() {
    auto firstReply = std::make_shared<bool>(false);
    RequestAccessTime([firstReply] { *firstReply = true; });
    engine::Until replied([firstReply] { return *firstReply; });
    co_await replied;

    // Players are spread over the ten one-second slots of the server clock.
    const int rotation = links.rotationSecond ? links.rotationSecond() : 0;
    engine::Ref<DungeonManager> self(this);
    engine::Until inSlot([self, rotation] {
        DungeonManager* manager = self.GetIfAlive();
        if (!manager || !manager->links.serverSeconds) return true;
        // The fraction is cut off: at 1234.7 server seconds the remainder is 4.7, which is slot 4,
        // so a player with rotation 4 goes on.
        return static_cast<int>(std::fmod(manager->links.serverSeconds(), 10.0)) == rotation;
    });
    co_await inSlot;
    // Does not wait for replies. The delay of 60 seconds is a multiple of the ten slots, so later
    // beats stay near the player's slot.
    while (isAlive()) {
        RequestAccessTime({});
        co_await m_player_Access_Time_Set_Delay;
    }
}

void DungeonManager::DevelopKeys(const engine::Input& input) {
    if (!links.isDevelop || !links.isDevelop()) return;
    double& scale = App().GetTime().timeScale;
    if (input.KeyReleased(engine::Key::KeypadPlus)) scale += 1;
    // Below 0 time would run backwards; 0 holds it.
    if (input.KeyReleased(engine::Key::KeypadMinus)) scale = std::max(0.0, scale - 1);
    // Handled after plus and minus, so Enter wins when they are released in the same frame.
    if (input.KeyReleased(engine::Key::KeypadEnter)) scale = 1;
    if (input.KeyReleased(engine::Key::Keypad6)) RequestAccessTime({});
}

void DungeonManager::PlayDungeonEnterDirection(DungeonType dungeonType, std::function<void()> onComplete) {
    auto stored = m_dungeonEnterObj.find(dungeonType);
    // A kept cutscene that has since been destroyed fails the second test and is built again
    // below.
    if (stored != m_dungeonEnterObj.end() && stored->second) {
        StartRoutine(PlayDirection(stored->second, std::move(onComplete)));
        return;
    }
    const char* name = CutsceneName(dungeonType);
    engine::GameObject* built = nullptr;
    if (name) {
        std::optional<engine::ObjectTemplate> description =
            AssetBundleManager::GetAsset<engine::ObjectTemplate>("MapResources/Map_Dungeon", name);
        if (engine::TemplateLoader* loader = engine::TemplateLoader::Of(App()); description && loader)
            built = loader->Instantiate(*description, &Owner());
    }
    // A type without a cutscene, or one that could not be built, completes at once, so the
    // caller's next step still happens.
    if (!built) {
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<engine::GameObject> cutscene(built);
    m_dungeonEnterObj[dungeonType] = cutscene;
    StartRoutine(PlayDirection(cutscene, std::move(onComplete)));
}

engine::Routine DungeonManager::PlayDirection(engine::Ref<engine::GameObject> cutscene,
                                              std::function<void()> onComplete) {
    if (engine::GameObject* object = cutscene.GetIfAlive()) {
        object->SetActive(true);
        auto* player = object->GetComponent<engine::ClipPlayer>();
        auto* view = object->GetComponent<IntroDirectionView>();
        // Shared because the view may keep the callback after this routine ends; a late skip then
        // sets only this showing's flag.
        auto skipped = std::make_shared<bool>(false);
        if (view) view->SetSkipCallback([skipped] { *skipped = true; });
        if (player) {
            // The cutscene's first clip plays from its start, also for one kept from an earlier visit.
            if (const engine::KeyframeClip* first = player->DefaultClip()) player->Play(first->name, false);
            engine::Ref<engine::ClipPlayer> playing(player);
            engine::Until ended([playing, skipped] {
                const engine::ClipPlayer* clip = playing.GetIfAlive();
                // A lost player, a skip or a missing clip ends the wait. So does a clip of zero
                // length, which would otherwise be a divisor below.
                if (!clip || *skipped || !clip->Current() || clip->Current()->length <= 0.0f) return true;
                // A clip of 2 seconds counts as ended from 1.98 on, or earlier if it stops
                // playing.
                return !clip->IsPlaying() || clip->Time() / clip->Current()->length >= kCutsceneEnd;
            });
            co_await ended;
        }
        // Reached without a skip, the end has to give the back key up here. The object is looked
        // up again, since it may have been destroyed during the wait.
        if (!*skipped)
            if (engine::GameObject* still = cutscene.GetIfAlive())
                if (auto* ownView = still->GetComponent<IntroDirectionView>()) ownView->ReleaseBackKey();
        if (engine::GameObject* still = cutscene.GetIfAlive()) still->SetActive(false);
    }
    // Also called when the cutscene was already gone or has no clip player, so whoever waits for
    // the entry goes on.
    if (onComplete) onComplete();
}

}  // namespace Varnholt
