// The marks of quest records still to be sent.

#include "server/storage/quest_store.h"

namespace server {

// Keeps a set of changed quest ids for each player until a reply collects them. MarkChanged adds
// to the set, and TakeChanged returns it and empties it.
std::string QuestStore::Schema() {
    return R"(
CREATE TABLE IF NOT EXISTS quest_changes (player_uid INTEGER NOT NULL, quest_id INTEGER NOT NULL,
    PRIMARY KEY (player_uid, quest_id));
)";
}

void QuestStore::MarkChanged(SqlDatabase& db, int playerUid, int questId) {
    // Marking a quest twice leaves one row, so its id is returned once.
    db.Execute("INSERT OR IGNORE INTO quest_changes (player_uid, quest_id) VALUES (?, ?)",
               {std::int64_t{playerUid}, std::int64_t{questId}});
}

std::vector<int> QuestStore::TakeChanged(SqlDatabase& db, int playerUid) {
    std::vector<int> ids;
    for (const SqlRow& row : db.Query("SELECT quest_id FROM quest_changes WHERE player_uid = ? ORDER BY quest_id",
                                      {std::int64_t{playerUid}}))
        ids.push_back(static_cast<int>(SqlInt(row.at(0))));
    // A mark added between the read and this delete would be lost unsent, so both belong in one
    // transaction.
    db.Execute("DELETE FROM quest_changes WHERE player_uid = ?", {std::int64_t{playerUid}});
    return ids;
}

}  // namespace server
