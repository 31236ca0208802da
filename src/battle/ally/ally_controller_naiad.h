#pragma once
// Naiad rides a wave from beside the hero toward his facing for her attack's length, and hits where the
// wave ends.

#include <boost/describe/class.hpp>
#include <string>

#include "battle/ally/ally_controller_base.h"
#include "engine/motion/curve.h"

namespace Varnholt {

class AllyController_Naiad : public AllyControllerBase {
public:
    void OnAllyData(const AllyData& ally) override;
    void OnPlayAlly() override;
    void AniActionCallBack(AnimationAction code) override;

    float MoveDuration() const { return m_moveDuration; }

private:
    engine::Routine Glide();
    void PlayEffect(const std::string& name);

    float m_moveDuration = 0.9f;
    float m_movePos = 3;
    /// The share of the way covered against the share of the time; a straight line when it has no keys.
    engine::Curve m_moveCurve;
    std::string m_startEffectName;
    std::string m_endEffectName;
    engine::RoutineHandle m_glide;

    BOOST_DESCRIBE_CLASS(AllyController_Naiad, (AllyControllerBase), (), (),
                         (m_moveDuration, m_movePos, m_moveCurve, m_startEffectName, m_endEffectName))
};

}  // namespace Varnholt
