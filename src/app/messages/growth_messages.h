#pragma once
// Records of the hero's growth (promotion, training, enhance) and of equipment sets and ally parties
// that carry only ids.

#include <vector>

namespace Varnholt::Event {

/// Equipment-set ids whose level rose or that are new.
struct RefreshEquipmentSetInfoListMsg {
    std::vector<int> ids;
};

struct RefreshPromoUIMsg {};
struct RefreshPromoAbilityGachaPriceMsg {};
struct RefreshPromoAbilityUIMsg {};

struct RefreshTrainingMsg {
    /// The training row to redraw; -1 for all.
    int TrainingId = 0;
};

struct RefreshEnhanceMsg {
    std::vector<int> EnhanceId;
};

/// Party ids whose reward level rose or that are new; empty means every party.
struct RefreshAllyPartyInfoListMsg {
    std::vector<int> ids;
};

}  // namespace Varnholt::Event
