/*
 * Builds the colour table for the kinds of floating number from packed RGB values.
 */
#include "battle/effects/hp_mp_variance_type.h"

namespace Varnholt {

namespace {

// Eight bits per channel, red highest: 0xFFE14D gives red 1.0, green 225/255 = 0.88 and blue
// 77/255 = 0.30. Alpha is fixed at 1.
constexpr glm::vec4 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

const std::vector<VarianceColor>& StandardVarianceColors() {
    using T = HpMpVarianceType;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<VarianceColor> colours = {
        {T::NomalDamage, Hex(0xFFFFFF)},   {T::CriticalRate, Hex(0xFFE14D)},  {T::CriticalRate2, Hex(0xFFC53D)},
        {T::CriticalRate3, Hex(0xFFA531)}, {T::CriticalRate4, Hex(0xFF8427)}, {T::CriticalRate5, Hex(0xFF5E2B)},
        {T::CriticalRate6, Hex(0xFF3B45)}, {T::CriticalRate7, Hex(0xF2379A)}, {T::CriticalRate8, Hex(0xC04DFF)},
        {T::Miss, Hex(0xB8BCC8)},          {T::RecoveryHP, Hex(0x5DF07A)},    {T::RecoveryMP, Hex(0x4FB6FF)},
        {T::Block, Hex(0x8FB3D9)},         {T::Hit, Hex(0xFF4B4B)},
    };
    return colours;
}

}  // namespace Varnholt
