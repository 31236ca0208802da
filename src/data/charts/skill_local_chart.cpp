/*
 * Reads the skill rows, fills their derived fields and indexes them by address. InitData must run
 * before the lookups: it files a row under its id and, depending on trigger and actor, as the
 * default attack or among the Knight's skills, both in one list and by rarity. The getters hand
 * out those same addresses, so m_SkillDatas must not grow or be reassigned while an index or a
 * caller still holds them.
 */
#include "data/charts/skill_local_chart.h"

#include "data/charts/chart_convert.h"
#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

#include <fmt/format.h>

namespace Varnholt {

void SkillLocalChart::InitData(const ChartSource& source) {
    std::shared_ptr<const ChartAtlas> atlas = source.Atlas(kFile, kResourcePath, "SkillAtlas");
    m_SkillDatas = chart::ReadTypedList<SkillData>(source, kFile);
    for (std::size_t i = 0; i < m_SkillDatas.size(); ++i) {
        // Lives until the end of the iteration, so it spans the whole conversion of the row.
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        SkillData& row = m_SkillDatas[i];
        std::string where = fmt::format("{}: row {}: ", kFile, i);
        row.Index = static_cast<int>(i);
        row.ActorEnum = chart::ParseEnum<ActorType>(row.Actor, where + "Actor");
        row.SkillTriggerEnum = chart::ParseEnum<SkillTrigger>(row.SkillTrigger, where + "SkillTrigger");
        row.SkillTypeEnum = chart::ParseEnum<SkillType>(row.SkillType, where + "SkillType");
        row.TargetDirectionEnum = chart::ParseEnum<TargetDirection>(row.TargetDirection, where + "TargetDirection");
        row.SkillTargetEnum = chart::ParseEnum<SkillTarget>(row.SkillTarget, where + "SkillTarget");
        row.CCTypeEnum = chart::ParseEnum<CCType>(row.CCType, where + "CCType");
        row.ElementEnum = static_cast<ElementType>(row.Element);
        row.SkillRarityEnum = static_cast<RarityType>(row.SkillRarity);
        row.UseAniSpeed = row.IsAniSpd != 0;
        row.SkillSprite = FindSprite(atlas, row.SkillIcon);
        // Basic is tested before the actor, so a Knight's Basic row stays out of the collectible
        // lists.
        if (row.SkillTriggerEnum == SkillTrigger::Basic) {
            m_BaseSkill = &row;
        } else if (row.ActorEnum == ActorType::Knight) {
            m_PlayerSkillDatas.push_back(&row);
            m_PlayerSkillRarityTypeDataList[row.SkillRarityEnum].push_back(&row);
        }
        chart::AddStrict(m_SkillDatas_Dic, row.SkillID, &row, kFile, row.Index, "SkillID");
    }
}

const SkillData* SkillLocalChart::GetSkillData(int id) const { return chart::Find(m_SkillDatas_Dic, id); }

const std::vector<const SkillData*>* SkillLocalChart::GetRaritySkill(RarityType rarityType) const {
    auto found = m_PlayerSkillRarityTypeDataList.find(rarityType);
    return found == m_PlayerSkillRarityTypeDataList.end() ? nullptr : &found->second;
}

}  // namespace Varnholt
