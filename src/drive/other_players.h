#pragma once
// Other players on the scenario's server: each is made through the sign-in chain on first use, named, and
// then speaks in chat as the server lets a real client; and the operator's line, as the server's command
// line writes it.

#include <functional>
#include <map>
#include <string>

#include "engine/platform/in_process_http_client.h"

namespace Varnholt::Drive {

class OtherPlayers {
public:
    /// `server` answers requests as the scenario's server does; `operatorSay` writes into its store.
    OtherPlayers(engine::InProcessHttpClient::Handler server,
                 std::function<std::string(const std::string& channel, const std::string& text)> operatorSay)
        : m_server(std::move(server)), m_operatorSay(std::move(operatorSay)) {}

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

    /// The reply's body; "" when there was none.
    std::string Post(const std::string& path, const std::string& body, const std::string& bearer) const;

    engine::InProcessHttpClient::Handler m_server;
    std::function<std::string(const std::string& channel, const std::string& text)> m_operatorSay;
    std::map<std::string, Player> m_players;
};

}  // namespace Varnholt::Drive
