#pragma once
// What the game adds to the scenario driver: how to tell a string key from a text, and who answers requests.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/in_process_http_client.h"
#include "net/records/server_data.h"

namespace Varnholt::Drive {

struct DriveHooks {
    /// True for a text that is a string key shown in place of its translation; unset, nothing is one.
    std::function<bool(std::string_view text)> isStringKey;
    /// Answers the scenario's requests in-process; unset, every request fails to connect.
    engine::InProcessHttpClient::Handler server;
    /// Set when the game asked to be started afresh; the scenario's `relaunch` does it and clears this.
    bool restartAsked = false;

    /// Another player of that name sends a line to a channel of the server's chat: "" or the refusal.
    std::function<std::string(const std::string& name, const std::string& channel, const std::string& text)> otherSay;
    /// The operator writes a line to the notice or admin channel: "" or the fault.
    std::function<std::string(const std::string& channel, const std::string& text)> operatorSay;
    /// Posts mail to a player, as the server's own systems do: "" or the fault.
    std::function<std::string(int playerUid, const MailBoxInfo_ServerData& mail)> postMail;
    /// The server's whole stored state as text: equal texts, equal states.
    std::function<std::string()> serverDigest;
    /// Stops the server as a killed process would; it opens again on the same data at the next request.
    std::function<void()> restartServer;
    /// The server's wallet of a player, item id and amount, and the selected knight's level.
    std::function<std::vector<std::pair<int, double>>(int playerUid)> serverWallet;
    std::function<int(int playerUid)> serverLevel;
    /// Sets the player's last completed guide step on the server: "" or the fault.
    std::function<std::string(int playerUid, int sequence)> setGuideSequence;
};

/// The driver's hooks, filled by the game before a scenario runs.
DriveHooks& Hooks();

}  // namespace Varnholt::Drive
