// Joins the farming stage to the monsters, the hero and the drop icons through the farm world's links.

#include "app/util/list_extension.h"
#include "battle/dungeons/dungeon_farm.h"
#include "battle/dungeons/dungeon_manager.h"
#include "battle/dungeons/farm_stage_world.h"
#include "battle/effects/dungeon_item_drop_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/monster/monster_controller.h"
#include "battle/monster/monster_manager.h"
#include "data/chart_atlas_sprite_source.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {
namespace {

// Fills the callbacks through which the farm stage, the hero, the monsters and the drop icons
// reach one another. The farm calls outward through `FarmBattleLinks`; kills and boss health come
// back through the monster manager's events, which the handlers pass to the farm's `Recv` methods.
// The handlers find their managers when they run instead of keeping raw pointers, so a call that
// arrives after a manager has gone is mostly dropped. `Farm` yields null without a dungeon manager
// or when the Farm logic is of another type.
Dungeon_Farm* Farm() {
    DungeonManager* manager = DungeonManager::Instance().GetIfAlive();
    return manager ? dynamic_cast<Dungeon_Farm*>(manager->GetDungeonLogic(DungeonType::Farm)) : nullptr;
}

/// The hero's manager when it lives; never made again during shutdown.
PlayerManager* Heroes() { return PlayerManager::isAlive() ? PlayerManager::Instance().GetIfAlive() : nullptr; }

/// A call on the hero's manager, skipped without one.
std::function<void()> OnHero(void (PlayerManager::*call)()) {
    // Only the member pointer is captured; the manager is looked up again at each call, so the
    // link holds no pointer that could outlive it.
    return [call] {
        if (PlayerManager* heroes = Heroes()) (heroes->*call)();
    };
}

glm::vec3 Where(const MonsterController& monster) { return monster.Owner().GetTransform().Position(); }

/// One subscription to a monster event, held by the mode owner's object.
template <class Event, class Handler>
void Listen(bool on, engine::ListenerId& id, Event& event, const engine::Object& owner, Handler handler) {
    // The old id must go before it is overwritten, as it is the only handle on that subscription.
    // Removing first also means that switching on twice leaves one handler, so a kill is not
    // reported twice.
    event.Remove(id);
    id = 0;
    if (on) id = event.Add(owner, std::move(handler));
}

}  // namespace

void ConnectFarmBattle(DungeonManager& manager) {
    FarmBattleLinks& links = FarmBattleLinks::Of(manager.App());
    // The stored lambdas capture this reference, not the `manager` parameter, so they can tell
    // when the manager has been destroyed.
    engine::Ref<DungeonManager> owner(&manager);
    links.resetPlayer = OnHero(&PlayerManager::ResetPlayer);
    links.playDirectionRun = OnHero(&PlayerManager::PlayDirectionRun);
    links.playFarmStartDirection = OnHero(&PlayerManager::PlayFarmStartDirection);
    links.startHunting = OnHero(&PlayerManager::StartHunting);
    links.stopPlayer = OnHero(&PlayerManager::StopPlayer);
    links.actionAndStopPlayer = OnHero(&PlayerManager::ActionAndStopPlayer);

    // The hero reports his fall and his reset to the running mode, and the map follows him.
    PlayerManager& heroes = *PlayerManager::Instance();
    heroes.links.PlayerDead = [] {
        if (DungeonManager::isAlive()) DungeonManager::Instance()->PlayerDead();
    };
    heroes.links.ResetBGManager = [] {
        if (DungeonManager::isAlive()) DungeonManager::Instance()->ResetBGManager();
    };
    // Two lookups can fail here, the manager and its controller; either one gives an empty
    // reference, so the caller must check it.
    manager.links.hero = [] {
        PlayerManager* made = Heroes();
        PlayerController* hero = made ? made->GetPlayerController().GetIfAlive() : nullptr;
        return hero ? engine::Ref<engine::GameObject>(&hero->Owner()) : engine::Ref<engine::GameObject>();
    };

    links.addSpawnMonster = [](int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                               int localid) {
        MonsterManager::Instance()->AddSpawnMonster(monsterid, atk, hp, direction, isboss, localid);
    };
    links.forceReleaseMonster = [] {
        if (MonsterManager::isAlive()) MonsterManager::Instance()->ForceReleaseMonster();
    };
    // The id is shared because the call that switches listening off must find the id stored by the
    // call that switched it on, even if the `std::function` has been copied in between.
    auto waveKill = std::make_shared<engine::ListenerId>(0);
    links.listenWaveKills = [owner, waveKill](bool on) {
        DungeonManager* self = owner.GetIfAlive();
        if (!self || !MonsterManager::isAlive()) return;
        Listen(on, *waveKill, MonsterManager::Instance()->m_sendKillMonster, *self, [](MonsterController& monster) {
            if (Dungeon_Farm* farm = Farm()) farm->RecvWaveDeadMonster(monster.LocalID(), Where(monster));
        });
    };
    // Each event needs its own id. With a single one, the second `Listen` would overwrite the kill
    // subscription's id, and that handler could no longer be removed.
    auto bossKill = std::make_shared<engine::ListenerId>(0), bossHp = std::make_shared<engine::ListenerId>(0);
    links.listenBoss = [owner, bossKill, bossHp](bool on) {
        DungeonManager* self = owner.GetIfAlive();
        if (!self || !MonsterManager::isAlive()) return;
        MonsterManager& monsters = *MonsterManager::Instance();
        Listen(on, *bossKill, monsters.m_sendKillBoss, *self, [](MonsterController& monster) {
            if (Dungeon_Farm* farm = Farm()) farm->RecvDeadBoss(Where(monster));
        });
        Listen(on, *bossHp, monsters.m_sendBossHp, *self, [](double current, double max) {
            if (Dungeon_Farm* farm = Farm()) farm->RecvBossHP(current, max);
        });
    };

    // The drops a kill shows fly from the monster to the hero.
    DungeonItemDropManager::Instance()->SetDropItemPool();
    PlayerStateLinks& player = PlayerDataManager::Instance()->links;
    // Set only when empty, so a handler installed earlier stays; the farm links above are replaced
    // on each connect.
    if (!player.playDropIcon)
        player.playDropIcon = [](int itemId, glm::vec3 position) {
            const engine::Sprite* sprite =
                ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(itemId));
            // An item without a sprite just shows no icon.
            if (sprite && DungeonItemDropManager::isAlive())
                DungeonItemDropManager::Instance()->PlayDropIcon(*sprite, position);
        };
}

}  // namespace Varnholt
