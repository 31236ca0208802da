#pragma once
// The player's skills: the owned records by skill id. The skill deck's pages are kept beside them.

#include <map>

namespace Varnholt {

/// One owned skill row; records are never removed.
struct PlayerSkillInfo {
    int Id = 0;
    int Count = 0;
    int Level = 0;
};

struct SkillDataContainer {
    std::map<int, PlayerSkillInfo> m_skillInfo;
};

}  // namespace Varnholt
