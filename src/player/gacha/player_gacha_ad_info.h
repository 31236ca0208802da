#pragma once
// The rewarded-ad draw of one gacha type: whether it can be watched now and how often it was today.

namespace Varnholt {

struct PlayerGachaAdInfo {
    int GachaType = 0;
    /// Server time until which the ad draw is unavailable.
    double Gacha_ad_limit_timestamp = 0;
    /// Server time at which the day's count starts again from 0.
    double Gacha_ad_init_timestamp = 0;
    /// An ad draw is available now.
    bool AlReadyAd = false;
    /// Ad draws allowed a day.
    int LimitCount = 0;
    /// Ad draws made today.
    int Count = 0;
};

}  // namespace Varnholt
