/*
 * Turns spawn requests into live monsters and takes them back. A request waits in a queue, Update
 * starts at most one per frame, and SpawnMonster takes a pooled monster, places it beside the
 * hero, sets it up and enters it in the registry under its spawn id. A death removes that entry
 * and sends the kill messages, while the return to the pool is a separate call, so a fading
 * monster can be in neither. Request records are reused through a list of spares. Init must run
 * first, since the pool is filled from the template it loads.
 */
#include "battle/monster/monster_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "app/util/list_extension.h"
#include "base/log.h"
#include "base/random.h"
#include "battle/monster/monster_controller.h"
#include "battle/monster/monster_hero_links.h"
#include "battle/skill/combat_links.h"
#include "battle/skill/skill_hit_burst.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "player/rules/growth_math.h"

namespace Varnholt {

VARNHOLT_COMPONENT(MonsterManager);

namespace {
/// The base heights of the three lanes; any other entry stands at 0.
float LaneHeight(int lane) {
    switch (lane) {
        case 1: return -0.9f;
        case 2: return -0.7f;
        case 3: return -0.5f;
        default: return 0.0f;
    }
}
}  // namespace

void MonsterManager::Init() {
    m_monsterLocalTable.get();
    // Skills that reach every enemy come here through hit resolution's links.
    CombatLinks::Of(App()).OnGlobalMonsterAttack = [](const DamageData& damage) {
        if (MonsterManager::isAlive()) MonsterManager::Instance()->OnGlobalMonsterAttack(damage);
    };
    if (engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance())
        loader->Load<engine::ObjectTemplate>(kPackage, kTemplate,
                                             [this](const engine::ObjectTemplate& found) { m_monsterBase = found; });
    // Has to follow the load: CreateMonster makes nothing while m_monsterBase is empty.
    CreateMonster(m_defaultCreateCount);
}

void MonsterManager::SetMonsterColorGradients(const engine::Gradient& hit, const engine::Gradient& dead) {
    MonsterHitColorGradient = hit;
    MonsterDeadColorGradient = dead;
}

// Adds inactive monsters to the pool. If one can't be made the loop stops, and those already added
// stay usable.
void MonsterManager::CreateMonster(int count) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!m_monsterBase || !templates) return;  // the failed load was logged by the loader
    engine::Ref<CharacterControllerBase> hero = MonsterHeroLinks::Of(App()).PlayerController();
    for (int i = 0; i < count; ++i) {
        auto* monster = templates->InstantiateAs<MonsterController>(m_monsterBase, &Owner());
        if (!monster) return;
        monster->Owner().SetActive(false);
        monster->Init();
        // The handle may still be empty here; the monster's PlayerController looks the hero up
        // again later.
        monster->SetPlayerController(hero);
        m_monsterPool.emplace_back(monster);
    }
}

// Only queues the request; nothing appears before Update reaches it. A record from the spares
// still holds its last spawn's values, which the assignments below overwrite.
void MonsterManager::AddSpawnMonster(int monsterid, double monster_atk, double monster_hp,
                                     StageGenerateDirections direction, bool isboss, int localid) {
    if (TestDontSpawnMonster) return;
    std::unique_ptr<ReadySpawnMonsterData> request;
    if (m_poolReadySpawnMonsterData.empty()) {
        request = std::make_unique<ReadySpawnMonsterData>();
    } else {
        request = std::move(m_poolReadySpawnMonsterData.front());
        m_poolReadySpawnMonsterData.pop_front();
    }
    request->MonsterId = monsterid;
    request->MonsterAtk = monster_atk;
    request->MonsterHP = monster_hp;
    request->Direction = direction;
    request->IsBoss = isboss;
    request->LocalID = localid;
    m_readySpawnMonsterData.push_back(std::move(request));
}

// Spawns in the order of the requests, spaced by SpawnMonsterTurm: with 0.1, a spawn at 5.02 lets
// the next one through only after 5.12, however many are waiting.
void MonsterManager::Update() {
    if (m_readySpawnMonsterData.empty()) return;
    const double now = App().GetTime().time;
    if (!(now > NextSpawnTime)) return;
    std::unique_ptr<ReadySpawnMonsterData> request = std::move(m_readySpawnMonsterData.front());
    m_readySpawnMonsterData.pop_front();
    NextSpawnTime = now + SpawnMonsterTurm;
    // Back among the spares first: a spawn that throws still returns its record.
    const ReadySpawnMonsterData spawn = *request;
    m_poolReadySpawnMonsterData.push_back(std::move(request));
    SpawnMonster(spawn);
}

// Drops handles whose monster no longer exists. When the pool runs dry it is refilled once and
// searched again; if that yields nothing the result is null, so a failing template can't loop
// forever.
MonsterController* MonsterManager::TakeFromPool() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        while (!m_monsterPool.empty()) {
            MonsterController* monster = m_monsterPool.front().GetIfAlive();
            m_monsterPool.pop_front();
            if (monster) return monster;
        }
        if (attempt == 0) CreateMonster(m_runTimeCreateCount);
    }
    return nullptr;
}

// The id is the registry key by which DeadMonster finds the monster, so it must be unique among
// the live ones. At 12.3456 seconds with 7 registered it is 12.346_7, and if that is taken,
// 12.346_7_1.
std::string MonsterManager::NewSpawnId() const {
    std::string id = fmt::format("{:.3f}_{}", App().GetTime().time, m_spawnedMonster_Dic.size());
    // The pace keeps the time apart between spawns; a clock that stood still must not reuse an id.
    for (int serial = 1; m_spawnedMonster_Dic.contains(id); ++serial)
        id = fmt::format("{:.3f}_{}_{}", App().GetTime().time, m_spawnedMonster_Dic.size(), serial);
    return id;
}

base::Random& MonsterManager::Random() const {
    base::Random* shared = App().FindService<base::Random>();
    return shared ? *shared : ListExtension::SharedRandom();
}

// Works from its arguments alone, so the same row, hero position and random sequence give the same
// place.
MonsterSpawnPlace MonsterManager::PlaceSpawn(const MonsterData& row, StageGenerateDirections direction,
                                             const glm::vec3& heroPosition, float spawnPos, float randomYRange,
                                             base::Random& random) {
    MonsterSpawnPlace place;
    place.attackRange = random.Range(row.ATKRangeMin, row.ATKRangeMax);
    float base = 0;
    if (row.RowsArr.empty()) {
        // Picking from an empty list would index past its end, so the lane draw is skipped and
        // only the jitter moves the height.
        base::Error("monster {} has no lane to spawn in; it stands at height 0", row.MonsterID);
    } else {
        const int pick = random.Range(0, static_cast<int>(row.RowsArr.size()));
        base = LaneHeight(row.RowsArr[static_cast<std::size_t>(pick)]);
    }
    const float side = direction == StageGenerateDirections::Left ? -1.0f : 1.0f;
    // The attack range is added to the spawn distance, so a long reach doesn't shorten the walk.
    // With the hero at 2, a spawnPos of 8, a range of 1.5 and the left side, x is 2 - 8 - 1.5 =
    // -7.5.
    place.position.x = heroPosition.x + side * spawnPos + side * place.attackRange;
    place.position.y = base + random.Range(-randomYRange, randomYRange);
    place.position.z = heroPosition.z;
    // Cut toward zero and saturated: a jitter no lane was made for must not overflow the cast.
    place.sortingOffset = SaturateToInt32(place.position.y * -100.0f);
    return place;
}

void MonsterManager::SpawnMonster(const ReadySpawnMonsterData& request) {
    const MonsterData* row = m_monsterLocalTable ? m_monsterLocalTable->GetMonsterData(request.MonsterId) : nullptr;
    if (!row) return;  // consumed without a word: the mode's bookkeeping is not told
    if (CheckTestMonsterView) {
        const MonsterData* test = m_monsterLocalTable->GetMonsterData(TestMonsterid);
        if (!test) {
            base::Error("the test monster {} has no chart row; the requested one spawns", TestMonsterid);
        } else {
            // Only the chart row is swapped; attack, HP, boss flag and local id still come from
            // the request.
            row = test;
        }
    }
    MonsterController* monster = TakeFromPool();
    if (!monster) {
        base::Error("no monster could be made for the spawn of {}", request.MonsterId);
        return;
    }
    monster->Owner().SetActive(true);
    const std::string spawnId = NewSpawnId();
    monster->Owner().SetName("Monster_" + spawnId);

    engine::Ref<CharacterControllerBase> hero = monster->PlayerController();
    const glm::vec3 heroPosition = hero ? hero->WorldPosition() : glm::vec3(0.0f);
    const MonsterSpawnPlace place =
        PlaceSpawn(*row, request.Direction, heroPosition, m_SpawnPos, RandomYRange, Random());
    monster->GetTransform().SetPosition(place.position);
    // Receives the same range that PlaceSpawn drew, so the monster stops at the distance its place
    // was worked out with. It must come before PlayMonster, which shows the monster.
    monster->SetMonster(*row, request.MonsterAtk, request.MonsterHP, spawnId, place.attackRange, place.sortingOffset,
                        request.IsBoss, request.LocalID);
    monster->PlayMonster();
    // Registered last, under the id given to SetMonster; from here on global hits and
    // ForceReleaseMonster reach it.
    m_spawnedMonster_Dic[spawnId] = engine::Ref<MonsterController>(monster);
}

// The entry is erased before the messages go out, so a second report of the same id finds nothing
// and a kill counts once. The handle is copied first because erasing destroys the one in the map.
void MonsterManager::DeadMonster(const std::string& spawnid, bool isboss) {
    auto found = m_spawnedMonster_Dic.find(spawnid);
    if (found == m_spawnedMonster_Dic.end()) return;
    engine::Ref<MonsterController> monster = found->second;
    m_spawnedMonster_Dic.erase(found);
    if (!monster) return;
    SendMonsterKill(*monster);
    // Tested again, since whoever handles the first message may have destroyed the monster.
    if (isboss && monster) SendKillBossMonster(*monster);
}

// Switches the monster off even when it is already queued. The registry isn't touched here.
void MonsterManager::ReleaseMonster(MonsterController& monster) {
    monster.Owner().SetActive(false);
    for (const engine::Ref<MonsterController>& pooled : m_monsterPool)
        if (pooled.Address() == &monster) return;  // never queued twice
    m_monsterPool.emplace_back(&monster);
}

void MonsterManager::ForceReleaseMonster() {
    // A copy: a monster leaving may touch the registry.
    const auto spawned = m_spawnedMonster_Dic;
    // Emptied before the monsters are told, so a DeadMonster call for one of them finds no entry
    // and sends no kill.
    m_spawnedMonster_Dic.clear();
    // Those already dead are passed over, as their own fade ends in a release.
    for (const auto& [id, held] : spawned)
        if (MonsterController* monster = held.GetIfAlive(); monster && !monster->IsDead())
            monster->ForceReleaseMonster();
    // Waiting requests are dropped too, or they would still spawn after the field was cleared;
    // their records go back to the spares.
    while (!m_readySpawnMonsterData.empty()) {
        m_poolReadySpawnMonsterData.push_back(std::move(m_readySpawnMonsterData.front()));
        m_readySpawnMonsterData.pop_front();
    }
}

void MonsterManager::OnGlobalMonsterAttack(const DamageData& damageData) {
    // Only the hero's skills aimed at the whole enemy side come this way; each monster shows the burst.
    for (const auto& [id, held] : m_spawnedMonster_Dic)
        if (MonsterController* monster = held.GetIfAlive()) {
            PlayElementBurst(App(), damageData.DamageElement, *monster);
            // Only stored here and applied in each monster's next frame step, so this hit kills
            // nobody while the loop is walking the registry.
            monster->SaveGlobalDamage(damageData);
        }
}

}  // namespace Varnholt
