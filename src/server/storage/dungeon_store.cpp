// The dungeons' battle tokens.

#include "server/storage/dungeon_store.h"

namespace server {

// Keeps a player's battle tokens as rows keyed by player and token together. A token is issued
// open, looked up while its run lasts, then closed. Closing only clears the flag, so the row
// remains and later lookups still find it, with `open` false.
std::string DungeonStore::Schema() {
    return R"(
CREATE TABLE IF NOT EXISTS dungeon_tokens (player_uid INTEGER NOT NULL, token TEXT NOT NULL,
    dungeon_type INTEGER NOT NULL, stage_id INTEGER NOT NULL, open INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (player_uid, token));
)";
}

bool DungeonStore::Issue(int playerUid, const std::string& token, int dungeonType, int stageId) {
    // The lookup takes no account of `open`, so a closed token blocks a new issue too and cannot
    // be reopened this way.
    if (Token(playerUid, token)) return false;
    m_db.Execute("INSERT INTO dungeon_tokens (player_uid, token, dungeon_type, stage_id) VALUES (?, ?, ?, ?)",
                 {std::int64_t{playerUid}, token, std::int64_t{dungeonType}, std::int64_t{stageId}});
    return true;
}

std::optional<DungeonToken> DungeonStore::Token(int playerUid, const std::string& token) {
    std::vector<SqlRow> rows =
        m_db.Query("SELECT dungeon_type, stage_id, open FROM dungeon_tokens WHERE player_uid = ? AND token = ?",
                   {std::int64_t{playerUid}, token});
    if (rows.empty()) return std::nullopt;
    return DungeonToken{static_cast<int>(SqlInt(rows.front()[0])), static_cast<int>(SqlInt(rows.front()[1])),
                        SqlInt(rows.front()[2]) != 0};
}

void DungeonStore::Close(int playerUid, const std::string& token) {
    // An unknown player and token pair matches no row, and nothing changes.
    m_db.Execute("UPDATE dungeon_tokens SET open = 0 WHERE player_uid = ? AND token = ?",
                 {std::int64_t{playerUid}, token});
}

}  // namespace server
