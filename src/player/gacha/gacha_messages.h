#pragma once
// The record that tells the draw dialog the rewarded-ad state of every gacha type.

#include <vector>

#include "player/gacha/player_gacha_ad_info.h"

namespace Varnholt::Event {

struct RefreshPlayerGachaAdInfoMsg {
    std::vector<PlayerGachaAdInfo> playerGachaAdInfos;
};

}  // namespace Varnholt::Event
