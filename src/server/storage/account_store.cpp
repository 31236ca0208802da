// Who may ask: members, secrets, tokens and sessions, stored hashed.

#include "server/storage/account_store.h"

#include "server/core/token_vault.h"

namespace server {

namespace {

constexpr std::string_view kSecret = "secret";
constexpr std::string_view kSignIn = "sign-in";
constexpr std::string_view kBearer = "bearer";

}  // namespace

std::string_view AccountStore::Schema() {
    return R"(
CREATE TABLE IF NOT EXISTS members (member_id TEXT PRIMARY KEY, created REAL NOT NULL);
CREATE TABLE IF NOT EXISTS member_secrets (secret_hash TEXT PRIMARY KEY, provider INTEGER NOT NULL,
    member_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sign_in_tokens (token_hash TEXT PRIMARY KEY, member_id TEXT NOT NULL,
    created REAL NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, player_uid INTEGER NOT NULL, created REAL NOT NULL);
CREATE TABLE IF NOT EXISTS auth_windows (member_id TEXT PRIMARY KEY, address TEXT NOT NULL, opened REAL NOT NULL);
)";
}

std::optional<AccountStore::SignInResult> AccountStore::SignIn(int provider, std::string_view secret,
                                                               std::string_view linkToken, double now) {
    std::string secretHash = TokenVault::Hash(kSecret, std::to_string(provider) + "\n" + std::string(secret));
    std::optional<SqlValue> owner =
        m_db.QueryValue("SELECT member_id FROM member_secrets WHERE secret_hash = ?", {secretHash});
    std::string memberId;
    if (!linkToken.empty()) {
        std::optional<SqlValue> linked = m_db.QueryValue("SELECT member_id FROM sign_in_tokens WHERE token_hash = ?",
                                                         {TokenVault::Hash(kSignIn, linkToken)});
        if (!linked) return std::nullopt;
        memberId = SqlText(*linked);
        if (owner && SqlText(*owner) != memberId) return std::nullopt;
        if (!owner)
            m_db.Execute("INSERT INTO member_secrets (secret_hash, provider, member_id) VALUES (?, ?, ?)",
                         {secretHash, std::int64_t{provider}, memberId});
    } else if (owner) {
        memberId = SqlText(*owner);
    } else {
        // Member ids are not secret, but random ones tell nothing about how many players there are.
        memberId = TokenVault::NewToken().substr(0, 20);
        m_db.Execute("INSERT INTO members (member_id, created) VALUES (?, ?)", {memberId, now});
        m_db.Execute("INSERT INTO member_secrets (secret_hash, provider, member_id) VALUES (?, ?, ?)",
                     {secretHash, std::int64_t{provider}, memberId});
    }
    std::string token = TokenVault::NewToken();
    m_db.Execute("INSERT INTO sign_in_tokens (token_hash, member_id, created) VALUES (?, ?, ?)",
                 {TokenVault::Hash(kSignIn, token), memberId, now});
    m_db.Execute(
        "DELETE FROM sign_in_tokens WHERE member_id = ?1 AND token_hash NOT IN "
        "(SELECT token_hash FROM sign_in_tokens WHERE member_id = ?1 ORDER BY created DESC, rowid DESC LIMIT ?2)",
        {memberId, std::int64_t{kKeptTokens}});
    return SignInResult{memberId, token};
}

bool AccountStore::VerifySignIn(std::string_view memberId, std::string_view token) {
    if (memberId.empty() || token.empty()) return false;
    std::optional<SqlValue> owner = m_db.QueryValue("SELECT member_id FROM sign_in_tokens WHERE token_hash = ?",
                                                    {TokenVault::Hash(kSignIn, token)});
    return owner && SqlText(*owner) == memberId;
}

void AccountStore::OpenWindow(std::string_view memberId, std::string_view address, double now) {
    m_db.Execute("INSERT OR REPLACE INTO auth_windows (member_id, address, opened) VALUES (?, ?, ?)",
                 {std::string(memberId), std::string(address), now});
}

bool AccountStore::WindowOpen(std::string_view memberId, std::string_view address, double now) {
    std::vector<SqlRow> rows =
        m_db.Query("SELECT address, opened FROM auth_windows WHERE member_id = ?", {std::string(memberId)});
    if (rows.empty()) return false;
    double opened = SqlReal(rows[0][1]);
    return SqlText(rows[0][0]) == address && now >= opened - 1 && now <= opened + kAuthWindowSeconds;
}

std::string AccountStore::IssueSession(int playerUid, double now) {
    std::string token = TokenVault::NewToken();
    m_db.Execute("INSERT INTO sessions (token_hash, player_uid, created) VALUES (?, ?, ?)",
                 {TokenVault::Hash(kBearer, token), std::int64_t{playerUid}, now});
    // Requests in flight still carry the previous bearer, so a few stay valid.
    m_db.Execute(
        "DELETE FROM sessions WHERE player_uid = ?1 AND token_hash NOT IN "
        "(SELECT token_hash FROM sessions WHERE player_uid = ?1 ORDER BY created DESC, rowid DESC LIMIT ?2)",
        {std::int64_t{playerUid}, std::int64_t{kKeptTokens}});
    return token;
}

std::optional<int> AccountStore::SessionPlayer(std::string_view token) {
    if (token.empty()) return std::nullopt;
    std::optional<SqlValue> player =
        m_db.QueryValue("SELECT player_uid FROM sessions WHERE token_hash = ?", {TokenVault::Hash(kBearer, token)});
    if (!player) return std::nullopt;
    return static_cast<int>(SqlInt(*player));
}

void AccountStore::RevokeAll(std::string_view memberId, int playerUid) {
    std::string member(memberId);
    m_db.Execute("DELETE FROM member_secrets WHERE member_id = ?", {member});
    m_db.Execute("DELETE FROM sign_in_tokens WHERE member_id = ?", {member});
    m_db.Execute("DELETE FROM auth_windows WHERE member_id = ?", {member});
    m_db.Execute("DELETE FROM sessions WHERE player_uid = ?", {std::int64_t{playerUid}});
}

}  // namespace server
