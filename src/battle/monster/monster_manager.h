#pragma once
// The monsters of the farming stage and the Savage and Bounty dungeons: a pool of monster actors, a
// queue of spawn requests drained one at a time at a fixed pace, the registry of the monsters on the
// field, and the events the battle modes listen to. The modes only queue spawns and listen; they never
// touch a monster directly.

#include <boost/describe/class.hpp>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "app/singletons/mono_singleton.h"
#include "battle/monster/ready_spawn_monster_data.h"
#include "data/charts/monster_local_chart.h"
#include "engine/core/event.h"
#include "engine/motion/curve.h"
#include "engine/motion/gradient.h"
#include "engine/templates/object_template.h"
#include "player/chart_handle.h"
#include "player/damage_data.h"

namespace base {
class Random;
}

namespace Varnholt {

class MonsterController;
struct MonsterData;

/// Where a spawn stands, from its chart row, side and the hero's position.
struct MonsterSpawnPlace {
    glm::vec3 position{0.0f};
    float attackRange = 0;
    int sortingOffset = 0;  ///< lower monsters draw in front
};

class MonsterManager : public MonoSingleton<MonsterManager> {
public:
    using SendKillMonster = engine::Event<MonsterController&>;
    using SendBossHP = engine::Event<double, double>;

    static constexpr const char* kPackage = "ContentResources/InGameContent";
    static constexpr const char* kTemplate = "MonsterController";

    // ---- Tuning, set in the scene; the first three are test aids -----------------------------------
    bool TestDontSpawnMonster = false;
    bool CheckTestMonsterView = false;
    int TestMonsterid = 1102;
    float RandomYRange = 0.2f;      ///< half-width of the vertical jitter
    float SpawnMonsterTurm = 0.3f;  ///< seconds between two spawns from the queue
    double NextSpawnTime = 0;       ///< kept in double: a float clock loses the pace after days of play
    float m_SpawnPos = 5;           ///< distance from the hero before the attack range is added
    float HitRecoveryTime = 0.4f;
    bool HitUseShader = true;  ///< flashes tint the borrowed colour material, not the renderer
    float DeadTime = 0.5f;
    float DeadDirectionTime = 0.3f;
    int m_defaultCreateCount = 10;
    int m_runTimeCreateCount = 3;
    float TestKnockbackForce = 0.2f;
    engine::Curve MonsterKnockBackCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float MonsterKnockBackDuration = 0.2f;
    /// The hit flash and the death fade, as the colour of the flat silhouette the borrowed material draws:
    /// white cooling to red, and white fading out. The battle content hands over its own.
    engine::Gradient MonsterHitColorGradient = engine::Gradient::Between({1, 1, 1, 1}, {1, 0.45f, 0.45f, 1});
    engine::Gradient MonsterDeadColorGradient = engine::Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});

    // ---- Events ----------------------------------------------------------------------------------------
    SendKillMonster m_sendKillMonster;
    SendKillMonster m_sendKillBoss;
    SendBossHP m_sendBossHp;

    // ---- Operations -------------------------------------------------------------------------------------
    /// Makes `count` monsters into the pool.
    void CreateMonster(int count);
    void SetMonsterKnockBackCurve(const engine::Curve& curve) { MonsterKnockBackCurve = curve; }
    void SetMonsterColorGradients(const engine::Gradient& hit, const engine::Gradient& dead);
    /// Queues a spawn; ignored while `TestDontSpawnMonster` is set.
    void AddSpawnMonster(int monsterid, double monster_atk, double monster_hp, StageGenerateDirections direction,
                         bool isboss, int localid);
    const std::map<std::string, engine::Ref<MonsterController>>& SpawnedMonster_Dic() const {
        return m_spawnedMonster_Dic;
    }
    bool AllMonsterDead() const { return m_spawnedMonster_Dic.empty(); }
    std::size_t PendingSpawnCount() const { return m_readySpawnMonsterData.size(); }
    std::size_t PooledMonsterCount() const { return m_monsterPool.size(); }

    void SendMonsterKill(MonsterController& monster) { m_sendKillMonster.Invoke(monster); }
    void SendKillBossMonster(MonsterController& monster) { m_sendKillBoss.Invoke(monster); }
    void RecvBossMonsterHP(double currhp, double totalhp) { m_sendBossHp.Invoke(currhp, totalhp); }

    /// A dying monster leaves the registry; the kill events fire only for a registered id, so once a life.
    void DeadMonster(const std::string& spawnid, bool isboss);
    /// Takes a monster off the field and back into the pool.
    void ReleaseMonster(MonsterController& monster);
    /// Clears the field at once, raising no event, and drops every queued spawn.
    void ForceReleaseMonster();
    /// A hit on every monster on the field, applied at each one's next frame step.
    void OnGlobalMonsterAttack(const DamageData& damageData);

    /// Places a spawn: attack range, lane and jitter are drawn in that order.
    static MonsterSpawnPlace PlaceSpawn(const MonsterData& row, StageGenerateDirections direction,
                                        const glm::vec3& heroPosition, float spawnPos, float randomYRange,
                                        base::Random& random);

    void Update() override;

protected:
    void Init() override;

private:
    void SpawnMonster(const ReadySpawnMonsterData& request);
    MonsterController* TakeFromPool();
    std::string NewSpawnId() const;
    base::Random& Random() const;

    ChartHandle<MonsterLocalChart> m_monsterLocalTable;
    std::deque<engine::Ref<MonsterController>> m_monsterPool;
    std::map<std::string, engine::Ref<MonsterController>> m_spawnedMonster_Dic;
    engine::ObjectTemplate m_monsterBase;
    std::deque<std::unique_ptr<ReadySpawnMonsterData>> m_readySpawnMonsterData;
    std::deque<std::unique_ptr<ReadySpawnMonsterData>> m_poolReadySpawnMonsterData;

    BOOST_DESCRIBE_CLASS(MonsterManager, (), (),
                         (TestDontSpawnMonster, CheckTestMonsterView, TestMonsterid, RandomYRange, SpawnMonsterTurm,
                          m_SpawnPos, HitRecoveryTime, HitUseShader, DeadTime, DeadDirectionTime, m_defaultCreateCount,
                          m_runTimeCreateCount, TestKnockbackForce, MonsterKnockBackCurve, MonsterKnockBackDuration,
                          MonsterHitColorGradient, MonsterDeadColorGradient),
                         ())
};

}  // namespace Varnholt
