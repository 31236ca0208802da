#pragma once
// The ally kinds that keep to the common appearance (stand beside the hero, attack, leave at the end),
// each with its own action frame.

#include <boost/describe/class.hpp>
#include <string>

#include <glm/vec3.hpp>

#include "battle/ally/ally_controller_base.h"

namespace Varnholt {

/// A plain hit on the action frame.
class AllyController_Arsh : public AllyControllerBase {
public:
    void OnPlayAlly() override { PlayCommon(); }
    void AniActionCallBack(AnimationAction code) override { ReactCommon(code); }
    BOOST_DESCRIBE_CLASS(AllyController_Arsh, (AllyControllerBase), (), (), ())
};

/// Strikes several times on its action frame, each blow further ahead of itself.
class AllyController_Executioner : public AllyControllerBase {
public:
    void OnAllyData(const AllyData& ally) override;
    void OnPlayAlly() override { PlayCommon(); }
    void AniActionCallBack(AnimationAction code) override;

    float ExPosTurm() const { return m_exPosTurm; }

private:
    engine::Routine Judge(int hits);

    float m_exDuration = 0;
    float m_exPosTurm = 0;
    float m_timeTurm = 0.2f;
    engine::RoutineHandle m_judge;

    BOOST_DESCRIBE_CLASS(AllyController_Executioner, (AllyControllerBase), (), (),
                         (m_exDuration, m_exPosTurm, m_timeTurm))
};

/// Sends its bird off on the action frame, then runs out once the bird has had time to arrive.
class AllyController_Falconry : public AllyControllerBase {
public:
    void OnPlayAlly() override { PlayCommon(); }
    void AniActionCallBack(AnimationAction code) override;

private:
    engine::Routine RunAfterFlight(double seconds);
    engine::RoutineHandle m_runAfter;
    BOOST_DESCRIBE_CLASS(AllyController_Falconry, (AllyControllerBase), (), (), ())
};

/// Chases the nearer monsters while it plays, and hits where it has got to.
class AllyController_ForestHunter : public AllyControllerBase {
public:
    void OnPlayAlly() override;
    void AniActionCallBack(AnimationAction code) override;

private:
    engine::Routine Chase();
    engine::RoutineHandle m_chase;
    BOOST_DESCRIBE_CLASS(AllyController_ForestHunter, (AllyControllerBase), (), (), ())
};

/// Hits from where it appeared, a Line skill half its range ahead, with a flash and an afterimage.
class AllyController_LionLight : public AllyControllerBase {
public:
    void OnPlayAlly() override;
    void AniActionCallBack(AnimationAction code) override;

    std::string m_attackEffectName;
    std::string m_afterimageEffectName;
    glm::vec3 StartPos{0.0f};

    BOOST_DESCRIBE_CLASS(AllyController_LionLight, (AllyControllerBase), (), (),
                         (m_attackEffectName, m_afterimageEffectName))
};

/// A hit that costs no HP and carries only its crowd control.
class AllyController_Richard : public AllyControllerBase {
public:
    void OnPlayAlly() override { PlayCommon(); }
    void AniActionCallBack(AnimationAction code) override;
    BOOST_DESCRIBE_CLASS(AllyController_Richard, (AllyControllerBase), (), (), ())
};

}  // namespace Varnholt
