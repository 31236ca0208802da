// The links through which the ally deck reaches the ally actors, and the actors the hero, the monsters'
// distances, the camera's dim and the ally collection.

#include "battle/ally/ally_controller_base.h"
#include "battle/ally/ally_controller_manager.h"
#include "battle/hero/monster_distance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/scenery/in_game_camera_controller.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/ally_slot_manager.h"

namespace Varnholt {

namespace {
// Null when the manager isn't alive, so the links below have one pointer to test.
PlayerManager* Heroes() { return PlayerManager::isAlive() ? PlayerManager::Instance().GetIfAlive() : nullptr; }
AllyControllerManager* Allies() {
    return AllyControllerManager::isAlive() ? AllyControllerManager::Instance().GetIfAlive() : nullptr;
}
}  // namespace

// Each link looks its owner up when called and keeps no pointer, so a hero or camera that is
// replaced or destroyed between calls is followed correctly. The links themselves sit on the two
// manager instances reached here.
void ConnectAllies(engine::Application& /*app*/) {
    // Answers false when there is no ally manager, so the deck can tell that nothing was played.
    AllySlotManager::Instance()->links.PlayAlly = [](const AllyData& ally) {
        AllyControllerManager* allies = Allies();
        return allies && allies->PlayAlly(ally);
    };
    AllyLinks& links = AllyControllerManager::Instance()->links;
    // Null both when the hero manager is absent and when its controller has gone.
    links.hero = []() -> CharacterControllerBase* {
        PlayerManager* heroes = Heroes();
        return heroes ? heroes->GetPlayerController().GetIfAlive() : nullptr;
    };
    links.GetDistance = [](StageGenerateDirections side) {
        // kNoMonster is the same kind of answer as a real distance, so callers need no separate
        // case for a missing manager.
        return MonsterDistanceManager::isAlive() ? MonsterDistanceManager::Instance()->GetDistance(side)
                                                 : MonsterDistanceManager::kNoMonster;
    };
    // Does nothing without a live hero manager and camera.
    links.DoFade = [](bool visible, float duration) {
        PlayerManager* heroes = Heroes();
        if (InGameCameraController* camera = heroes ? heroes->GetInGameCameraController().GetIfAlive() : nullptr)
            camera->DoFade(visible, duration);
    };
    links.GetAllyAttackDamage = [](const AllyData& ally, glm::vec3 where) {
        return AllyDataManager::Instance()->GetAllyAttackDamage(ally, where);
    };
    links.GetAllySkillOptionValue = [](const AllyData& ally) {
        return AllyDataManager::Instance()->GetAllySkillOptionValue(ally);
    };
}

}  // namespace Varnholt
