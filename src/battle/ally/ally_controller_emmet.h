#pragma once
// Emmet steps in from behind the hero, pauses, steps forward and heals him on the action frame, then
// walks off fading out.

#include <boost/describe/class.hpp>

#include "battle/ally/ally_controller_base.h"

namespace Varnholt {

class AllyController_Emmet : public AllyControllerBase {
public:
    void OnPlayAlly() override;
    void AniActionCallBack(AnimationAction code) override;

private:
    engine::Routine Entry();

    float m_fadeDuration = 0.2f;
    float m_firstRuntime = 0.5f;
    float m_firstPlayerPosGab = 0.3f;
    float m_firstAndSecondTurm = 0.2f;
    float m_secondRuntime = 0.3f;
    float m_secondPlayerPosGab = 0.15f;
    float m_endPositionTurm = 0.5f;
    engine::RoutineHandle m_entry;
    engine::RoutineHandle m_exit;

    BOOST_DESCRIBE_CLASS(AllyController_Emmet, (AllyControllerBase), (), (),
                         (m_fadeDuration, m_firstRuntime, m_firstPlayerPosGab, m_firstAndSecondTurm, m_secondRuntime,
                          m_secondPlayerPosGab, m_endPositionTurm))
};

}  // namespace Varnholt
