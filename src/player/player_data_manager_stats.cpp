// The level and stat half of the player data manager: the chart-driven level climb, the stat pipeline
// (server base plus every contribution, held in bounds), derived values, critical tiers and hero hits.

#include "app/util/list_extension.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/char_lv_local_chart.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/live_rows.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/table_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/account_records.h"
#include "player/player_data_manager.h"
#include "player/rules/hero_hit_rules.h"
#include "player/rules/level_climb.h"
#include "player/rules/stat_rules.h"

namespace Varnholt {

// The wallet's badges are badge kinds under the same numbers.
static_assert(static_cast<int>(WalletBadge::CharacterEnhance) == static_cast<int>(ContentDetailList::CharacterEnhance));
// The default badge hook in Init casts a WalletBadge straight to a ContentDetailList, so a number
// that drifts apart would light another kind's badge. These checks stop the build instead.
static_assert(static_cast<int>(WalletBadge::DungeonPhantom) == static_cast<int>(ContentDetailList::DungeonPhantom));
static_assert(static_cast<int>(WalletBadge::DungeonSavage) == static_cast<int>(ContentDetailList::DungeonSavage));
static_assert(static_cast<int>(WalletBadge::DungeonWell) == static_cast<int>(ContentDetailList::DungeonWell));

// Bases are emplaced, so one that is already in the map stays as it is.
void PlayerDataManager::Init() {
    // The stat chart's defaults are the bases until the server's arrive.
    for (const auto& [type, value] : TableManager::Instance()->StatBases())
        m_data.m_serverOperStatValues.emplace(type, value);
    // Only an empty hook gets the default, so a replacement assigned before Init stays in place.
    // The same holds for the slot query below.
    if (!links.setBadge) {
        links.setBadge = [](WalletBadge badge, bool on) {
            auto kind = static_cast<ContentDetailList>(badge);
            if (on)
                RedDotManager::Instance()->ShowRedDot(kind);
            else
                RedDotManager::Instance()->HideRedDot(kind);
        };
    }
    if (!sendKnightSlotQuery) {
        sendKnightSlotQuery = [](std::function<void(KnightGetAllResponse)> reply) {
            OrvServerManager::Instance()->API_Knight_Get_All_UseOnlySlotRequest(std::move(reply));
        };
    }
}

// ---- Level and experience ------------------------------------------------------------------------

void PlayerDataManager::SetLevel(int level) {
    // At level 10, a call with 12 announces the level-up, a call with 9 returns with nothing
    // changed, and a call with 10 sends no announcement but still runs the pass count, the slot
    // check and the refresh.
    if (m_data.PlayerLevel < level)
        Send(m_noticeLevelUpMsg);
    else if (level < m_data.PlayerLevel)
        return;
    // Stored before CheckSlot, which reads the level from the container and would otherwise count
    // slots for the old one.
    m_data.PlayerLevel = level;
    if (links.setPassCount) links.setPassCount(static_cast<int>(QuestSubTypeNameEnum::CharLevelUp), level);
    CheckSlot();
    Send(m_refreshLevelMsg);
}

double PlayerDataManager::AddExp(double exp) {
    // With a boost factor of 1.5, 100 exp becomes a gain of 150. A lifetime total of 1000 then
    // enters the climb as 1150, and 150 is returned, not the new total.
    double gain = exp * GetOutPutAddExp();
    LevelClimb climb = ClimbLevels(m_levelLocalChart.get(), m_data.PlayerLevel, m_data.PlayerExp + gain);
    m_data.PlayerLevel = climb.level;
    m_data.PlayerExp = climb.exp;
    // Level and experience are already stored here, so whatever AddLP triggers reads the state
    // after the climb.
    for (int reward : climb.rewards) AddLP(reward);
    Send(m_refreshLevelMsg);
    Send(m_refreshExpMsg);
    return gain;
}

void PlayerDataManager::CheckSlot() {
    // Without a chart one slot is expected. Without a deck link the open count is taken as equal
    // to the expected one, so that half can't cause a query.
    int skillSlots = m_skillSlotLocalChart ? m_skillSlotLocalChart->CheckSlotCount(m_data.PlayerLevel) : 1;
    int allySlots = m_allySlotLocalChart ? m_allySlotLocalChart->CheckSlotCount(m_data.PlayerLevel) : 1;
    int openSkill = links.openSkillSlotCount ? links.openSkillSlotCount() : skillSlots;
    int openAlly = links.openAllySlotCount ? links.openAllySlotCount() : allySlots;
    // If the level gives 3 skill and 2 ally slots while the decks have 2 and 2, the skill half
    // falls short and one query goes out; its reply serves both decks.
    if (openSkill >= skillSlots && openAlly >= allySlots) return;
    if (!sendKnightSlotQuery) return;
    // The reply can arrive after this manager is gone, so the callback holds a Ref and checks it
    // rather than capturing a bare pointer.
    engine::Ref<PlayerDataManager> self(this);
    sendKnightSlotQuery([self](KnightGetAllResponse reply) {
        if (PlayerDataManager* manager = self.GetIfAlive()) manager->API_Knight_Get_All_UseOnlySlotResponse(reply);
    });
}

void PlayerDataManager::API_Knight_Get_All_UseOnlySlotResponse(const KnightGetAllResponse& knightGetAllResponse) {
    // An error or a reply without a knight leaves both decks as they were.
    if (knightGetAllResponse.error_code != 0) {
        base::Error("{}", knightGetAllResponse.error_message);
        return;
    }
    if (!knightGetAllResponse.knight) return;
    if (links.openNewSkillSlot) links.openNewSkillSlot(*knightGetAllResponse.knight);
    if (links.openNewAllySlot) links.openNewAllySlot(*knightGetAllResponse.knight);
}

// ---- Stats -----------------------------------------------------------------------------------------

const CharStatData* PlayerDataManager::GetPlayerStatData(int statid) const {
    return m_statLocalChart ? m_statLocalChart->GetPlayerStatData(statid) : nullptr;
}

const CharStatData* PlayerDataManager::GetPlayerStatData(StatType type) const {
    return m_statLocalChart ? m_statLocalChart->GetPlayerStatData(type) : nullptr;
}

// Creates the entry on first use, so the returned reference is always valid and listeners can
// attach before any value is computed.
CurrnetStat& PlayerDataManager::Current(StatType type) {
    std::unique_ptr<CurrnetStat>& slot = m_data.m_statCurrentValues[type];
    if (!slot) slot = std::make_unique<CurrnetStat>();
    return *slot;
}

void PlayerDataManager::AddStatElementValue(StatType type, std::shared_ptr<StatElementValue> elementvalue) {
    // A null part is dropped here because the sum reads through each pointer without a test.
    if (!elementvalue) return;
    // Registering does not recompute. The part is shared, so its contributor can change StatValue
    // later, and SetOutPutStatValue must run after either step for the current value to follow.
    m_data.m_addStatValues[type].push_back(std::move(elementvalue));
}

void PlayerDataManager::SetOutPutStatValue(StatType type) {
    CurrnetStat& current = Current(type);
    auto base = m_data.m_serverOperStatValues.find(type);
    double value = base == m_data.m_serverOperStatValues.end() ? 0 : base->second;
    // A lasting empty list lets the reference below bind to either list without copying, and find
    // avoids adding an empty entry for a stat with no contributions.
    static const std::vector<std::shared_ptr<StatElementValue>> kNone;
    auto parts = m_data.m_addStatValues.find(type);
    const auto& list = parts == m_data.m_addStatValues.end() ? kNone : parts->second;
    value = SumStat(
        value, list, [](const std::shared_ptr<StatElementValue>& part) { return part->StatValue; },
        GetPlayerStatData(type));
    current.SetStat(value);
}

void PlayerDataManager::SetServerOperStatValue(StatType type, double statvalue) {
    m_data.m_serverOperStatValues[type] = statvalue;
    SetOutPutStatValue(type);
}

double PlayerDataManager::GetOutPutStatValue(StatType type) {
    auto found = m_data.m_statCurrentValues.find(type);
    if (found == m_data.m_statCurrentValues.end()) {
        // SetOutPutStatValue creates the entry through Current, so the second find is sure to
        // succeed.
        SetOutPutStatValue(type);
        found = m_data.m_statCurrentValues.find(type);
    }
    return found->second->CurrStat;
}

void PlayerDataManager::RemoveStatRefrashEvent(StatType type, engine::ListenerId listener) {
    // Looks the stat up with find, since Current would create an entry merely to remove a listener
    // from it.
    if (auto found = m_data.m_statCurrentValues.find(type); found != m_data.m_statCurrentValues.end())
        found->second->RefrashStatEvent.Remove(listener);
}

void PlayerDataManager::SetLoginStatDatas(const std::vector<KnightStatInfo_ServerData>& knight_stat_list) {
    if (!m_statLocalChart) return;
    for (const CharStatData* row : m_statLocalChart->GetPlayerStatList()) {
        // The chart drives the loop: a row missing from the snapshot falls back to its default, a
        // snapshot id without a row is ignored, and the first of duplicate ids wins.
        double value = row->StatDefValue;
        for (const KnightStatInfo_ServerData& stat : knight_stat_list)
            if (stat.stat_id == row->CharStatID) {
                value = stat.stat_value;
                break;
            }
        SetServerOperStatValue(row->StatType, value);
    }
}

// The reader captures this manager, so it must not outlive it. Reading a stat may compute and
// store it, which is why the getters below are not const.
StatReader PlayerDataManager::Reader() {
    return [this](StatType type) { return GetOutPutStatValue(type); };
}

// Derived values are not cached; each call works them out again from the current stats.
double PlayerDataManager::GetOutPutATK() { return StatOutputs::Attack(Reader()); }
double PlayerDataManager::GetOutPutHP() { return StatOutputs::Health(Reader()); }
float PlayerDataManager::GetOutPutAttackSpeed() { return StatOutputs::AttackSpeed(Reader()); }
float PlayerDataManager::GetOutputMoveSpeed() { return StatOutputs::MoveSpeed(Reader()); }
double PlayerDataManager::GetOutPutBasicDamage() { return StatOutputs::Factor(Reader(), StatType::BasicDamage); }
double PlayerDataManager::GetOutPutSkillDamage() { return StatOutputs::Factor(Reader(), StatType::SkillDamage); }
double PlayerDataManager::GetOutPutAddExp() { return StatOutputs::Factor(Reader(), StatType::EXP); }
double PlayerDataManager::GetOutPutAddGold() { return StatOutputs::Factor(Reader(), StatType::Gold); }
double PlayerDataManager::GetOutPutAddStoneRate() { return StatOutputs::Factor(Reader(), StatType::StoneRate); }
double PlayerDataManager::GetOutPutAddEquipRate() { return StatOutputs::Factor(Reader(), StatType::EquipRate); }
double PlayerDataManager::GetOutPutAddUpgradeCost() { return StatOutputs::Factor(Reader(), StatType::UpgradeCost); }
double PlayerDataManager::GetOutPutCoolTimeRatio() { return StatOutputs::Factor(Reader(), StatType::Cooltime); }

// ---- Hits ------------------------------------------------------------------------------------------

StatType PlayerDataManager::GetCriticalKind() {
    // A source given through SetRandom takes precedence, which makes rolls repeatable when it is
    // seeded; otherwise the shared one is used.
    base::Random& random = m_random ? *m_random : ListExtension::SharedRandom();
    return RollCriticalKind(Reader(), random);
}

double PlayerDataManager::GetCriticalDamageValue(StatType criticaltype) {
    return CriticalDamageFactor(criticaltype, Reader());
}

double PlayerDataManager::GetRandomAddDamage(double damage) {
    base::Random& random = m_random ? *m_random : ListExtension::SharedRandom();
    return RandomAddDamage(damage, Reader(), random);
}

DamageData PlayerDataManager::GetAttackDamage(const SkillData& skilldata) {
    base::Random& random = m_random ? *m_random : ListExtension::SharedRandom();
    HeroHitSkill skill;
    skill.skill = &skilldata;
    // A skill the collection does not know is used at level 1.
    skill.optionValue =
        links.skillOptionValue ? links.skillOptionValue(skilldata) : skilldata.SkillDefValue + skilldata.SkillAddValue;
    // Compared by address, so the caller must pass the very row the link returns; an equal copy
    // would not count as the default skill.
    skill.isDefaultSkill = links.defaultSkill && links.defaultSkill() == &skilldata;
    HeroHit hit = HeroHitDamage(Reader(), skill, random);

    DamageData damage;
    damage.DamageValue = hit.value;
    // Max stands for a hit without a critical and becomes NomalDamage. Any other kind passes its
    // StatType number on as the damage type, so readers of that field depend on those numbers.
    damage.DamageType =
        hit.critical == StatType::Max ? static_cast<int>(DamageType::NomalDamage) : static_cast<int>(hit.critical);
    damage.DamageElement = skilldata.ElementEnum;
    damage.CCApplyData.CCTypeEnum = skilldata.CCTypeEnum;
    // Without the link the crowd-control time is the row's default.
    damage.CCApplyData.CCTime = links.skillCCTime ? links.skillCCTime(skilldata) : skilldata.CCDefTime;
    damage.CCApplyData.CCValue = skilldata.CCValue;
    // Without the link AttackerPos keeps the value a new DamageData starts with.
    if (links.heroPosition) damage.CCApplyData.AttackerPos = links.heroPosition();
    return damage;
}

}  // namespace Varnholt
