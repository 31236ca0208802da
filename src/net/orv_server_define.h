#pragma once
// The names the game shares with its server: preference keys, response header names, the default
// address and every endpoint path, relative to the server's base address. The paths come from the list
// that the server routes by, so each is spelled once.

#include "net/records/endpoint_paths.h"

#include <array>
#include <string_view>

namespace Varnholt {

struct OrvServer_Define {
    static constexpr std::string_view DevPlayerUidKey = "player_uidKey";
    static constexpr std::string_view Dev_DB_Init_VersionKey = "DEV_DB_INIT_VERSIONKey";
    /// Both the response header with the server's chart version and the key of the cached one.
    static constexpr std::string_view Chart_VersionKey = "chart_version";
    static constexpr std::string_view Server_Utc_TimestampKey = "server_utc_timestamp";
    static constexpr std::string_view Server_TimestampKey = "server_timestamp";
    static constexpr std::string_view SaveLastOnLineTimeKey = "SaveLastOnLineTime";
    static constexpr std::string_view SavedPlayTimeKey = "SavedPlayTime";
    static constexpr std::string_view SavedPlayTime_InitTimeStampKey = "SavedPlayTimeInitTimeStamp";
    static constexpr std::string_view SavedRepeatPlayTimeKey = "SavedRepeatPlayTime";
    static constexpr std::string_view SaveCurrentSkillDeckKey = "SaveCurrentSkillDeck";
    static constexpr std::string_view SaveCurrentAllyDeckKey = "SaveCurrentAllyDeck";

    /// The `error_code` of the failure that the client hands a caller whose request it gives up (an HTTP
    /// error other than 401, or a reply that does not read). The server's own codes are all positive.
    static constexpr int DroppedRequestErrorCode = -1;

    /// Defaults of the address that the build environment may replace (see ServerAddress).
    static constexpr std::string_view ServerPort = "3013";
    /// The port goes in place of "{0}".
    static constexpr std::string_view ServerURL = "http://127.0.0.1:{0}/";

    // Endpoint paths, API_Login and the rest. The knight-equipment query shares its path with the
    // knight query.
#define VARNHOLT_PATH_CONSTANT(name, path) static constexpr std::string_view name = EndpointPaths::name;
    VARNHOLT_ENDPOINT_PATHS(VARNHOLT_PATH_CONSTANT)
#undef VARNHOLT_PATH_CONSTANT

    /// Every path constant in declaration order (75 names, 74 distinct paths).
    static constexpr std::array<std::string_view, kEndpointConstants.size()> AllPaths = [] {
        std::array<std::string_view, kEndpointConstants.size()> paths{};
        for (std::size_t i = 0; i < paths.size(); ++i) paths[i] = kEndpointConstants[i].path;
        return paths;
    }();
};

}  // namespace Varnholt
