#pragma once
// The rewarded ad before an ad track's claim.

#include <functional>

namespace Varnholt {

/// Plays a rewarded ad and runs `granted` once it has paid out; at once for an ad-free player.
void PlayPassRewardAd(std::function<void()> granted);

}  // namespace Varnholt
