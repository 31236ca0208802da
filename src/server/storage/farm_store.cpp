// The farm's reward tables and access times.

#include "server/storage/farm_store.h"

#include "base/json_record.h"

namespace server {

// Stores the rewards rolled for a player's farm runs, together with boss clear counts and one
// access record for each player. A run begins with BeginTable, whose returned generation is passed
// to AddEntry for the rolled rewards. Entry later finds a reward by its id and joins it to its
// table, which supplies the stage and the spent flag. SpendTable sets that flag for the whole
// generation at once. The clear counts and the access record are independent of these tables.
std::string FarmStore::Schema() {
    return R"(
CREATE TABLE IF NOT EXISTS farm_tables (player_uid INTEGER NOT NULL, generation INTEGER NOT NULL,
    farm_stage_id INTEGER NOT NULL, spent INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player_uid, generation));
CREATE TABLE IF NOT EXISTS farm_rewards (player_uid INTEGER NOT NULL, reward_id TEXT NOT NULL,
    generation INTEGER NOT NULL, boss INTEGER NOT NULL, entry TEXT NOT NULL, PRIMARY KEY (player_uid, reward_id));
CREATE TABLE IF NOT EXISTS farm_access (player_uid INTEGER PRIMARY KEY, last_access REAL NOT NULL DEFAULT 0,
    offline_seconds INTEGER NOT NULL DEFAULT 0, offline_stage_id INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS farm_clears (player_uid INTEGER NOT NULL, farm_stage_id INTEGER NOT NULL,
    clear_count INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player_uid, farm_stage_id));
)";
}

int FarmStore::BeginTable(int playerUid, int stageId) {
    const std::int64_t uid = playerUid;
    std::optional<SqlValue> last =
        m_db.QueryValue("SELECT MAX(generation) FROM farm_tables WHERE player_uid = ?", {uid});
    const std::int64_t newest = last ? SqlInt(*last) : 0;
    // The newest table stays valid beside the new one; older ones pay no more.
    m_db.Execute("DELETE FROM farm_rewards WHERE player_uid = ? AND generation < ?", {uid, newest});
    // Rewards and tables are cut at the same generation, so no reward outlives its table. For
    // example, with tables 4 and 5 stored, `newest` is 5: table 4 goes, 6 is added, and 5 and 6
    // remain.
    m_db.Execute("DELETE FROM farm_tables WHERE player_uid = ? AND generation < ?", {uid, newest});
    // The newest table is never deleted here, so the maximum does not fall and a number is not
    // used twice for a player.
    const std::int64_t generation = newest + 1;
    m_db.Execute("INSERT INTO farm_tables (player_uid, generation, farm_stage_id) VALUES (?, ?, ?)",
                 {uid, generation, std::int64_t{stageId}});
    return static_cast<int>(generation);
}

// Reward ids are unique for a player across both kept tables, not just within one generation. On
// false nothing was written, and the entry needs another id to be stored.
bool FarmStore::AddEntry(int playerUid, int generation, bool boss,
                         const Varnholt::FarmStageMonsterInfo_ServerData& entry) {
    if (m_db.QueryValue("SELECT 1 FROM farm_rewards WHERE player_uid = ? AND reward_id = ?",
                        {std::int64_t{playerUid}, entry.reward_id}))
        return false;
    // The record is kept whole as JSON; only what the queries need, such as the id and the
    // generation, gets a column of its own.
    m_db.Execute("INSERT INTO farm_rewards (player_uid, reward_id, generation, boss, entry) VALUES (?, ?, ?, ?, ?)",
                 {std::int64_t{playerUid}, entry.reward_id, std::int64_t{generation}, std::int64_t{boss ? 1 : 0},
                  base::ToJson(entry)});
    return true;
}

// The inner join means that a reward whose generation has no table row is not found, just like an
// unknown id.
std::optional<FarmRewardEntry> FarmStore::Entry(int playerUid, const std::string& rewardId) {
    std::vector<SqlRow> rows = m_db.Query(
        "SELECT r.generation, t.farm_stage_id, r.boss, t.spent, r.entry FROM farm_rewards r JOIN farm_tables t "
        "ON t.player_uid = r.player_uid AND t.generation = r.generation WHERE r.player_uid = ? AND r.reward_id = ?",
        {std::int64_t{playerUid}, rewardId});
    if (rows.empty()) return std::nullopt;
    const SqlRow& row = rows.front();
    std::optional<Varnholt::FarmStageMonsterInfo_ServerData> entry =
        base::FromJson<Varnholt::FarmStageMonsterInfo_ServerData>(SqlText(row[4]), "farm reward entry");
    // An entry whose JSON no longer reads as the record is treated as an unknown id.
    if (!entry) return std::nullopt;
    return FarmRewardEntry{static_cast<int>(SqlInt(row[0])), static_cast<int>(SqlInt(row[1])), SqlInt(row[2]) != 0,
                           SqlInt(row[3]) != 0, std::move(*entry)};
}

// The rewards stay stored and are still found afterwards, ordinary ones included, now with `spent`
// true. What that means for a payment is left to the caller, which also has `boss` to go by.
void FarmStore::SpendTable(int playerUid, int generation) {
    m_db.Execute("UPDATE farm_tables SET spent = 1 WHERE player_uid = ? AND generation = ?",
                 {std::int64_t{playerUid}, std::int64_t{generation}});
}

// The first clear inserts a count of 1, and later ones take the conflict branch and add to it, so
// no row has to exist beforehand.
void FarmStore::AddClear(int playerUid, int stageId) {
    // Saturates: a count held in 32 bits never wraps to a negative number.
    m_db.Execute(
        "INSERT INTO farm_clears (player_uid, farm_stage_id, clear_count) VALUES (?, ?, 1) "
        "ON CONFLICT (player_uid, farm_stage_id) DO UPDATE SET clear_count = MIN(clear_count + 1, 2147483647)",
        {std::int64_t{playerUid}, std::int64_t{stageId}});
}

std::vector<Varnholt::BattleFarmListInfo_ServerData> FarmStore::Clears(int playerUid) {
    std::vector<Varnholt::BattleFarmListInfo_ServerData> list;
    for (const SqlRow& row :
         m_db.Query("SELECT farm_stage_id, clear_count FROM farm_clears WHERE player_uid = ? ORDER BY farm_stage_id",
                    {std::int64_t{playerUid}}))
        list.push_back({playerUid, static_cast<int>(SqlInt(row[0])), static_cast<int>(SqlInt(row[1]))});
    return list;
}

FarmAccessRecord FarmStore::Access(int playerUid) {
    std::vector<SqlRow> rows =
        m_db.Query("SELECT last_access, offline_seconds, offline_stage_id FROM farm_access WHERE player_uid = ?",
                   {std::int64_t{playerUid}});
    // A player without a row reads as the default record, all zeros, so the first heartbeat needs
    // no special case.
    if (rows.empty()) return {};
    return {SqlReal(rows.front()[0]), SqlInt(rows.front()[1]), static_cast<int>(SqlInt(rows.front()[2]))};
}

// Replaces the whole row. To change one field, read the record with Access, alter it and write it
// back, or the other fields are overwritten too.
void FarmStore::PutAccess(int playerUid, const FarmAccessRecord& record) {
    m_db.Execute(
        "INSERT OR REPLACE INTO farm_access (player_uid, last_access, offline_seconds, offline_stage_id) "
        "VALUES (?, ?, ?, ?)",
        {std::int64_t{playerUid}, record.lastAccess, record.offlineSeconds, std::int64_t{record.offlineStageId}});
}

}  // namespace server
