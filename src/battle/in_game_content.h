#pragma once
// The battle screen's content: it prepares the battle's presentation and decks when it has loaded, and
// opens the HUD dialogs that stay for the run when it is entered.

#include <vector>

#include <boost/describe.hpp>

#include "app/scenes/i_content.h"
#include "battle/effects/hp_mp_variance_type.h"
#include "engine/motion/curve.h"
#include "engine/motion/gradient.h"

namespace Varnholt {

class InGameContent : public IContent {
public:
    // Scene settings; the defaults are the monsters' own, so a scene that sets none changes nothing.
    engine::Gradient MonsterHitColorGradient = engine::Gradient::Between({1, 1, 1, 1}, {1, 0.45f, 0.45f, 1});
    engine::Gradient MonsterDeadColorGradient = engine::Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    engine::Curve MonsterKnockBack = engine::Curve::EaseInOut(0, 0, 1, 1);
    /// The damage numbers' colours; empty takes the standard set.
    std::vector<VarianceColor> m_varianceColor_List;

protected:
    void OnLoadComplete() override;
    /// From here on the dialogs use the back-key stack.
    void OnEnter() override;

    BOOST_DESCRIBE_CLASS(InGameContent, (IContent),
                         (MonsterHitColorGradient, MonsterDeadColorGradient, MonsterKnockBack, m_varianceColor_List),
                         (), ())
};

}  // namespace Varnholt
