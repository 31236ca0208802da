#pragma once
// The screens of the main loop for the benchmarks: the main menu, the draw dialog, the equipment screen
// and the knight's growth window, loaded into a farm field as the in-game content loads them, and a hero
// who owns every piece of equipment.

#include <array>
#include <string>
#include <string_view>

namespace Varnholt::Bench {

class FarmField;

inline constexpr std::array<std::string_view, 4> kGrowthDialogs = {"InGamePlayMenuDialog", "GachaDialog", "EquipDialog",
                                                                   "PlayerStatDialog"};

/// Loads the four screens, hidden; false, with `error` set, when one does not load.
bool LoadGrowthDialogs(FarmField& field, std::string& error);

/// One copy of every piece of the equipment chart, each at level 1, with the lowest of each kind worn.
void OwnEveryEquipment();

}  // namespace Varnholt::Bench
