#pragma once
// What a deck slot offers the player: usable, the next one to buy, or still locked.

namespace Varnholt {

enum class SlotState { None = 0, OpenSlot = 1, AddSlot = 2, LockSlot = 3 };

}  // namespace Varnholt
