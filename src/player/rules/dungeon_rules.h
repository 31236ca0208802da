#pragma once
// Which dungeon row a record leads to: the client's selection and runs and the server's starts and
// payouts go by these, so both sides pick the same stage, phantom and well tier.

#include <cstddef>
#include <vector>

#include "data/charts/dungeon_rows.h"

namespace Varnholt {

class DungeonPhantomLocalChart;

/// The list position of the Bounty stage to fight: the record, or the last row once it is at or past
/// the end; -1 for an empty chart.
int BountyStageIndex(int bestId, std::size_t rowCount);

/// The phantom a run starts with: the last row when the record lies past the row count, the row whose
/// id is the record while it is above 0 (null when none is), else the first row; null for an empty chart.
const DungeonPhantomData* ChallengePhantom(const DungeonPhantomLocalChart& chart, int bestId);

/// The first tier whose threshold a record has not passed (the first tier while it is reached); null
/// when the record passed every one.
const DungeonWellData* WellBestRewardTier(const std::vector<DungeonWellData>& tiers, double bestDamage);

/// The highest tier, in chart order, whose threshold a damage total reaches; null below the first.
const DungeonWellData* WellTierReached(const std::vector<DungeonWellData>& tiers, double damage);

}  // namespace Varnholt
