#pragma once
// Which quest records changed since a reply last carried them. Outside login a reply sends only those, so
// the marks live beside the quest table and go in the same transaction as the change.

#include <string>
#include <vector>

#include "server/core/sql_database.h"

namespace server {

class QuestStore {
public:
    static std::string Schema();

    /// Marks a record to go out with the next reply that carries quests.
    static void MarkChanged(SqlDatabase& db, int playerUid, int questId);
    /// The marked records' ids, in ascending order, and the marks cleared.
    static std::vector<int> TakeChanged(SqlDatabase& db, int playerUid);
};

}  // namespace server
