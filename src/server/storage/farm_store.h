#pragma once
// The farm's own server state beside the player tables: the reward tables each start rolled (the newest
// two stay valid, so ids a client rolled just before a new start still pay), whether a table's boss has
// been cleared, how often each stage's boss was beaten, and what the access-time heartbeat records for the
// offline reward.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/server_data.h"
#include "server/core/sql_database.h"

namespace server {

/// One rolled entry, found by its reward id.
struct FarmRewardEntry {
    int generation = 0;  ///< which start rolled it
    int stageId = 0;
    bool boss = false;
    bool spent = false;  ///< its table's boss was cleared
    Varnholt::FarmStageMonsterInfo_ServerData entry;
};

/// What the heartbeat keeps of a player's time.
struct FarmAccessRecord {
    double lastAccess = 0;            ///< server seconds of the last heartbeat; 0 before the first
    std::int64_t offlineSeconds = 0;  ///< absences reported and not yet claimed, added up
    int offlineStageId = 0;           ///< the reach-max stage when the absence was last reported
};

class FarmStore {
public:
    explicit FarmStore(SqlDatabase& db) : m_db(db) {}
    static std::string Schema();

    /// Starts a new table for the stage: its number, after dropping every table but the newest.
    int BeginTable(int playerUid, int stageId);
    /// Adds an entry to a table; false when its id is taken already.
    bool AddEntry(int playerUid, int generation, bool boss, const Varnholt::FarmStageMonsterInfo_ServerData& entry);
    /// The entry of an id in one of the two valid tables.
    std::optional<FarmRewardEntry> Entry(int playerUid, const std::string& rewardId);
    /// Marks the boss of a table as cleared, so no other boss id of that table pays.
    void SpendTable(int playerUid, int generation);

    /// Counts one more clear of a stage's boss.
    void AddClear(int playerUid, int stageId);
    /// How often each stage's boss was cleared, by stage id.
    std::vector<Varnholt::BattleFarmListInfo_ServerData> Clears(int playerUid);

    FarmAccessRecord Access(int playerUid);
    void PutAccess(int playerUid, const FarmAccessRecord& record);

private:
    SqlDatabase& m_db;
};

}  // namespace server
