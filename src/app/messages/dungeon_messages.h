#pragma once
// Records between the dungeon modes and their dialogs, and the drop and offline reward records.

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "base/ordered_map.h"
#include "data/charts/item_rows.h"
#include "net/records/server_data.h"

namespace Varnholt {

/// The battle modes by their number: the farm and the four dungeons.
enum class DungeonType { Farm = 0, Phantom = 1, Savage = 2, Bounty = 3, Well = 4, Max = 5 };
BOOST_DESCRIBE_ENUM(DungeonType, Farm, Phantom, Savage, Bounty, Well, Max)

}  // namespace Varnholt

namespace Varnholt::Event {

struct ShowDungeonUIMsg {
    bool ShowDetail = false;
    std::string SetTitle;
    std::string SetDetailTitle;
};

/// The score text.
struct SetDetailValueMsg {
    std::string DetailValue;
};

struct SetDungeonGaugeValueMsg {
    /// 0 to 1.
    float GaugeValue = 0;
};

struct SetDungeonTimeMsg {
    /// Seconds left.
    float TimeValue = 0;
};

/// A dungeon run ended in success: its records and rewards.
struct ShowDungeonRewardMsg {
    DungeonType ShowDungeonType = DungeonType::Max;
    double CurrentRecord = 0;
    double HighestRecord = 0;
    /// A Bounty run at the last bounty stage: there is nothing to restart.
    bool IsMaxStage = false;
    std::vector<ItemResponseInfo_ServerData> RewardList;
};

struct ShowDungeonAutoExitTimeMsg {
    /// Whole seconds until the dungeon is left on its own.
    int AutoExitTime = 0;
};

struct VisibleDungeonExitPopupMsg {
    bool Visible = false;
};

struct OnClick_ExitDungeonMsg {};
struct OnClick_ReStartDungeonMsg {};
struct OnClick_ForceToExitDungeonMsg {};

/// An item dropped by a monster; the row is held by the item chart.
struct DungeonPharmingRewardMsg {
    const ItemData* RewardItemData = nullptr;
    double RewardCount = 0;
};

struct SetOffLineRewardMsg {};

// Presentation records of the Bounty and Phantom runs; nothing sends them yet.
struct ShowBountyDungeonUIMsg {
    int BountyStep = 0;
};

struct BountyTImeMsg {
    float TotalTime = 0;
    float CurrentTime = 0;
};

struct BountyKillCountMsg {
    int TotalKillCount = 0;
    int KillCount = 0;
};

struct BountyShowRewardMsg {
    base::OrderedMap<int, int> RewardList;
};

struct ShowPhantomDungeonUIMsg {
    int PhantomStep = 0;
};

struct PhantomTImeMsg {
    float TotalTime = 0;
    float CurrentTime = 0;
};

struct PhantomHPMsg {
    double MaxHP = 0;
    double CurrentHP = 0;
};

struct PhantomShowRewardMsg {
    int CurrentStep = 0;
    int HighestStep = 0;
    base::OrderedMap<int, int> RewardList;
};

}  // namespace Varnholt::Event
