#pragma once
// Points the links of the quests, the player state, the draws, the farm records and the shop at the
// tutorial guide, and lends the draw and equipment screens its step registration.

namespace Varnholt {

void ConnectGuide();

}  // namespace Varnholt
