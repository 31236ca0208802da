#pragma once
// Makes the hero, the battle camera and a pool of three hero copies, and is the one door through which
// the battle modes, the decks, hit resolution and the allies drive the hero.
//
//   PlayerManager::Instance()->ResetPlayer();    // a stage or dungeon is set up
//   PlayerManager::Instance()->StartHunting();   // and the fight begins

#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "app/singletons/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "player/damage_data.h"

namespace Varnholt {

class PlayerController;
class DummySkillPlayer;
class InGameCameraController;
struct SkillData;

class PlayerManager : public MonoSingleton<PlayerManager> {
public:
    static constexpr std::string_view kPackage = "ContentResources/InGameContent";
    static constexpr int kDummyCount = 3;

    // Forwarded to the hero; nothing while there is none.
    void PlayDirectionRun();
    void StartHunting();
    void StopPlayer();
    void ActionAndStopPlayer();
    void PlayerHPRecoverPer(double ratio);
    void PlayerHPDeCreasePer_CurrentHP(double ratio);
    void PlayCC(const CCApplyData& record);
    void DoPlayerCooltimeRecharge(const SkillData& skillData);
    /// False while there is no hero.
    bool CanCoolTime() const;

    /// The hero's reset, then the background's.
    void ResetPlayer();
    void PlayerDead();
    void DoShake();
    void PlayFarmStartDirection();

    /// The next idle copy, or null when all are in use.
    DummySkillPlayer* GetDummySkillPlayer();
    void PoolDummySkillPlayer(DummySkillPlayer& copy);
    std::size_t IdleDummyCount() const { return m_dummySkillPlayerPool.size(); }

    engine::Ref<PlayerController> GetPlayerController() const { return m_playerController; }
    engine::Ref<InGameCameraController> GetInGameCameraController() const { return m_inGameCamera; }

    /// What the hero asks of the battle modes, which their owner sets; unset ones are skipped.
    struct Links {
        /// The hero fell (`DungeonManager.PlayerDead`).
        std::function<void()> PlayerDead;
        /// The hero was set up again (`DungeonManager.ResetBGManager`).
        std::function<void()> ResetBGManager;
    } links;

protected:
    void Init() override;

private:
    static std::optional<engine::ObjectTemplate> Load(std::string_view name);
    engine::GameObject* Build(std::string_view name);
    engine::GameObject* Build(const engine::ObjectTemplate& description);

    engine::Ref<PlayerController> m_playerController;
    engine::Ref<InGameCameraController> m_inGameCamera;
    engine::ObjectTemplate m_dummySkillPlayer;
    std::deque<engine::Ref<DummySkillPlayer>> m_dummySkillPlayerPool;
};

}  // namespace Varnholt
