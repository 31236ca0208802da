#pragma once
// The whole game with drawing off, played by the driver against a fresh in-process server and data folder,
// as the played tests play it: a first sign-in that leads a new knight to the first stage's farm, then
// whatever follows. Each request can be watched on its way through the server.

#include <functional>
#include <string>

#include "engine/platform/http_client.h"
#include "server/core/server_request.h"

namespace Varnholt::Bench {

/// From the intro to the first stage's strip and its first drops, as a new player goes; a scene to end
/// with a newline, so that more commands may follow.
extern const char* const kSignIn;

/// Sees each request and the server's reply to it, in the order the server answered them.
using RequestWatcher = std::function<void(const engine::HttpRequest& request, const server::ServerReply& reply)>;

/// Plays the scene's commands, in the driver's window or with none (drawing off, as the game's own is);
/// the wall seconds it took. `failure` is set when a command failed.
double PlayGame(const std::string& commands, std::string& failure, const RequestWatcher& watch = nullptr,
                bool window = true);

/// The game's clock: the scene's stepped time, or 0 when no game is running.
double GameNow();

/// This process's resident set in bytes.
double ResidentBytes();

}  // namespace Varnholt::Bench
