// The skill collection's records, enhance and combine requests, and buff shares.

#include "player/skill/skill_data_manager.h"

#include <algorithm>
#include "app/define.h"

#include "base/log.h"
#include "data/charts/live_rows.h"
#include "data/charts/skill_enhance_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/table_manager.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/player_data_manager.h"
#include "player/rules/collection_rules.h"

namespace Varnholt {

// The showRedDot, send and defaultSkill hooks are filled only when empty, so a caller may install
// its own before this runs. The player's skillOptionValue and skillCCTime links are replaced on
// each call.
void SkillDataManager::Init() {
    if (!links.showRedDot) links.showRedDot = ShowCollectionRedDot;
    if (!sendEnhance)
        sendEnhance = [](int id, int enhance, Sender<SkillEnhanceResponse> reply) {
            OrvServerManager::Instance()->API_Skill_EnhanceRequest(id, enhance, std::move(reply));
        };
    if (!sendCombine)
        sendCombine = [](int rarity, const std::vector<int>& ids, Sender<SkillCombineResponse> reply) {
            OrvServerManager::Instance()->API_Skill_CombineRequest(rarity, ids, std::move(reply));
        };
    // The hero's hits read a skill's value at the owned level through the player's links.
    PlayerStateLinks& player = PlayerDataManager::Instance()->links;
    // The links can outlive this manager, so they hold a checked reference instead of a bare this.
    // Once the manager is gone they answer 0 or null.
    engine::Ref<SkillDataManager> self(this);
    player.skillOptionValue = [self](const SkillData& skill) {
        const SkillDataManager* manager = self.GetIfAlive();
        return manager ? manager->GetSkillOptionValue(&skill) : 0.0;
    };
    player.skillCCTime = [self](const SkillData& skill) {
        const SkillDataManager* manager = self.GetIfAlive();
        return manager ? manager->GetSkillCCTime(&skill) : 0.0f;
    };
    if (!player.defaultSkill)
        player.defaultSkill = [self]() -> const SkillData* {
            const SkillDataManager* manager = self.GetIfAlive();
            return manager ? manager->GetDefaultSkillData() : nullptr;
        };
}

// ---- Queries -------------------------------------------------------------------------------------------

const SkillData* SkillDataManager::GetSkillData(int id) const {
    return m_skillLocalChart ? m_skillLocalChart->GetSkillData(id) : nullptr;
}

const SkillData* SkillDataManager::GetDefaultSkillData() const {
    return m_skillLocalChart ? m_skillLocalChart->BaseSkill() : nullptr;
}

const PlayerSkillInfo* SkillDataManager::GetPlayerSkillInfo(const SkillData* skill) const {
    // A null skill and a skill not owned both give null. The pointer leads into a std::map node,
    // which stays in place when other skills are added, but a refresh may change the values behind
    // it.
    if (!skill) return nullptr;
    auto found = m_data.m_skillInfo.find(skill->SkillID);
    return found == m_data.m_skillInfo.end() ? nullptr : &found->second;
}

int SkillDataManager::GetPlayerSkillCount(int id) const { return GetPlayerSkillCount(GetSkillData(id)); }

int SkillDataManager::GetPlayerSkillCount(const SkillData* skill) const {
    const PlayerSkillInfo* info = GetPlayerSkillInfo(skill);
    return info ? info->Count : 0;
}

double SkillDataManager::GetSkillOptionValue(const SkillData* skill) const {
    if (!skill) return 0;
    const PlayerSkillInfo* info = GetPlayerSkillInfo(skill);
    // A skill not owned is valued as level 1, so with a base of 100 and 10 per level it shows 110.
    return SkillOptionValueAt(*skill, info ? info->Level : 1);
}

float SkillDataManager::GetSkillCCTime(const SkillData* skill) const {
    if (!skill) return 0;
    const PlayerSkillInfo* info = GetPlayerSkillInfo(skill);
    // Without a record the level is 0 here, which leaves CCDefTime alone; GetSkillOptionValue
    // starts from 1 instead.
    return SkillCCTimeAt(*skill, info ? info->Level : 0);
}

const SkillEnhanceData* SkillDataManager::GetEnhanceData(const SkillData& skill, const PlayerSkillInfo* info) const {
    // The row is chosen by rarity and current level, with level 1 standing in for a missing
    // record. Null means there is no chart or no row for a next step.
    return m_skillEnhanceLocalChart
               ? m_skillEnhanceLocalChart->GetSkillNextEnhanceData(skill.SkillRarityEnum, info ? info->Level : 1)
               : nullptr;
}

int SkillDataManager::GetNeedEnhanceSkillCount(const SkillData& skill) const {
    const SkillEnhanceData* row = GetEnhanceData(skill, GetPlayerSkillInfo(&skill));
    // This also answers for a skill not owned, through the level 1 fallback; -1 means no enhance
    // row, not a price.
    return row ? row->CostSameSkillCount : -1;
}

int SkillDataManager::GetNeedEnhanceSkillSton(const SkillData& skill, const PlayerSkillInfo* info) const {
    // Unlike the copy count, the stone count needs an owned record and is -1 without one, even
    // when the chart has a row.
    const SkillEnhanceData* row = info ? GetEnhanceData(skill, info) : nullptr;
    return row ? row->CostItemCount : -1;
}

bool SkillDataManager::CheckIsAlreadyEnhance(const SkillData& skill) const {
    const PlayerSkillInfo* info = GetPlayerSkillInfo(&skill);
    if (!info) return false;
    const SkillEnhanceData* row = GetEnhanceData(skill, info);
    // A row that asks for no copies counts as not enhanceable, and so does one that asks for more
    // than are owned: 5 required with 4 held fails.
    if (!row || row->CostSameSkillCount <= 0 || row->CostSameSkillCount > info->Count) return false;
    return PlayerDataManager::Instance()->GetGoodsAmount(row->CostItemID) >= row->CostItemCount;
}

// ---- Refresh -------------------------------------------------------------------------------------------

void SkillDataManager::RefreshSkillDataInfo(const std::vector<SkillInfo_ServerData>& skill_list) {
    // The server's list is merged into the records: skills it leaves out keep their values, and
    // only new or changed ones go into the message. The message is a reused member, so the
    // previous list has to be cleared first.
    std::vector<const SkillData*>& datas = m_refreshSkillInfoListMsg.datas;
    datas.clear();
    for (const SkillInfo_ServerData& entry : skill_list) {
        const SkillData* skill = GetSkillData(entry.skill_id);
        if (!skill) {
            base::Error("the skill {} from the server has no chart row", entry.skill_id);
            continue;
        }
        // try_emplace leaves an existing record untouched, so the old count and level are still
        // there to compare below.
        auto [found, added] = m_data.m_skillInfo.try_emplace(
            skill->SkillID, PlayerSkillInfo{skill->SkillID, entry.skill_count, entry.skill_level});
        PlayerSkillInfo& info = found->second;
        // The red dot marks skills that first appear after the first refresh, so the initial fill
        // of the records raises none.
        if (added && !isFirstRefreshInfo && links.showRedDot) links.showRedDot(ContentDetailList::SkillDetail);
        if (info.Count != entry.skill_count || info.Level != entry.skill_level) {
            info.Count = entry.skill_count;
            // A record just added already equals the entry and skips this branch, so the added
            // flag is what still gets it into the message. Only a known skill with nothing changed
            // is passed over.
            info.Level = entry.skill_level;
        } else if (!added) {
            continue;
        }
        datas.push_back(skill);
    }
    // Cleared after the loop so that each entry of the first list still counts as part of the
    // initial fill. An empty first list clears it too.
    isFirstRefreshInfo = false;
    // The message goes out even when nothing changed, with an empty list.
    App().GetBus().Send(m_refreshSkillInfoListMsg);
}

// ---- Enhance -------------------------------------------------------------------------------------------

bool SkillDataManager::SetSkillEnhance(const SkillData* skill) {
    // The ban flag lasts from the request to its reply. Only one enhance may be under way, because
    // a single item and amount remember what was paid.
    if (m_banSkillEnhance || !skill || !CheckIsAlreadyEnhance(*skill) || !sendEnhance) return false;
    const PlayerSkillInfo* info = GetPlayerSkillInfo(skill);
    const SkillEnhanceData* row = GetEnhanceData(*skill, info);
    if (!info || !row || row->CostSameSkillCount < 1 || row->CostSameSkillCount > info->Count) return false;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // The row's own cost item is paid and, after a refusal, given back.
    if (!(player.GetGoodsAmount(row->CostItemID) >= row->CostItemCount)) return false;
    // The stones are taken before the server answers. The item and amount are kept in members
    // because the reply handler needs them to undo this payment after a refusal.
    player.UseGoodsAmount(row->CostItemID, row->CostItemCount);
    m_enhanceCostItem = row->CostItemID;
    m_enhanceCostPaid = row->CostItemCount;
    // The flag is set before sending, since a hook that replies at once clears it inside the call;
    // set afterwards, it would block further requests.
    m_banSkillEnhance = true;
    engine::Ref<SkillDataManager> self(this);
    // The request names the skill and the enhance row, not the price. The callback checks that the
    // manager is still alive, as the reply may arrive after it is gone.
    sendEnhance(skill->SkillID, row->SkillEnhanceID, [self](SkillEnhanceResponse reply) {
        if (SkillDataManager* manager = self.GetIfAlive()) manager->API_Skill_EnhanceResponse(reply);
    });
    return true;
}

void SkillDataManager::API_Skill_EnhanceResponse(const SkillEnhanceResponse& reply) {
    // The lock is lifted before the error check, so a refused enhance can be tried again.
    m_banSkillEnhance = false;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    double paid = m_enhanceCostPaid;
    // The amount is copied and then zeroed, so the same payment cannot be given back by a later
    // reply.
    m_enhanceCostPaid = 0;
    if (reply.error_code != 0) {
        // The server took nothing, so the stones paid ahead come back at once.
        player.RestoreGoodsAmount(m_enhanceCostItem, paid);
        base::Error("{}", reply.error_message);
        return;
    }
    // On success the payment stands and the server's lists are applied. Skills and items are
    // updated before the quest and guide hooks run, so that these come after the new state is in
    // place.
    RefreshSkillDataInfo(reply.skill_list);
    player.SetItemDatas(reply.item_list);
    if (player.links.refreshQuests) player.links.refreshQuests(reply.quest_list);
    if (player.links.doGuideMission) player.links.doGuideMission(static_cast<int>(QuestSubTypeNameEnum::SkillEnhance));
}

// ---- Combine -------------------------------------------------------------------------------------------

bool SkillDataManager::SetSkillCombine(std::vector<const SkillData*>& ingredients, RarityType rarity) {
    int k = Define::Skill_Promo_CostSameSkill_Count;
    // A k below 1 must stop here, as it is the divisor of the remainder below. The size check
    // ensures that at least one full group is left after trimming.
    if (m_banSkillCombine || k < 1 || ingredients.size() < static_cast<std::size_t>(k) || !sendCombine) return false;
    // Each extra entry goes as the first entry equal to the current last one.
    for (std::size_t extra = ingredients.size() % static_cast<std::size_t>(k); extra > 0; --extra) {
        // With k = 3 and 8 entries, 8 % 3 = 2 go and 6 stay. The caller's own vector is trimmed,
        // and it stays trimmed even if a null entry then stops the combine.
        const SkillData* last = ingredients.back();
        ingredients.erase(std::find(ingredients.begin(), ingredients.end(), last));
    }
    // The ids stay in a member until the reply, where the log is built from them. The ban flag
    // keeps a second combine from overwriting them in between.
    combineIngredientID.clear();
    for (const SkillData* skill : ingredients) {
        if (!skill) {
            base::Error("a combine ingredient has no skill row");
            return false;
        }
        combineIngredientID.push_back(skill->SkillID);
    }
    currentcombineRarityType = rarity;
    // As with enhancing, the flag goes up before the send so that an immediate reply can take it
    // down again.
    m_banSkillCombine = true;
    engine::Ref<SkillDataManager> self(this);
    sendCombine(static_cast<int>(rarity), combineIngredientID, [self](SkillCombineResponse reply) {
        if (SkillDataManager* manager = self.GetIfAlive()) manager->API_Skill_CombineResponse(reply);
    });
    return true;
}

void SkillDataManager::API_Skill_CombineResponse(const SkillCombineResponse& reply) {
    m_banSkillCombine = false;
    // Nothing is given back on a refusal, because SetSkillCombine takes no copies from the records
    // in advance.
    if (reply.error_code != 0) {
        base::Error("{}", reply.error_message);
        return;
    }
    auto& produced = m_resultSkillCombineMsg.CombineResultSkillDic;
    // The result message is reused, so the last combine's picks are removed first. Repeated picks
    // are counted: ids 7, 7 and 9 become 7 twice and 9 once.
    produced.clear();
    for (const SkillInfo_ServerData& pick : reply.pick_skill_list) {
        if (const SkillData* skill = GetSkillData(pick.skill_id))
            ++produced[skill];
        else
            base::Error("the combine produced the skill {}, which the chart lacks", pick.skill_id);
    }
    SkillMixLog log;
    log.rarity = static_cast<int>(currentcombineRarityType);
    // Each ingredient id is logged once however many copies were used, which keeps usedTypes and
    // formerQuan matched by index for the subtraction below.
    for (int id : combineIngredientID)
        if (std::find(log.usedTypes.begin(), log.usedTypes.end(), id) == log.usedTypes.end()) {
            log.usedTypes.push_back(id);
            log.formerQuan.push_back(GetPlayerSkillCount(id));
        }
    for (const auto& [skill, count] : produced) {
        log.rewardTypes.push_back(skill->SkillID);
        log.beforeQuan.push_back(GetPlayerSkillCount(skill));
    }
    // This overwrites the owned counts, so the quantities before the combine had to be read above
    // it and those after it are read below.
    RefreshSkillDataInfo(reply.skill_list);
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (player.links.refreshQuests) player.links.refreshQuests(reply.quest_list);
    for (std::size_t i = 0; i < log.usedTypes.size(); ++i) {
        log.keepQuan.push_back(GetPlayerSkillCount(log.usedTypes[i]));
        // The used quantity is the drop in the owned count: 12 before and 7 after logs 5.
        log.usedQuan.push_back(log.formerQuan[i] - log.keepQuan[i]);
    }
    for (std::size_t i = 0; i < log.rewardTypes.size(); ++i) {
        log.afterQuan.push_back(GetPlayerSkillCount(log.rewardTypes[i]));
        // The reward quantity is measured the other way round, as the count after the refresh
        // minus the count before.
        log.rewardQuan.push_back(log.afterQuan[i] - log.beforeQuan[i]);
    }
    if (links.sendSkillMixLog) links.sendSkillMixLog(log);
    // Sent after the refresh, so a listener that looks up a produced skill finds its new count.
    App().GetBus().Send(m_resultSkillCombineMsg);
    if (player.links.doGuideMission) player.links.doGuideMission(static_cast<int>(QuestSubTypeNameEnum::SkillCombine));
}

// ---- Buff shares ---------------------------------------------------------------------------------------

StatElementValue& SkillDataManager::Element(StatType type) {
    // Skills that raise the same stat share one element. The map's index operator creates a null
    // entry for a new type, and that null triggers the single registration with the player;
    // afterwards the buff methods change the value in place.
    std::shared_ptr<StatElementValue>& element = m_addStatValue[type];
    if (!element) {
        element = std::make_shared<StatElementValue>();
        PlayerDataManager::Instance()->AddStatElementValue(type, element);
    }
    return *element;
}

void SkillDataManager::ApplySkillBuff(const SkillData* skill, int count) {
    if (!skill) return;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const CharStatData* stat = player.GetPlayerStatData(skill->StatID);
    if (!stat) {
        base::Error("the buff skill {} names the stat {}, which the chart lacks", skill->SkillID, skill->StatID);
        return;
    }
    // The share is the option value at the owned level times count, so a level gained later counts
    // only when the buff is applied again.
    double value = GetSkillOptionValue(skill) * count;
    StatElementValue& element = Element(stat->StatType);
    // Applying again replaces the skill's share instead of stacking it: going from count 1 to 3 at
    // a value of 110 takes off 110 and adds 330.
    if (auto found = m_skillbuffValue.find(skill); found != m_skillbuffValue.end()) element.StatValue -= found->second;
    element.StatValue += value;
    m_skillbuffValue[skill] = value;
    // The call passes only the stat type, so the element must hold its new sum beforehand.
    player.SetOutPutStatValue(stat->StatType);
}

void SkillDataManager::ReleaseSkillBuff(const SkillData* skill) {
    // A null skill maps to the end iterator, so one test covers both null and a buff that is not
    // applied. Releasing twice therefore does nothing the second time.
    auto found = skill ? m_skillbuffValue.find(skill) : m_skillbuffValue.end();
    if (found == m_skillbuffValue.end()) return;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // The recorded share is taken off rather than a fresh calculation, since the skill's level may
    // have changed since it was applied. It is copied first because erasing invalidates the
    // iterator.
    double value = found->second;
    m_skillbuffValue.erase(found);
    const CharStatData* stat = player.GetPlayerStatData(skill->StatID);
    if (!stat) return;
    StatElementValue& element = Element(stat->StatType);
    element.StatValue -= value;
    // Adding and subtracting doubles can leave a tiny negative remainder, which is cut to 0.
    if (element.StatValue < 0) element.StatValue = 0;
    player.SetOutPutStatValue(stat->StatType);
}

double SkillDataManager::BuffValue(const SkillData* skill) const {
    // A skill with no applied buff reads as 0, so callers need no check of their own.
    auto found = m_skillbuffValue.find(skill);
    return found == m_skillbuffValue.end() ? 0 : found->second;
}

// ---- Crowd-control records -----------------------------------------------------------------------------

std::unique_ptr<CCStateData> SkillDataManager::GetCCStateData() {
    // Records are reused oldest first and ownership passes to the caller. A reused one still
    // carries its last effect's values, as neither pool method resets it, so the caller must set
    // each field, LastApplyTime included.
    if (m_cCStateDataPool.empty()) return std::make_unique<CCStateData>();
    std::unique_ptr<CCStateData> state = std::move(m_cCStateDataPool.front());
    m_cCStateDataPool.pop_front();
    return state;
}

void SkillDataManager::PoolCCStateData(std::unique_ptr<CCStateData> state) {
    // Null is dropped here so that GetCCStateData does not hand out an empty pointer from the
    // pool.
    if (state) m_cCStateDataPool.push_back(std::move(state));
}

}  // namespace Varnholt
