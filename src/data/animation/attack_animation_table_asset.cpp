/*
 * Loads the hero's attack entries and finds them either by animation id or by a random draw among
 * those of one kind and start direction. Parse reads the list and calls Index, which fills one map
 * for each kind of lookup. Both maps store positions in AttackAniData_List, so sorting or editing
 * the list calls for another Index.
 */
#include "data/animation/attack_animation_table_asset.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/json_record.h"
#include "base/log.h"
#include "data/animation/animation_records.h"

namespace Varnholt {

std::shared_ptr<AttackAnimationTableAsset> AttackAnimationTableAsset::Parse(std::string_view name,
                                                                            std::span<const std::byte> bytes,
                                                                            std::string& error) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<AttackAnimationTableAsset> table = base::FromJson<AttackAnimationTableAsset>(text, name, &error);
    if (!table) return nullptr;
    auto asset = std::make_shared<AttackAnimationTableAsset>(std::move(*table));
    asset->Index();
    return asset;
}

void AttackAnimationTableAsset::Index() {
    AttackTypeData_Dic.clear();
    AttackAniData_Dic.clear();
    for (std::size_t i = 0; i < AttackAniData_List.size(); ++i) {
        const AttackAniData& entry = AttackAniData_List[i];
        // The end direction is no lookup key, but callers receive it with the entry, so it is
        // checked too.
        if (base::EnumName(entry.AniType).empty() || base::EnumName(entry.StartDirection).empty() ||
            base::EnumName(entry.EndDirection).empty()) {
            base::Error("AttackAnimationTable: entry {} ({}) has an unknown kind or direction and is left out", i,
                        entry.AnimationID);
            continue;
        }
        // The emplace both tests and claims the id. It comes before the direction lists are
        // touched, so a repeat can never be drawn.
        if (!AttackAniData_Dic.emplace(entry.AnimationID, i).second) {
            base::Error("AttackAnimationTable: the animation {} is given twice; the first stays", entry.AnimationID);
            continue;
        }
        // Makes the kind's record on its first entry and returns the existing one afterwards; the
        // argument is then ignored.
        AttackTypeData& type =
            AttackTypeData_Dic.try_emplace(entry.AniType, AttackTypeData{entry.AniType, {}}).first->second;
        // If entries 0 and 2 are Attack from Up and entry 1 is Attack from Down, Attack holds Up:
        // 0, 2 and Down: 1.
        type.AttackAniData_Dic[entry.StartDirection].push_back(i);
    }
}

void AttackAnimationTableAsset::SortingSpriteAnimationList() {
    // Entries with equal ids keep their order, so the sort does not change which of them Index
    // retains.
    std::stable_sort(
        AttackAniData_List.begin(), AttackAniData_List.end(),
        [](const AttackAniData& a, const AttackAniData& b) { return AnimationIdLess(a.AnimationID, b.AnimationID); });
    Index();
}

// Draws a position, not an id, and At checks only that it lies within the list. The maps must
// therefore match the list's present order, or the entry may be of another kind or direction.
const AttackAniData* AttackAnimationTableAsset::GetAttackAniData(AttackAniType attackanitype,
                                                                 AniDirectionPoint startdirection,
                                                                 base::Random& random) const {
    auto type = AttackTypeData_Dic.find(attackanitype);
    if (type == AttackTypeData_Dic.end()) return nullptr;
    auto entries = type->second.AttackAniData_Dic.find(startdirection);
    if (entries == type->second.AttackAniData_Dic.end() || entries->second.empty()) return nullptr;
    // Range has to leave out its upper bound, because the pick is a subscript: two entries allow 0
    // or 1.
    int pick = random.Range(0, static_cast<int>(entries->second.size()));
    return At(entries->second[static_cast<std::size_t>(pick)]);
}

const AttackAniData* AttackAnimationTableAsset::GetAttackAniData(std::string_view animationid) const {
    auto found = AttackAniData_Dic.find(animationid);
    if (found == AttackAniData_Dic.end()) return nullptr;
    // The list may have been edited since indexing; an entry that moved is not found.
    const AttackAniData* entry = At(found->second);
    // At gives null for a position past the end, so the pointer is tested before the id is read.
    return entry && entry->AnimationID == animationid ? entry : nullptr;
}

}  // namespace Varnholt
