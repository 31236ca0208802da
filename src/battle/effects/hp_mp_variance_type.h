#pragma once
// The kinds of floating numbers; the values are those of a hit's damage types, which figures pass
// straight through.

#include <boost/describe/enum.hpp>
#include <cstdint>

#include <glm/vec4.hpp>

#include <vector>

namespace Varnholt {

enum class HpMpVarianceType : std::int32_t {
    None = 0,
    NomalDamage = 1,
    CriticalRate = 6,
    CriticalRate2 = 18,
    CriticalRate3 = 20,
    CriticalRate4 = 22,
    CriticalRate5 = 24,
    CriticalRate6 = 26,
    CriticalRate7 = 28,
    CriticalRate8 = 30,
    Miss = 31,
    RecoveryHP = 32,
    RecoveryMP = 33,
    Block = 34,
    Hit = 35
};
BOOST_DESCRIBE_ENUM(HpMpVarianceType, None, NomalDamage, CriticalRate, CriticalRate2, CriticalRate3, CriticalRate4,
                    CriticalRate5, CriticalRate6, CriticalRate7, CriticalRate8, Miss, RecoveryHP, RecoveryMP, Block,
                    Hit)

/// The colour of one kind of number.
struct VarianceColor {
    HpMpVarianceType VarianceType = HpMpVarianceType::None;
    glm::vec4 color{1.0f};
};
BOOST_DESCRIBE_STRUCT(VarianceColor, (), (VarianceType, color))

/// The battle's number colours: plain hits white, criticals from gold through orange and red to violet
/// as their tier rises, misses grey, blocks steel, healing green, mana blue, hits on the hero red.
const std::vector<VarianceColor>& StandardVarianceColors();

}  // namespace Varnholt
