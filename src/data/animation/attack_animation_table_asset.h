#pragma once
// The attack animation table: which of the hero's animations make up a swing of a kind from a sword
// direction, and where the sword ends. It is the JSON asset "AttackAnimationTable" of the package
// "Tables/AttackAnimationTable": {"AttackAniData_List": [{"AniType": 1, "StartDirection": 0, ...}]}.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"

namespace Varnholt {

/// `Rready` is the ready pose before a swing, `AttackTurnReady` the one when the hero turns to attack.
enum class AttackAniType : std::uint8_t { None = 0, Attack = 1, Rready = 2, AttackTurnReady = 3 };
BOOST_DESCRIBE_ENUM(AttackAniType, None, Attack, Rready, AttackTurnReady)

/// Where the sword is at the start or the end of a swing.
enum class AniDirectionPoint : std::uint8_t { Up = 0, Down = 1 };
BOOST_DESCRIBE_ENUM(AniDirectionPoint, Up, Down)

/// One swing entry.
struct AttackAniData {
    AttackAniType AniType = AttackAniType::Attack;
    /// The sword direction this entry can follow.
    AniDirectionPoint StartDirection = AniDirectionPoint::Up;
    /// Where an attack leaves the sword; ready entries ignore it.
    AniDirectionPoint EndDirection = AniDirectionPoint::Down;
    /// An animation of the hero's group in the animation table.
    std::string AnimationID;
};
BOOST_DESCRIBE_STRUCT(AttackAniData, (), (AniType, StartDirection, EndDirection, AnimationID))

/// The entries of one kind by start direction, in table order, as positions in the table's list.
struct AttackTypeData {
    AttackAniType AniType = AttackAniType::Attack;
    std::map<AniDirectionPoint, std::vector<std::size_t>> AttackAniData_Dic;
};

class AttackAnimationTableAsset {
public:
    static constexpr std::string_view kPackage = "Tables/AttackAnimationTable";
    static constexpr std::string_view kAsset = "AttackAnimationTable";

    /// Reads the table's JSON and builds its lookups; null with `error` naming the asset when it is
    /// malformed.
    static std::shared_ptr<AttackAnimationTableAsset> Parse(std::string_view name, std::span<const std::byte> bytes,
                                                            std::string& error);

    /// Builds the lookups from the list. An entry of an unknown kind or direction, and a repeated
    /// animation id, are logged and left out; the first of a repeat stays.
    void Index();

    /// Sorts the list by animation id and indexes it again (an authoring operation of the animation tool).
    void SortingSpriteAnimationList();

    /// One entry of the kind that can follow the sword direction, drawn evenly; null when there is none.
    const AttackAniData* GetAttackAniData(AttackAniType attackanitype, AniDirectionPoint startdirection,
                                          base::Random& random) const;
    /// The entry of an animation id; null when there is none.
    const AttackAniData* GetAttackAniData(std::string_view animationid) const;

    std::vector<AttackAniData> AttackAniData_List;

private:
    const AttackAniData* At(std::size_t position) const {
        return position < AttackAniData_List.size() ? &AttackAniData_List[position] : nullptr;
    }

    std::map<AttackAniType, AttackTypeData> AttackTypeData_Dic;
    std::map<std::string, std::size_t, std::less<>> AttackAniData_Dic;
};

BOOST_DESCRIBE_STRUCT(AttackAnimationTableAsset, (), (AttackAniData_List))

}  // namespace Varnholt
