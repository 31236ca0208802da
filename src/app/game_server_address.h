#pragma once
// Where the game reaches its server in this run: the program sets it before the first scene, from
// --server or from the port of the server it started in-process.

#include <string>
#include <string_view>

namespace Varnholt {

class GameServerAddress {
public:
    /// "http://127.0.0.1:40123/", or empty when the program set none (then the build environment's
    /// address stands, as in played scenarios, whose requests never leave the process).
    static const std::string& Url();
    /// The port of that address, 0 when there is none; it fills the "{0}" of the build environment's URL.
    static int Port();
    static void Set(std::string_view url);
    /// Forgets it, for a test.
    static void Reset();
};

}  // namespace Varnholt
