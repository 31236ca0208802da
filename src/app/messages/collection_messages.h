#pragma once
// Records of the equipment, skill and ally collections and of the gacha page, carrying chart rows.
// A row is held by the chart table for the whole run, so records point at it.

#include <vector>

#include "base/ordered_map.h"
#include "data/charts/ally_rows.h"
#include "data/charts/gacha_rows.h"
#include "data/charts/item_rows.h"
#include "data/charts/skill_rows.h"

namespace Varnholt {
struct PlayerEquipInfo;
struct PlayerSkillInfo;
}  // namespace Varnholt

namespace Varnholt::Event {

/// The pending change of a worn piece, sent once the server has accepted it.
struct ChangeEquipElementMsg {
    EquipTypeName EquipementType = EquipTypeName::Sword;
    /// -1 when the slot was empty.
    int BeforeEquipmentID = 0;
    int AfterEquipmentID = 0;
};

/// Equipment rows whose state changed.
struct RefreshEquipmentInfoListMsg {
    std::vector<const EquipData*> datas;
};

/// One equipment row and the owned piece for a detail popup; declared, though no popup sends it.
struct SetEquipmentPopupMsg {
    const EquipData* equipmentdata = nullptr;
    const PlayerEquipInfo* equipmentinfo = nullptr;
};

/// Skills that are new or whose count or level changed.
struct RefreshSkillInfoListMsg {
    std::vector<const SkillData*> datas;
};

/// One skill row and the owned skill for a detail popup; declared, though no popup sends it.
struct SetSkillPopupMsg {
    const SkillData* skilldata = nullptr;
    const PlayerSkillInfo* skillinfo = nullptr;
};

/// Each skill a rarity-up combination gave, with how many times.
struct ResultSkillPromoMsg {
    base::OrderedMap<const SkillData*, int> CombineResultSkillDic;
};

struct PlaySkillCombineGachaMsg {
    base::OrderedMap<int, int> m_selectIngredientCount;
    RarityType Type = RarityType::None;
    int Amount = 0;
};

/// Allies that are new or whose count or level changed.
struct RefreshAllyInfoListMsg {
    std::vector<const AllyData*> datas;
};

struct ShowGachaPageMsg {
    GachaTypeName ShowGachaPageType = GachaTypeName::None;
};

}  // namespace Varnholt::Event
