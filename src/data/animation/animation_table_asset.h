#pragma once
// The frame animation table: for every resource key a group of animations, found by id or drawn at
// random among those of a state. It is the JSON asset "AnimationTable" of the package
// "Tables/AnimationTable": {"SpriteAniGroupData_List": [{"AniResourceKey": ..., "SpriteAnimation_List": [...]}]}.
//
//   const SpriteAnimation* idle = table.GetRandomStateAniData("Slime", CharacterState::Idle, random);

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "data/animation/animation_records.h"

namespace Varnholt {

class AnimationTableAsset {
public:
    static constexpr std::string_view kPackage = "Tables/AnimationTable";
    static constexpr std::string_view kAsset = "AnimationTable";

    /// Reads the table's JSON and builds its lookups; null with `error` naming the asset when it is
    /// malformed.
    static std::shared_ptr<AnimationTableAsset> Parse(std::string_view name, std::span<const std::byte> bytes,
                                                      std::string& error);

    /// Builds the lookups from the lists, as loading does; editing tools call it again after changing
    /// them. An animation the player could not play (no frames, a length that is no number, an unknown
    /// state, part or code) and a repeated id or key are logged and left out; the first of a repeat stays.
    void Index();

    // Authoring operations of the animation tool; nothing in the game calls them.
    /// Sorts the ungrouped list by id and indexes it again.
    void SortingSpriteAnimationList();
    /// Writes `CheatOrderInLayer` into every entry of part `CheatAniPart` in every frame of the group of
    /// `CheatAniResourceKey`.
    void CheatKey();

    /// The animation of that id in the key's group; null when either is unknown.
    const SpriteAnimation* GetAniData(std::string_view aniResourceKey, std::string_view aniid) const;
    /// One animation of the state in the key's group, drawn evenly; null when there is none.
    const SpriteAnimation* GetRandomStateAniData(std::string_view aniResourceKey, CharacterState state,
                                                 base::Random& random) const;
    /// The group of a key; null when the table has none.
    const SpriteAniGroupData* GetGroup(std::string_view aniResourceKey) const;

    // Settings of the bulk depth edit of the authoring tool.
    std::string CheatAniResourceKey;
    AnimationPart CheatAniPart = AnimationPart::Body;
    std::int32_t CheatOrderInLayer = 0;
    /// Animations outside any group: indexed like a group's, but no lookup reads them.
    std::vector<SpriteAnimation> SpriteAnimation_List;
    SpriteAnimationIndex ungrouped;
    std::vector<SpriteAniGroupData> SpriteAniGroupData_List;

private:
    std::map<std::string, std::size_t, std::less<>> m_spriteAniGroupData_Dic;
};

BOOST_DESCRIBE_STRUCT(AnimationTableAsset, (),
                      (CheatAniResourceKey, CheatAniPart, CheatOrderInLayer, SpriteAnimation_List,
                       SpriteAniGroupData_List))

}  // namespace Varnholt
