#pragma once
// The stand-in chat service's history: one bounded list of lines a channel, each stamped with who sent
// it by the server itself. The operator's command line writes into the same file while the server runs.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/chat_records.h"
#include "server/core/sql_database.h"

namespace server {

using Varnholt::ChatLine;

class ChatStore {
public:
    /// The sender id and name stamped on the operator's lines, which the game's settings list as operators.
    static constexpr std::string_view kOperatorId = "operator";
    static constexpr std::string_view kOperatorName = "Operator";
    /// Lines kept a channel; older ones are dropped as new ones come.
    static constexpr int kHistory = 200;

    static std::string Schema();
    /// Only chat and system take lines from players; the operator writes notice and admin.
    static bool PlayersWrite(std::string_view channel);

    static std::int64_t Append(SqlDatabase& db, const ChatLine& line);
    /// Lines of the channels after `after` and up to `upTo` (0: no upper bound), oldest first, at most
    /// `limit`; or the newest `limit` of them, newest first.
    static std::vector<ChatLine> Read(SqlDatabase& db, const std::vector<std::string>& channels, std::int64_t after,
                                      std::int64_t upTo, int limit, bool newestFirst);
    static std::int64_t Latest(SqlDatabase& db);

    /// The operator's line, written into the server's store in `dataDir`: "" on success, else the fault.
    static std::string Say(const std::filesystem::path& dataDir, std::string_view channel, std::string_view text);
};

}  // namespace server
