#pragma once
// Small fields packed into 16-, 32- and 64-bit integers by byte index. A field at an offset near the
// top keeps only the bits that fit.

#include <cstdint>

namespace Varnholt::Util {

// The offset is 8 × (byteIndex AND 3) for 16- and 32-bit packs and 8 × (byteIndex AND 7) for 64-bit ones.
std::int16_t PackToShort(std::int16_t pack, int byteIndex, std::uint8_t value);
std::int32_t PackToInt(std::int32_t pack, int byteIndex, std::uint8_t value);
std::int32_t PackToInt(std::int32_t pack, int byteIndex, std::int8_t value);
std::int32_t PackToInt(std::int32_t pack, int byteIndex, std::uint16_t value);
std::int32_t PackToInt(std::int32_t pack, int byteIndex, std::int16_t value);
std::int64_t PackToLong(std::int64_t pack, int byteIndex, std::uint8_t value);
std::int64_t PackToLong(std::int64_t pack, int byteIndex, std::uint16_t value);
std::int64_t PackToLong(std::int64_t pack, int byteIndex, std::int16_t value);

// The pack shifted right (keeping its sign) by the offset, cut to the field's type.
std::uint8_t UnpackToByte(std::int16_t pack, int byteIndex);
std::uint8_t UnpackToByte(std::int32_t pack, int byteIndex);
std::int8_t UnpackToSByte(std::int32_t pack, int byteIndex);
std::uint16_t UnpackToUShort(std::int32_t pack, int byteIndex);
std::int16_t UnpackToShort(std::int32_t pack, int byteIndex);
std::uint8_t UnpackToByte(std::int64_t pack, int byteIndex);
std::uint16_t UnpackToUShort(std::int64_t pack, int byteIndex);
std::int16_t UnpackToShort(std::int64_t pack, int byteIndex);

/// Puts a 16-bit field at a bit offset of a 64-bit pack (offset below 64).
std::int64_t PackField16(std::int64_t pack, unsigned bitOffset, std::uint16_t value);
std::uint16_t UnpackField16(std::int64_t pack, unsigned bitOffset);

}  // namespace Varnholt::Util
