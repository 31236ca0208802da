// The endpoint path list that the client's constants and the server's routes are both built from.

#include "net/records/endpoint_paths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

using namespace Varnholt;

namespace {

/// The constant's name as its path gives it: prefix by the top folder, then the last segment's words,
/// each capitalised, joined by underscores.
std::string NameFromPath(std::string_view path) {
    std::string name = path.starts_with("api/") ? "API" : path.starts_with("admin/") ? "Admin" : "Cheat";
    bool start = true;
    for (char c : path.substr(path.rfind('/') + 1)) {
        if (c == '-') {
            start = true;
            continue;
        }
        if (start) name += '_';
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        start = false;
    }
    return name;
}

}  // namespace

TEST(EndpointPaths, NamesFollowTheirPathsSaveTheKnownExceptions) {
    const std::set<std::string_view> exceptions{"API_Player_Chat_UnBlock",    "API_Gacha_Reward_LevelUp",
                                                "API_Knight_Equip_UnSet",     "API_Knight_Skill_Slot_UnSet",
                                                "API_Knight_Ally_Slot_UnSet", "API_Knight_Equip_Get_All"};
    std::set<std::string_view> names;
    for (const EndpointConstant& constant : kEndpointConstants) {
        EXPECT_TRUE(names.insert(constant.name).second) << constant.name;
        if (!exceptions.contains(constant.name)) {
            EXPECT_EQ(NameFromPath(constant.path), constant.name);
        }
    }
    EXPECT_EQ(EndpointPaths::API_Knight_Skill_Slot_UnSet, "api/v1/knight-skill-slot-unset");
    EXPECT_EQ(EndpointPaths::API_Gacha_Reward_LevelUp, "api/v1/gacha-reward-levelup");
    EXPECT_EQ(EndpointPaths::API_Knight_Equip_Get_All, EndpointPaths::API_Knight_Get_All);
    EXPECT_EQ(EndpointPaths::API_Offline_Reward, "api/v2/offline-reward");
    EXPECT_EQ(kEndpointConstants.front().name, "API_Player_Auth");
    EXPECT_EQ(kEndpointConstants.back().name, "Cheat_Cheat_Knight_Exp_Add");
}

TEST(EndpointPaths, SeventyFourDistinctPathsUnderFourFolders) {
    const std::set<std::string_view> distinct(kEndpointPaths.begin(), kEndpointPaths.end());
    EXPECT_EQ(distinct.size(), 74u);
    int v1 = 0, v2 = 0, admin = 0, cheat = 0;
    for (std::string_view path : kEndpointPaths) {
        EXPECT_FALSE(path.starts_with('/')) << path;  // joined to a base address that ends in a slash
        v1 += path.starts_with("api/v1/");
        v2 += path.starts_with("api/v2/");
        admin += path.starts_with("admin/v1/");
        cheat += path.starts_with("cheat/v1/");
    }
    EXPECT_EQ(v1, 68);
    EXPECT_EQ(v2, 1);
    EXPECT_EQ(admin, 2);
    EXPECT_EQ(cheat, 3);
    EXPECT_EQ(kEndpointPaths[40], "api/v1/equip-reward-first");  // the shared path is listed once
}
