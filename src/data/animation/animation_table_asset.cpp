/*
 * Turns the animation JSON into lists plus position maps, then answers lookups from them. Parse
 * fills the lists and calls Index, which gives each group an index of its playable animations by
 * id and by state, and maps resource keys to groups. GetAniData and GetRandomStateAniData both go
 * through GetGroup and end in Find. The maps hold positions and ids rather than pointers, so Index
 * has to run again after the lists are edited.
 */
#include "data/animation/animation_table_asset.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/enum_names.h"
#include "base/json_record.h"
#include "base/log.h"

namespace Varnholt {

namespace {

/// What keeps the player from playing the animation; empty when nothing does.
std::string Unplayable(const SpriteAnimation& animation) {
    // The checks stop at the first failure, so an animation with several faults is logged with one
    // reason.
    if (base::EnumName(animation.AnimationGroup).empty())
        return fmt::format("state {} is unknown", static_cast<int>(animation.AnimationGroup));
    if (animation.ActionDatas.empty()) return "it has no frames";
    // NaN compares false with everything, so the sign test alone would let it through. A length of
    // 0 is accepted.
    if (!std::isfinite(animation.Duration) || animation.Duration < 0)
        return fmt::format("its length {} is no length", animation.Duration);
    for (std::size_t f = 0; f < animation.ActionDatas.size(); ++f) {
        const AnimationActionData& frame = animation.ActionDatas[f];
        if (base::EnumName(frame.ActionID).empty())
            return fmt::format("frame {} reports the unknown code {}", f, static_cast<int>(frame.ActionID));
        for (const AnimationFrameData& part : frame.FrameDatas)
            if (part.PartID >= AnimationPart::Max)
                return fmt::format("frame {} names the unknown part {}", f, static_cast<int>(part.PartID));
    }
    return {};
}

// Rebuilds both maps from nothing, so it can be called repeatedly. Positions count the skipped
// entries too: with A, a frameless B and C in the list, A maps to 0 and C to 2.
void IndexList(const std::vector<SpriteAnimation>& list, SpriteAnimationIndex& index, std::string_view group) {
    index.SpriteAnimationID_Dic.clear();
    index.SpriteAnimation_Dic.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SpriteAnimation& animation = list[i];
        // Runs before the test for repeats, so an unplayable animation does not claim its id and a
        // later playable one with the same id is still indexed.
        if (std::string why = Unplayable(animation); !why.empty()) {
            base::Error("AnimationTable: {}: the animation {} is left out: {}", group, animation.AnimationID, why);
            continue;
        }
        // Skipping here keeps the id out of the state's list as well; listed twice, it would be
        // drawn twice as often.
        if (index.SpriteAnimation_Dic.contains(animation.AnimationID)) {
            base::Error("AnimationTable: {}: the animation {} is given twice; the first stays", group,
                        animation.AnimationID);
            continue;
        }
        index.SpriteAnimationID_Dic[animation.AnimationGroup].push_back(animation.AnimationID);
        index.SpriteAnimation_Dic.emplace(animation.AnimationID, i);
    }
}

// The result points into the group's list, so it must not be kept across changes to that list.
const SpriteAnimation* Find(const SpriteAniGroupData& group, std::string_view aniid) {
    auto found = group.index.SpriteAnimation_Dic.find(aniid);
    if (found == group.index.SpriteAnimation_Dic.end()) return nullptr;
    // The lists may have been edited since indexing; a position that no longer fits finds nothing.
    if (found->second >= group.SpriteAnimation_List.size()) return nullptr;
    // A position can still fit yet hold another animation, for instance after an insertion at the
    // front, so the id is compared again.
    const SpriteAnimation& animation = group.SpriteAnimation_List[found->second];
    return animation.AnimationID == aniid ? &animation : nullptr;
}

}  // namespace

// Ignores case first, then puts a prefix before the longer id, and uses case only as the last
// tie-break: "atk", "Atk", "atk_1". Digits compare one character at a time, so "a10" comes before
// "a2".
bool AnimationIdLess(std::string_view left, std::string_view right) {
    // The parameter is unsigned because tolower is undefined for negative char values other than
    // EOF.
    auto fold = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i)
        if (fold(left[i]) != fold(right[i])) return fold(left[i]) < fold(right[i]);
    if (left.size() != right.size()) return left.size() < right.size();
    // Equal but for case: the first lower-case letter goes first.
    for (std::size_t i = 0; i < common; ++i)
        if (left[i] != right[i]) return std::islower(static_cast<unsigned char>(left[i])) != 0;
    // Identical ids must give false, since std::stable_sort needs a strict ordering.
    return false;
}

// Stable, so entries with the same id keep their order and the same one stays when Index meets the
// repeat. Lists inside groups are not sorted.
void AnimationTableAsset::SortingSpriteAnimationList() {
    std::stable_sort(SpriteAnimation_List.begin(), SpriteAnimation_List.end(),
                     [](const SpriteAnimation& a, const SpriteAnimation& b) {
                         return AnimationIdLess(a.AnimationID, b.AnimationID);
                     });
    // The indexes hold positions in the lists, so they follow the new order.
    Index();
}

void AnimationTableAsset::CheatKey() {
    for (SpriteAniGroupData& group : SpriteAniGroupData_List) {
        // The loop goes on after a match, so a key given to two groups has both edited. Only layer
        // orders change, which no map depends on, so no new Index call is needed.
        if (group.AniResourceKey != CheatAniResourceKey) continue;
        for (SpriteAnimation& animation : group.SpriteAnimation_List)
            for (AnimationActionData& frame : animation.ActionDatas)
                for (AnimationFrameData& entry : frame.FrameDatas)
                    if (entry.PartID == CheatAniPart) entry.OrderInLayer = CheatOrderInLayer;
    }
}

std::shared_ptr<AnimationTableAsset> AnimationTableAsset::Parse(std::string_view name, std::span<const std::byte> bytes,
                                                                std::string& error) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<AnimationTableAsset> table = base::FromJson<AnimationTableAsset>(text, name, &error);
    if (!table) return nullptr;
    auto asset = std::make_shared<AnimationTableAsset>(std::move(*table));
    // The maps are not among the described members, so they are built here, once the lists are in
    // their final object.
    asset->Index();
    return asset;
}

void AnimationTableAsset::Index() {
    IndexList(SpriteAnimation_List, ungrouped, "(no group)");
    m_spriteAniGroupData_Dic.clear();
    for (std::size_t g = 0; g < SpriteAniGroupData_List.size(); ++g) {
        SpriteAniGroupData& group = SpriteAniGroupData_List[g];
        IndexList(group.SpriteAnimation_List, group.index, group.AniResourceKey);
        // A repeated group is still indexed inside itself, but the key keeps leading to the first
        // one.
        if (!m_spriteAniGroupData_Dic.emplace(group.AniResourceKey, g).second)
            base::Error("AnimationTable: the resource key {} is given twice; the first stays", group.AniResourceKey);
    }
}

const SpriteAniGroupData* AnimationTableAsset::GetGroup(std::string_view aniResourceKey) const {
    auto found = m_spriteAniGroupData_Dic.find(aniResourceKey);
    if (found == m_spriteAniGroupData_Dic.end() || found->second >= SpriteAniGroupData_List.size()) return nullptr;
    return &SpriteAniGroupData_List[found->second];
}

const SpriteAnimation* AnimationTableAsset::GetAniData(std::string_view aniResourceKey, std::string_view aniid) const {
    const SpriteAniGroupData* group = GetGroup(aniResourceKey);
    return group ? Find(*group, aniid) : nullptr;
}

const SpriteAnimation* AnimationTableAsset::GetRandomStateAniData(std::string_view aniResourceKey, CharacterState state,
                                                                  base::Random& random) const {
    const SpriteAniGroupData* group = GetGroup(aniResourceKey);
    if (!group) return nullptr;
    auto ids = group->index.SpriteAnimationID_Dic.find(state);
    if (ids == group->index.SpriteAnimationID_Dic.end() || ids->second.empty()) return nullptr;
    // The pick is used directly as a subscript, so Range has to exclude its upper bound: three ids
    // need 0, 1 or 2.
    int pick = random.Range(0, static_cast<int>(ids->second.size()));
    return Find(*group, ids->second[static_cast<std::size_t>(pick)]);
}

}  // namespace Varnholt
