#pragma once
// Aleck runs in from behind the hero, leaps up and comes down on the nearest monster within reach (on
// the hero when none is), strikes, and runs off fading out.

#include <boost/describe/class.hpp>

#include "battle/ally/ally_controller_base.h"

namespace Varnholt {

class AllyController_Aleck : public AllyControllerBase {
public:
    void OnAllyData(const AllyData& ally) override;
    void OnPlayAlly() override;
    void AniActionCallBack(AnimationAction code) override;

    float AttackJumpDuration() const { return m_attackJumpDuration; }
    float TraceTargetDuration() const { return m_traceTargetDuration; }

private:
    engine::Routine Entry();

    float m_fadeDuration = 0.2f;
    float m_firstRuntime = 0.4f;
    float m_firstPlayerPosGab = 2;
    float m_firstAndSecondTurm = 0.2f;
    float m_attackJumpDuration = 0;
    float m_jumpAddXPos = 1;
    float m_jumpAddYPos = 2;
    float m_traceTargetDuration = 0;
    float m_endPositionTurm = 0.5f;
    engine::RoutineHandle m_entry;
    engine::RoutineHandle m_exit;

    BOOST_DESCRIBE_CLASS(AllyController_Aleck, (AllyControllerBase), (), (),
                         (m_fadeDuration, m_firstRuntime, m_firstPlayerPosGab, m_firstAndSecondTurm,
                          m_attackJumpDuration, m_jumpAddXPos, m_jumpAddYPos, m_traceTargetDuration, m_endPositionTurm))
};

}  // namespace Varnholt
