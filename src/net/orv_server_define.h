#pragma once
// The server constants: preference and response-header keys, the server's address and every endpoint path.
// The paths start relative; `ApplyServerAddress` joins the address in front of them once, at start-up.

#include "net/records/endpoint_paths.h"

#include <array>
#include <string>

namespace Varnholt {

struct OrvServer_Define {
    static inline const std::string DevPlayerUidKey = "player_uidKey";
    static inline const std::string Dev_DB_Init_VersionKey = "DEV_DB_INIT_VERSIONKey";
    /// The response header with the server's chart version, and the key of the cached version.
    static inline const std::string Chart_VersionKey = "chart_version";
    static inline const std::string Server_Utc_TimestampKey = "server_utc_timestamp";
    static inline const std::string Server_TimestampKey = "server_timestamp";
    static inline const std::string SaveLastOnLineTimeKey = "SaveLastOnLineTime";
    static inline const std::string SavedPlayTimeKey = "SavedPlayTime";
    static inline const std::string SavedPlayTime_InitTimeStampKey = "SavedPlayTimeInitTimeStamp";
    static inline const std::string SavedRepeatPlayTimeKey = "SavedRepeatPlayTime";
    static inline const std::string SaveCurrentSkillDeckKey = "SaveCurrentSkillDeck";
    static inline const std::string SaveCurrentAllyDeckKey = "SaveCurrentAllyDeck";

    static constexpr const char* kDefaultServerPort = "3013";
    /// Scheme and host, the port as {0}, and a closing slash.
    static constexpr const char* kDefaultServerURL = "http://127.0.0.1:{0}/";

    static inline std::string ServerPort = kDefaultServerPort;
    static inline std::string ServerURL = kDefaultServerURL;

#define VARNHOLT_PATH_CONSTANT(name, path) static inline std::string name{EndpointPaths::name};
    VARNHOLT_ENDPOINT_PATHS(VARNHOLT_PATH_CONSTANT)
#undef VARNHOLT_PATH_CONSTANT

    /// Fills the port into `ServerURL` and puts the result in front of every path. A second call before
    /// `Reset` would join the address twice, so it is logged and does nothing.
    static void ApplyServerAddress();
    /// Whether `ApplyServerAddress` has run since the last `Reset`.
    static bool AddressApplied();
    /// The port, the address and every path as they were before start-up, for a fresh application.
    static void Reset();

    /// The 75 path constants in declaration order, beside `kEndpointConstants`.
    static std::array<std::string*, kEndpointConstants.size()> PathConstants();
};

}  // namespace Varnholt
