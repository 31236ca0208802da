// The links through which the decks, the player's state, hit resolution and the monsters reach the hero.

#include "battle/hero/connect_hero.h"

#include "battle/hero/monster_distance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/monster/monster_hero_links.h"
#include "battle/skill/combat_links.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

namespace {
/// The manager when it lives; never made again for a link called during shutdown.
PlayerManager* Heroes() { return PlayerManager::isAlive() ? PlayerManager::Instance().GetIfAlive() : nullptr; }
}  // namespace

void ConnectHero(engine::Application& app) {
    for (DeckLinks* links : {&SkillSlotManager::Instance()->links, &AllySlotManager::Instance()->links}) {
        links->CanCoolTime = [] {
            PlayerManager* heroes = Heroes();
            return heroes && heroes->CanCoolTime();
        };
        links->PlayerHPDeCreasePer_CurrentHP = [](double fraction) {
            if (PlayerManager* heroes = Heroes()) heroes->PlayerHPDeCreasePer_CurrentHP(fraction);
        };
    }
    PlayerDataManager::Instance()->links.heroPosition = [] {
        PlayerManager* heroes = Heroes();
        PlayerController* hero = heroes ? heroes->GetPlayerController().GetIfAlive() : nullptr;
        return hero ? hero->WorldPosition() : glm::vec3(0.0f);
    };

    CombatLinks& combat = CombatLinks::Of(app);
    combat.PlayCC = [](const CCApplyData& record) {
        if (PlayerManager* heroes = Heroes()) heroes->PlayCC(record);
    };
    combat.PlayerHPRecoverPer = [](double ratio) {
        if (PlayerManager* heroes = Heroes()) heroes->PlayerHPRecoverPer(ratio);
    };
    combat.DoPlayerCooltimeRecharge = [](const SkillData& skill) {
        if (PlayerManager* heroes = Heroes()) heroes->DoPlayerCooltimeRecharge(skill);
    };
    combat.DoShake = [] {
        if (PlayerManager* heroes = Heroes()) heroes->DoShake();
    };

    MonsterHeroLinks& monsters = MonsterHeroLinks::Of(app);
    monsters.findPlayerController = [] {
        PlayerManager* heroes = Heroes();
        return heroes ? engine::Ref<CharacterControllerBase>(heroes->GetPlayerController())
                      : engine::Ref<CharacterControllerBase>();
    };
    // The tracker is made with the hero, so a monster that reports before there is one is ignored.
    monsters.checkMonsterDistance = [](CharacterControllerBase& monster) {
        if (MonsterDistanceManager::isAlive()) MonsterDistanceManager::Instance()->CheckMonsterDistance(monster);
    };
}

}  // namespace Varnholt
