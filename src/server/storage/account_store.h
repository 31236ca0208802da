#pragma once
// Who may ask: platform members and their secrets, sign-in tokens, the bearer sessions of players and the
// short window after player-auth. Every secret and token is stored only as its hash.

#include <optional>
#include <string>
#include <string_view>

#include "server/core/sql_database.h"

namespace server {

class AccountStore {
public:
    /// How long after player-auth a request without a bearer is taken from the same address.
    static constexpr double kAuthWindowSeconds = 60;
    /// Bearer sessions and sign-in tokens kept for each owner; older ones are revoked as new ones come.
    static constexpr int kKeptTokens = 4;

    explicit AccountStore(SqlDatabase& db) : m_db(db) {}

    static std::string_view Schema();

    struct SignInResult {
        std::string memberId;
        std::string token;
    };
    /// The member that holds this provider's secret, made on first use, and a new sign-in token. With
    /// `linkToken` (a sign-in token of a member) the secret is linked to that member instead; nothing when
    /// the link token is unknown or the secret already belongs to another member.
    std::optional<SignInResult> SignIn(int provider, std::string_view secret, std::string_view linkToken, double now);
    /// True when the token was handed to that member and not revoked.
    bool VerifySignIn(std::string_view memberId, std::string_view token);

    void OpenWindow(std::string_view memberId, std::string_view address, double now);
    bool WindowOpen(std::string_view memberId, std::string_view address, double now);

    /// A new bearer token for the player.
    std::string IssueSession(int playerUid, double now);
    /// The player the bearer token belongs to.
    std::optional<int> SessionPlayer(std::string_view token);

    /// Revokes every secret, sign-in token, session and window of the member and its player.
    void RevokeAll(std::string_view memberId, int playerUid);

private:
    SqlDatabase& m_db;
};

}  // namespace server
