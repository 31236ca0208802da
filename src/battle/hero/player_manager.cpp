// The hero, the battle camera and the hero copies, and the calls that drive the hero.

#include "battle/hero/player_manager.h"

#include <algorithm>

#include "app/assets/asset_bundle_manager.h"
#include "battle/ally/ally_controller_manager.h"
#include "battle/effects/dungeon_item_drop_manager.h"
#include "battle/hero/connect_hero.h"
#include "battle/hero/dummy_skill_player.h"
#include "battle/hero/monster_distance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/scenery/in_game_camera_controller.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

// The hero is built first because the drops and the camera are both given him. A template that
// fails leaves its link empty and the rest is still built, so users of these links must expect
// none.
void PlayerManager::Init() {
    ConnectHero(App());
    ConnectAllies(App());
    if (engine::GameObject* hero = Build("PlayerController")) {
        m_playerController = hero->GetComponent<PlayerController>();
        if (!m_playerController) base::Error("PlayerManager: the template PlayerController has no PlayerController");
        if (PlayerController* made = m_playerController.GetIfAlive()) made->Init();
    }
    // The tracker must be stepping before the first monster reports, so that each frame starts clean.
    MonsterDistanceManager::Instance();
    // Drops fly to the hero; he is named before their pool is made.
    if (m_playerController) DungeonItemDropManager::Instance()->SetHero(m_playerController);
    if (engine::GameObject* camera = Build("InGameCamera")) {
        m_inGameCamera = camera->GetComponentInChildren<InGameCameraController>(true);
        if (!m_inGameCamera) base::Error("PlayerManager: the template InGameCamera has no InGameCameraController");
        // The camera can follow only when both were built; otherwise it is left without a target
        // from here.
        if (m_inGameCamera && m_playerController) m_inGameCamera->SetFlowTarget(&m_playerController->Owner());
    }
    std::optional<engine::ObjectTemplate> copies = Load("DummySkillPlayer");
    // Without the template the pool stays empty, GetDummySkillPlayer returns null, and the hero
    // finishes his swings himself.
    if (!copies) return;
    // The description is kept as a member, so it is loaded once and all copies are built from it.
    m_dummySkillPlayer = std::move(*copies);
    for (int i = 0; i < kDummyCount; ++i) {
        engine::GameObject* made = Build(m_dummySkillPlayer);
        DummySkillPlayer* copy = made ? made->GetComponent<DummySkillPlayer>() : nullptr;
        if (!copy) {
            base::Error("PlayerManager: the template DummySkillPlayer has no DummySkillPlayer");
            // The object was already made, so it must be destroyed rather than left in the scene.
            // The loop ends here because the remaining copies would come from the same template.
            if (made) made->Destroy();
            return;
        }
        copy->Init();
        // Copies wait hidden in the pool; they are initialised first, while still active.
        made->SetActive(false);
        m_dummySkillPlayerPool.emplace_back(copy);
    }
}

// An empty result means that the asset could not be had; callers test for it instead of logging
// again.
std::optional<engine::ObjectTemplate> PlayerManager::Load(std::string_view name) {
    // A template that does not load has been reported by the loader.
    return AssetBundleManager::GetAsset<engine::ObjectTemplate>(kPackage, name);
}

engine::GameObject* PlayerManager::Build(std::string_view name) {
    std::optional<engine::ObjectTemplate> description = Load(name);
    return description ? Build(*description) : nullptr;
}

// Returns null without a template loader, so each caller checks the object before asking it for
// components.
engine::GameObject* PlayerManager::Build(const engine::ObjectTemplate& description) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!templates) {
        base::Error("PlayerManager: no template loader is installed");
        return nullptr;
    }
    return templates->Instantiate(description, &Owner());
}

// ---- Forwarders ------------------------------------------------------------------------------------------

void PlayerManager::PlayDirectionRun() {
    // The reference is checked anew on each call, since the hero may never have been built or may
    // be gone by now; the call is then dropped without a word.
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->PlayDirectionRun();
}
void PlayerManager::StartHunting() {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->StartHunting();
}
void PlayerManager::StopPlayer() {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->StopPlayer();
}
void PlayerManager::ActionAndStopPlayer() {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->ActionAndStopPlayer();
}
// The ratio is a fraction of maximum HP, while the loss below counts from current HP: at 400 of
// 1000, a ratio of 0.5 heals 500 here but costs 200 there.
void PlayerManager::PlayerHPRecoverPer(double ratio) {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->HPRecoverPer(ratio);
}
void PlayerManager::PlayerHPDeCreasePer_CurrentHP(double ratio) {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->HPDeCreasePer_CurrentHP(ratio);
}
void PlayerManager::PlayCC(const CCApplyData& record) {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->PlayCC(record);
}
void PlayerManager::DoPlayerCooltimeRecharge(const SkillData& skillData) {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->DoCooltimeRecharge(skillData);
}
// The false for a missing hero matters to the decks, whose cooldowns then stand still.
bool PlayerManager::CanCoolTime() const {
    const PlayerController* hero = m_playerController.GetIfAlive();
    return hero && hero->CanCoolTime();
}

// The background link runs even when there is no hero to reset.
void PlayerManager::ResetPlayer() {
    if (PlayerController* hero = m_playerController.GetIfAlive()) hero->ResetPlayer();
    if (links.ResetBGManager) links.ResetBGManager();
}

// Called from inside the hero's change to Dead. The link may reset him before it returns, which is
// why the hero looks at his state again afterwards.
void PlayerManager::PlayerDead() {
    if (links.PlayerDead) links.PlayerDead();
}

void PlayerManager::DoShake() {
    if (InGameCameraController* camera = m_inGameCamera.GetIfAlive()) camera->DOShake();
}

void PlayerManager::PlayFarmStartDirection() {
    if (InGameCameraController* camera = m_inGameCamera.GetIfAlive()) camera->PlayFarmStartDirection();
}

// ---- Copies ---------------------------------------------------------------------------------------------

DummySkillPlayer* PlayerManager::GetDummySkillPlayer() {
    // Takes the copy that has waited longest. Entries found dead or about to be destroyed are
    // dropped for good, so the pool can shrink. The copy is handed out still hidden and is out of
    // the pool until PoolDummySkillPlayer returns it.
    while (!m_dummySkillPlayerPool.empty()) {
        DummySkillPlayer* copy = m_dummySkillPlayerPool.front().GetIfAlive();
        m_dummySkillPlayerPool.pop_front();
        if (copy && !copy->Owner().DestroyPending()) return copy;
    }
    return nullptr;
}

void PlayerManager::PoolDummySkillPlayer(DummySkillPlayer& copy) {
    copy.Owner().SetActive(false);
    // The end of its animation may be reported more than once before the copy is hidden.
    const bool queued = std::any_of(m_dummySkillPlayerPool.begin(), m_dummySkillPlayerPool.end(),
                                    [&](const engine::Ref<DummySkillPlayer>& idle) { return idle.Address() == &copy; });
    // Queued twice, the same copy could be handed out for two swings at once, and the second would
    // cut into the first.
    if (!queued) m_dummySkillPlayerPool.emplace_back(copy);
}

}  // namespace Varnholt
