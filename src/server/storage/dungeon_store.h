#pragma once
// The dungeons' own server state beside the player tables: the battle tokens that starts issue. A token
// names its player, mode and stage, and stays open until one finish ends it.

#include <optional>
#include <string>

#include "server/core/sql_database.h"

namespace server {

/// One issued token.
struct DungeonToken {
    int dungeonType = 0;  ///< a DungeonType value
    int stageId = 0;      ///< the Bounty stage or first phantom of the run; 0 for the other modes
    bool open = false;
};

class DungeonStore {
public:
    explicit DungeonStore(SqlDatabase& db) : m_db(db) {}
    static std::string Schema();

    /// Keeps a newly issued token; false when the player holds that token already.
    bool Issue(int playerUid, const std::string& token, int dungeonType, int stageId);
    std::optional<DungeonToken> Token(int playerUid, const std::string& token);
    /// Ends a token, so that it pays no more.
    void Close(int playerUid, const std::string& token);

private:
    SqlDatabase& m_db;
};

}  // namespace server
