// The stand-in chat service's history in the server's store.

#include "server/storage/chat_store.h"

#include <fmt/format.h>

#include <limits>

#include "player/rules/chat_lines.h"

namespace server {

std::string ChatStore::Schema() {
    return R"(
CREATE TABLE IF NOT EXISTS chat_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL,
    sender_id TEXT NOT NULL, sender_name TEXT NOT NULL, content TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS chat_lines_channel ON chat_lines (channel, id);
)";
}

bool ChatStore::PlayersWrite(std::string_view channel) { return channel == "chat" || channel == "system"; }

std::int64_t ChatStore::Append(SqlDatabase& db, const ChatLine& line) {
    db.Execute("INSERT INTO chat_lines (channel, sender_id, sender_name, content) VALUES (?, ?, ?, ?)",
               {line.channel, line.sender_id, line.sender_name, line.content});
    std::int64_t id = db.LastInsertId();
    db.Execute(
        "DELETE FROM chat_lines WHERE channel = ? AND id NOT IN "
        "(SELECT id FROM chat_lines WHERE channel = ? ORDER BY id DESC LIMIT ?)",
        {line.channel, line.channel, std::int64_t{kHistory}});
    return id;
}

std::vector<ChatLine> ChatStore::Read(SqlDatabase& db, const std::vector<std::string>& channels, std::int64_t after,
                                      std::int64_t upTo, int limit, bool newestFirst) {
    std::vector<ChatLine> lines;
    if (channels.empty() || limit <= 0) return lines;
    std::string marks;
    std::vector<SqlValue> params;
    for (const std::string& channel : channels) {
        marks += marks.empty() ? "?" : ", ?";
        params.emplace_back(channel);
    }
    params.emplace_back(after);
    params.emplace_back(upTo > 0 ? upTo : std::numeric_limits<std::int64_t>::max());
    params.emplace_back(std::int64_t{limit});
    std::string sql = fmt::format(
        "SELECT id, channel, sender_id, sender_name, content FROM chat_lines WHERE channel IN ({}) AND id > ? AND id "
        "<= ? "
        "ORDER BY id {} LIMIT ?",
        marks, newestFirst ? "DESC" : "ASC");
    for (const SqlRow& row : db.Query(sql, params))
        lines.push_back({SqlInt(row[0]), SqlText(row[1]), SqlText(row[2]), SqlText(row[3]), SqlText(row[4])});
    return lines;
}

std::int64_t ChatStore::Latest(SqlDatabase& db) {
    std::optional<SqlValue> latest = db.QueryValue("SELECT MAX(id) FROM chat_lines");
    return latest ? SqlInt(*latest) : 0;
}

std::string ChatStore::Say(const std::filesystem::path& dataDir, std::string_view channel, std::string_view text) {
    if (channel != "notice" && channel != "admin") return "the operator writes to the notice or the admin channel";
    if (std::string fault = Varnholt::ChatLines::Fault(channel, text); !fault.empty()) return fault;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dataDir / "server.db", ec))
        return fmt::format("no server has kept its state in {}", dataDir.string());
    try {
        // The running server holds the folder's lock; the store itself takes a second writer in turn.
        SqlDatabase db(dataDir / "server.db");
        db.ExecuteScript(Schema());
        db.Begin();
        Append(db, {0, std::string(channel), std::string(kOperatorId), std::string(kOperatorName), std::string(text)});
        db.Commit();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace server
