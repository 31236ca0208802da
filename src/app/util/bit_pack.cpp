/*
 * Writes and reads 8- and 16-bit fields inside wider integers. Writers turn the byte index into a
 * bit offset, clear the field and insert the new bits, leaving the rest of the pack alone; readers
 * shift the field down and cut it. The index counts bytes even for 16-bit fields, so two of them
 * sit side by side at 0 and 2, while index 1 overlaps both.
 */
#include "app/util/bit_pack.h"

namespace Varnholt {

namespace {

// Unsigned arithmetic throughout: the casts back to signed types are defined, and no shift overflows.
unsigned Offset32(int byteIndex) { return 8u * (static_cast<unsigned>(byteIndex) & 3u); }
// The mask wraps the index instead of rejecting it: 9 gives offset 8, and -1 gives 56.
unsigned Offset64(int byteIndex) { return 8u * (static_cast<unsigned>(byteIndex) & 7u); }

// Clears the field, then inserts the value: 0x11223344 with offset 8, mask 0xff and value 0xAB
// becomes 0x1122AB44. Without the clearing, old bits would mix with the new ones.
std::uint32_t Put32(std::uint32_t pack, unsigned offset, std::uint32_t mask, std::uint32_t value) {
    return (pack & ~(mask << offset)) | ((value & mask) << offset);
}

std::uint64_t Put64(std::uint64_t pack, unsigned offset, std::uint64_t mask, std::uint64_t value) {
    return (pack & ~(mask << offset)) | ((value & mask) << offset);
}

}  // namespace

std::int16_t Util::PackToShort(std::int16_t pack, int byteIndex, std::uint8_t value) {
    auto wide = static_cast<std::uint32_t>(static_cast<std::int32_t>(pack));
    // Index 2 or 3 changes only bits above the low 16, which this cast drops, so the pack comes
    // back unchanged.
    return static_cast<std::int16_t>(Put32(wide, Offset32(byteIndex), 0xffu, value));
}

std::int32_t Util::PackToInt(std::int32_t pack, int byteIndex, std::uint8_t value) {
    return static_cast<std::int32_t>(Put32(static_cast<std::uint32_t>(pack), Offset32(byteIndex), 0xffu, value));
}

std::int32_t Util::PackToInt(std::int32_t pack, int byteIndex, std::int8_t value) {
    // The cast keeps the bit pattern (-1 becomes 0xff) and selects the unsigned overload; without
    // it this method would call itself forever.
    return PackToInt(pack, byteIndex, static_cast<std::uint8_t>(value));
}

std::int32_t Util::PackToInt(std::int32_t pack, int byteIndex, std::uint16_t value) {
    // At index 3 only the value's low byte fits, in bits 24 to 31.
    return static_cast<std::int32_t>(Put32(static_cast<std::uint32_t>(pack), Offset32(byteIndex), 0xffffu, value));
}

std::int32_t Util::PackToInt(std::int32_t pack, int byteIndex, std::int16_t value) {
    return PackToInt(pack, byteIndex, static_cast<std::uint16_t>(value));
}

std::int64_t Util::PackToLong(std::int64_t pack, int byteIndex, std::uint8_t value) {
    return static_cast<std::int64_t>(Put64(static_cast<std::uint64_t>(pack), Offset64(byteIndex), 0xffu, value));
}

std::int64_t Util::PackToLong(std::int64_t pack, int byteIndex, std::uint16_t value) {
    return PackField16(pack, Offset64(byteIndex), value);
}

std::int64_t Util::PackToLong(std::int64_t pack, int byteIndex, std::int16_t value) {
    return PackToLong(pack, byteIndex, static_cast<std::uint16_t>(value));
}

std::uint8_t Util::UnpackToByte(std::int16_t pack, int byteIndex) {
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(pack) >> Offset32(byteIndex));
}

std::uint8_t Util::UnpackToByte(std::int32_t pack, int byteIndex) {
    return static_cast<std::uint8_t>(pack >> Offset32(byteIndex));
}

std::int8_t Util::UnpackToSByte(std::int32_t pack, int byteIndex) {
    return static_cast<std::int8_t>(pack >> Offset32(byteIndex));
}

std::uint16_t Util::UnpackToUShort(std::int32_t pack, int byteIndex) {
    // At index 3 the upper half of the result is copies of the pack's sign bit: 0x80000000 reads
    // as 0xff80, not 0x0080.
    return static_cast<std::uint16_t>(pack >> Offset32(byteIndex));
}

std::int16_t Util::UnpackToShort(std::int32_t pack, int byteIndex) {
    return static_cast<std::int16_t>(pack >> Offset32(byteIndex));
}

std::uint8_t Util::UnpackToByte(std::int64_t pack, int byteIndex) {
    return static_cast<std::uint8_t>(pack >> Offset64(byteIndex));
}

std::uint16_t Util::UnpackToUShort(std::int64_t pack, int byteIndex) {
    return UnpackField16(pack, Offset64(byteIndex));
}

std::int16_t Util::UnpackToShort(std::int64_t pack, int byteIndex) {
    return static_cast<std::int16_t>(UnpackField16(pack, Offset64(byteIndex)));
}

std::int64_t Util::PackField16(std::int64_t pack, unsigned bitOffset, std::uint16_t value) {
    // Shifting a 64-bit value by 64 or more is undefined, so the offset is wrapped to 0 to 63
    // first.
    return static_cast<std::int64_t>(Put64(static_cast<std::uint64_t>(pack), bitOffset & 63u, 0xffffu, value));
}

std::uint16_t Util::UnpackField16(std::int64_t pack, unsigned bitOffset) {
    return static_cast<std::uint16_t>(pack >> (bitOffset & 63u));
}

}  // namespace Varnholt
