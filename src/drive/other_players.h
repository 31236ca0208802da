#pragma once
// Other players on the scenario's server: each is made through the sign-in chain on first use, named, and
// then speaks in chat as the server lets a real client; and the operator's line, as the server's command
// line writes it.

#include <map>
#include <string>

namespace server {
class InProcessServer;
}

namespace Varnholt::Drive {

class OtherPlayers {
public:
    explicit OtherPlayers(server::InProcessServer& server) : m_server(server) {}

    /// Sends a line to a channel as the player of that name; "" on success, else the server's refusal.
    std::string Say(const std::string& name, const std::string& channel, const std::string& text);
    /// Writes an operator's line to the notice or admin channel.
    std::string Operator(const std::string& channel, const std::string& text);

private:
    struct Player {
        int uid = 0;
        std::string bearer;
    };
    std::string Make(const std::string& name, Player& player);

    server::InProcessServer& m_server;
    std::map<std::string, Player> m_players;
};

}  // namespace Varnholt::Drive
