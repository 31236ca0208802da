// The whole player state, one table a list.

#include "server/storage/player_store.h"

#include <cmath>
#include <limits>

namespace server {

namespace {

// Creates, reads and writes the player state through one shared set of table descriptions. Schema
// walks those descriptions to build the SQL, then adds indexes and a separate table of claimed
// names. Whole records go through the descriptions' Select and Put, while single values such as an
// owner or an amount are queried directly. New uids come from the highest one stored, so a uid
// counts as taken only once its record is written.
template <class F>
void ForEachTable(const PlayerTables& tables, F&& visit) {
    // A table added to PlayerTables must be visited here as well, or Schema will not create it.
    visit(tables.players), visit(tables.knights), visit(tables.wallet), visit(tables.quests), visit(tables.passes);
    visit(tables.equips), visit(tables.skills), visit(tables.buffs), visit(tables.equipSets), visit(tables.gachas);
    visit(tables.gachaRewards), visit(tables.chatBlocks), visit(tables.allies), visit(tables.allyParties);
    visit(tables.knightEquips), visit(tables.skillSlots), visit(tables.allySlots), visit(tables.stats);
    visit(tables.trainings), visit(tables.enhances), visit(tables.promoAbilities), visit(tables.mails);
    visit(tables.shopProducts);
}

// Nothing is reserved: two calls without a write between them return the same uid. If the highest
// row is deleted, its number is given out again.
int NextUid(SqlDatabase& db, std::string_view sql) {
    std::optional<SqlValue> last = db.QueryValue(sql);
    // The sum is made in 64 bits so that the limit can be tested. After 2147483647 it gives
    // 2147483648, which throws instead of wrapping to a negative uid.
    std::int64_t next = (last ? SqlInt(*last) : 0) + 1;
    if (next > std::numeric_limits<int>::max()) throw std::runtime_error("the server has run out of uids");
    return static_cast<int>(next);
}

}  // namespace

const PlayerTables& PlayerStore::Tables() {
    // Built once, on the first call, and shared by all stores. It holds only names and columns, no
    // player data.
    static const PlayerTables tables;
    return tables;
}

std::string PlayerStore::Schema() {
    std::string sql;
    ForEachTable(Tables(), [&](const auto& table) { sql += table.CreateSql(); });
    // The table's own key is player and knight together, so this index is what makes a char_uid
    // unique among all players. Knight relies on that when it looks up the owner by char_uid
    // alone.
    sql += "CREATE UNIQUE INDEX IF NOT EXISTS knights_by_uid ON knights (char_uid);\n";
    sql += "CREATE INDEX IF NOT EXISTS players_by_member ON players (member_id);\n";
    // Both columns are unique: a name has one holder, and a player holds at most one name.
    sql += "CREATE TABLE IF NOT EXISTS player_names (name_key TEXT PRIMARY KEY, player_uid INTEGER NOT NULL UNIQUE);\n";
    return sql;
}

std::optional<Varnholt::PlayerInfo_ServerData> PlayerStore::Player(int playerUid) {
    std::vector<Varnholt::PlayerInfo_ServerData> found = Tables().players.Select(m_db, playerUid);
    if (found.empty()) return std::nullopt;
    return found.front();
}

void PlayerStore::PutPlayer(const Varnholt::PlayerInfo_ServerData& player) {
    Tables().players.Put(m_db, player.player_uid, player);
}

std::optional<int> PlayerStore::PlayerOfMember(std::string_view memberId) {
    // An empty id would otherwise match players stored with no member, as the column defaults to
    // empty text.
    if (memberId.empty()) return std::nullopt;
    // If a member has several players who have not left, the lowest uid is taken.
    std::optional<SqlValue> uid =
        m_db.QueryValue("SELECT player_uid FROM players WHERE member_id = ? AND status <> ? ORDER BY player_uid",
                        {std::string(memberId), std::int64_t{kLeftStatus}});
    if (!uid) return std::nullopt;
    return static_cast<int>(SqlInt(*uid));
}

std::string PlayerStore::MemberOf(int playerUid) {
    std::optional<SqlValue> member =
        m_db.QueryValue("SELECT member_id FROM players WHERE player_uid = ? AND status <> ?",
                        {std::int64_t{playerUid}, std::int64_t{kLeftStatus}});
    return member ? SqlText(*member) : std::string();
}

std::optional<Varnholt::KnightInfo_ServerData> PlayerStore::Knight(int charUid) {
    std::optional<SqlValue> owner =
        m_db.QueryValue("SELECT player_uid FROM knights WHERE char_uid = ?", {std::int64_t{charUid}});
    if (!owner) return std::nullopt;
    // Select works by owner, which is why the owner had to be found first; the extra condition
    // then narrows that player's knights to one.
    std::vector<Varnholt::KnightInfo_ServerData> found =
        Tables().knights.Select(m_db, SqlInt(*owner), "AND char_uid = ?", {std::int64_t{charUid}});
    if (found.empty()) return std::nullopt;
    return found.front();
}

void PlayerStore::PutKnight(const Varnholt::KnightInfo_ServerData& knight) {
    Tables().knights.Put(m_db, knight.player_uid, knight);
}

bool PlayerStore::OwnsKnight(int playerUid, int charUid) {
    return m_db
        .QueryValue("SELECT 1 FROM knights WHERE player_uid = ? AND char_uid = ?",
                    {std::int64_t{playerUid}, std::int64_t{charUid}})
        .has_value();
}

int PlayerStore::NextPlayerUid() { return NextUid(m_db, "SELECT MAX(player_uid) FROM players"); }
int PlayerStore::NextCharUid() { return NextUid(m_db, "SELECT MAX(char_uid) FROM knights"); }
int PlayerStore::NextMailUid() { return NextUid(m_db, "SELECT MAX(mail_uid) FROM mails"); }

bool PlayerStore::ClaimName(int playerUid, std::string_view foldedName) {
    std::optional<SqlValue> holder =
        m_db.QueryValue("SELECT player_uid FROM player_names WHERE name_key = ?", {std::string(foldedName)});
    // A player may claim the name already held; the row is then simply written again.
    if (holder && SqlInt(*holder) != playerUid) return false;
    // The old name must go before the insert, because a second row for the same player would break
    // the unique player_uid. This also frees the old name for others.
    m_db.Execute("DELETE FROM player_names WHERE player_uid = ?", {std::int64_t{playerUid}});
    m_db.Execute("INSERT INTO player_names (name_key, player_uid) VALUES (?, ?)",
                 {std::string(foldedName), std::int64_t{playerUid}});
    return true;
}

void PlayerStore::ReleaseName(int playerUid) {
    m_db.Execute("DELETE FROM player_names WHERE player_uid = ?", {std::int64_t{playerUid}});
}

double PlayerStore::Amount(int playerUid, int itemId) {
    std::optional<SqlValue> amount =
        m_db.QueryValue("SELECT currency_amount FROM wallet WHERE player_uid = ? AND currency_id = ?",
                        {std::int64_t{playerUid}, std::int64_t{itemId}});
    return amount ? SqlReal(*amount) : 0;
}

// Sets the amount outright and adds nothing, so a caller applying a change reads Amount first. NaN
// is not below zero by comparison, which is why finiteness is tested separately; it is stored as
// 0, as is infinity.
void PlayerStore::SetAmount(int playerUid, int itemId, double amount) {
    // Amounts stay finite and never fall below zero, whatever a rule computed.
    if (!std::isfinite(amount) || amount < 0) amount = 0;
    Tables().wallet.Put(m_db, playerUid, {playerUid, itemId, amount});
}

}  // namespace server
